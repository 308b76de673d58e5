/// The core services on the real data, in a fresh profile.
#pragma once

#include "core/CoreServices.h"
#include "tests/support/EngineTest.h"

class KanjiTest : public EngineTest {
protected:
    KanjiTest() { Follow(u"POST2020"_s); }

    void Follow(const QString& assignment)
    {
        core.settings.SetValue(u"KANJI_GRADE_ASSIGNMENT"_s, u"KANJI_GRADE_ASSIGNMENT_"_s + assignment);
    }

    LogCatcher log;
    CoreServices core;
    KanjiServices& kanji = core.kanji;
};
