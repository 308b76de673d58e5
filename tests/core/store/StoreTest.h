/// The core services on a temporary profile, which a test can restart as the player would.
#pragma once

#include "core/CoreServices.h"
#include "tests/support/EngineTest.h"

/// A first run in Japanese, so on the school grades from 2020.
class StoreTest : public testing::Test {
protected:
    StoreTest() { Restart(); }

    // Keeps profileFolder, so what the last run saved there is still present. The default
    // configuration is loaded anew for each call, before the old services are torn down.
    void Restart(const Configuration& configuration = Configuration::Load(),
                 QLocale::Language language = QLocale::Japanese)
    {
        // The core goes before the engine it was built on, and both are gone before the locale
        // changes and their successors are built.
        core.reset();
        engine.reset();
        QLocale::setDefault(language);
        engine.emplace(TestEngineOptions(profileFolder));
        core.emplace(configuration);
    }

    static SettingManager& Settings() { return SettingManager::Instance(); }
    static Preferences& Stored() { return Preferences::Instance(); }
    static void Assign(const QString& table)
    {
        // The value repeats the key as a prefix: a table "X" is stored as
        // "KANJI_GRADE_ASSIGNMENT_X".
        Settings().SetValue(u"KANJI_GRADE_ASSIGNMENT"_s, u"KANJI_GRADE_ASSIGNMENT_"_s + table);
    }

    static CourseParam GradeCourse(Grade grade, const QString& type = ParamTable::COURSE_TYPE_NORMAL,
                                   const QStringList& letters = {})
    {
        return {.Classification = Classification::ByGrade, .Grade = grade, .Type = type, .QuestionLetters = letters};
    }
    static CourseParam GenreCourse(Genre genre, int courseNo = 0)
    {
        return {.Classification = Classification::ByGenre, .Genre = genre, .CourseNo = courseNo};
    }

    // Declared first, so that it exists when the constructor calls Restart and is removed only
    // after core, then engine, are destroyed.
    QTemporaryDir profileFolder;
    std::optional<EngineServices> engine;
    std::optional<CoreServices> core;
};
