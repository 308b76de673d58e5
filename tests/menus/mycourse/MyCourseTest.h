/// The fixture of the My Course tests.
#pragma once

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/MyCourseMoves.h"
#include "tests/harness/QuizMoves.h"

class MyCourseTest : public GameTest {
protected:
    static inline const QStringList FIVE_SENTENCES{u"[山,やま]に(行,い)く"_s, u"[川,かわ]がある"_s,
                                                   u"[木,き]を(見,み)る"_s, u"[口,くち]をあける"_s,
                                                   u"[月,つき]がでる"_s};

    /// As the store has them, by id.
    static QList<MyCourseParam> Stored() { return SettingManager::Instance().LoadAllMyCourseParams(); }

    static QStringList SentencesOf(const MyCourseParam& course)
    {
        QStringList sentences;
        for (const MyQuestionEntry& entry : course.MyQuestionEntries)
            sentences << entry.QuestionString;
        return sentences;
    }

    static void TapAll(const QString& names)
    {
        for (const QString& name : names.split(u' '))
            Tap(name);
    }

    /// From a course's hub through a whole training.
    static void Train()
    {
        Tap(u"TRAINING"_s);
        FindOpenFrame();
        AnswerAll();
        FinishCourse();
    }

    /// Waits for a message that begins with this key's text, and answers it.
    static void Answer(const QString& key, const QString& button = u"confirmYes"_s)
    {
        const QString start = UiText(key).section(u'\n', 0, 0).section(u'{', 0, 0);
        const auto isAsked = [&] {
            return IsVisible(u"confirmMessage"_s) && TextOf(u"confirmMessage"_s).startsWith(start);
        };
        if (!WaitUntil(isAsked, 15))
            throw std::runtime_error("No message " + key.toStdString());
        Tap(button);
    }
};
