#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "play/quiz/QuestionCycle.h"
#include "play/quiz/QuestionPanel.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/QuizMoves.h"
#include "tests/screens/ScreenTour.h"

namespace {

class QuizTour : public ScreenTour {
protected:
    void SetUp() override
    {
        Boot();
        UseSchoolGrades();
    }

    /// A poem breaks into lines rather than shrink its letters below the small text size, nor its readings, even where
    /// its lines fill the plate from its top to its foot.
    static void expectNoLetterNorReadingBelowTheSmallTextSize()
    {
        const QuestionPlate& plate = *QuestionPanel::Instance().Cycle->Plate();
        for (const LayoutLetterWithYomigana* kanji : plate.LettersWithYomigana()) {
            EXPECT_GE(kanji->Rect().height(), Theme::textSmall) << kanji->GetLetter().toStdString();
            if (!kanji->YomiganaDisplay.trimmed().isEmpty()) {
                EXPECT_GE(kanji->YomiganaLetterSize(), Theme::textSmall) << kanji->GetLetter().toStdString();
            }
        }
    }

    static void Leave()
    {
        PressBack();
        Tap(u"confirmYes"_s);
        RunFor(1);
    }
};

TEST_F(QuizTour, Writing)
{
    StartCourse(GradeCourse(Grade::Nine_N4, u"海夏星歌雪"_s));
    LetterFrame& frame = FindOpenFrame();
    for (int kaku = 0; kaku < 6; ++kaku)
        WriteNextKaku(frame);
    Shoot(u"quiz-writing"_s, 0.3f);
    Tap(u"cell1"_s);
    for (int hints = 0; hints < 3; ++hints)
        Tap(u"hint"_s);
    Shoot(u"quiz-hint-and-translation"_s);
    // A letter helped by hints brings its card; one written alone stays in its frame under its circle for a moment.
    AnswerNext();
    WriteLetter(FindOpenFrame());
    Shoot(u"quiz-answered"_s, 1.2f);
    AnswerAll();
    Shoot(u"quiz-result"_s);
    Tap(u"OK"_s);
    Shoot(u"quiz-reward"_s, 1);
    Shoot(u"quiz-cleared"_s, 4);
}

TEST_F(QuizTour, Reading)
{
    StartCourse(SentenceCourse({u"(毎,まい)(朝,あさ)、[学,がっ][校,こう]まで(歩,ある)いて(行,い)きます。"_s}), true);
    SpellReading(u"がっ"_s);
    Tap(u"yomiHint"_s);
    Shoot(u"quiz-reading"_s, 0.3f);
    SpellReading(u"こう"_s);
    ASSERT_TRUE(RunUntil([] { return QuestionPanel::Instance().IsAnyDialogOpened(); }));
    Shoot(u"quiz-result-perfect"_s, 1);
}

TEST_F(QuizTour, Practice)
{
    StartCourse(GradeCourse(Grade::Ten_N5, u"生"_s, ParamTable::COURSE_TYPE_PRACTICE));
    AnswerNext();
    Shoot(u"quiz-practice"_s, 1.5f);
    // Many readings break into more lines at the rows' one size rather than shrink one row.
    const auto size = [](const QString& row) { return Find(row + u"/readings"_s).property("size").toInt(); };
    EXPECT_EQ(size(u"ON_YOMI"_s), size(u"KUN_YOMI"_s));
    EXPECT_GE(size(u"KUN_YOMI"_s), Theme::textSmall);
    {
        // The meaning and both rows keep the theme's gap from the plate's top and foot, and each row holds its lines.
        const QQuickItem& kun = Find(u"KUN_YOMI"_s);
        const QRectF plate = Items::StageRect(*kun.parentItem()->parentItem());
        const QRectF column = Items::StageRect(*kun.parentItem());
        EXPECT_GE(column.top() + 0.5, plate.top() + Theme::gap);
        EXPECT_LE(column.bottom(), plate.bottom() - Theme::gap + 0.5);
        EXPECT_LE(Items::StageRect(kun).bottom(), column.bottom() + 0.5);
        for (const QString& row : {u"ON_YOMI"_s, u"KUN_YOMI"_s}) {
            const QRectF box = Items::StageRect(Find(row));
            const QRectF lines = Items::StageRect(Find(row + u"/readings"_s));
            EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(lines)) << row.toStdString();
        }
    }
    AnswerAll();
    Shoot(u"quiz-practice-result"_s);
}

TEST_F(QuizTour, Introduction)
{
    StartCourse(GenreCourse(Genre::Introduction, {}, 1));
    Shoot(u"quiz-introduction-text"_s);
    AnswerNext();
    Shoot(u"quiz-introduction-trace"_s, 2);
    Leave();
    StartCourse(GenreCourse(Genre::Introduction, {}, 2));
    AnswerNext();
    Shoot(u"quiz-introduction-hint"_s, 1.5f);
    // The balloons over the eraser, the library button and the refresh button.
    Leave();
    StartCourse(GenreCourse(Genre::Introduction, {}, 3));
    AnswerNext();
    WriteNextKaku(FindOpenFrame());
    Shoot(u"quiz-introduction-eraser"_s, 1);
    for (const int stage : {4, 5}) {
        Leave();
        StartCourse(GenreCourse(Genre::Introduction, {}, stage));
        AnswerNext();
        Shoot(stage == 4 ? u"quiz-introduction-library"_s : u"quiz-introduction-refresh"_s, 1.5f);
    }
}

TEST_F(QuizTour, Genres)
{
    for (const Genre genre : ParamTable::GetGenres()) {
        StartCourse(GenreCourse(genre));
        Shoot(u"quiz-genre-"_s + ParamTable::GenreToMemberName(genre), genre == Genre::HyakuninIsshu ? 8 : 2);
        if (genre == Genre::HyakuninIsshu)
            expectNoLetterNorReadingBelowTheSmallTextSize();
        Leave();
    }
    SettingManager::Instance().SetValue(u"KANJI_GRADE_ASSIGNMENT"_s, u"KANJI_GRADE_ASSIGNMENT_JLPT"_s);
    StartCourse(GradeCourse(Grade::Nine_N4, u"世"_s));
    Shoot(u"quiz-proficiency-level"_s, 2);
}

} // namespace
