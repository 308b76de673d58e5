/*
 * Courses are either stored straight through MyCourseActions or built by tapping through the menus
 * and the sentence editor. The menu moves are chains of Player's Tap, PressKey and Type, so the
 * order of the calls is the order in which the controls must appear.
 */
#include "tests/harness/MyCourseMoves.h"

#include "core/kanji/LetterUtils.h"
#include "menus/mycourse/MyCourseActions.h"
#include "tests/harness/Player.h"

namespace Player {

namespace {
MyCoursePtr add(const MyCourseParam& course)
{
    MyCourseActions::AddNew(course);
    // Picks the new course as the last in the manager's list, so it relies on AddNew appending.
    return MyCourseParamManager::Instance().GetAllMyCourseParams().last();
}
} // namespace

MyCoursePtr AddKanjiCourse(const QString& title, const QString& kanji)
{
    return add({.Title = title, .KanjiSelections = LetterUtils::SplitLetters(kanji)});
}

MyCoursePtr AddSentenceCourse(const QString& title, const QStringList& sentences)
{
    MyCourseParam course{.CourseType = MyCourseType::ByQuestionEntry, .Title = title};
    for (const QString& sentence : sentences)
        course.MyQuestionEntries.emplace_back().QuestionString = sentence;
    // Runs after the loop, once all the entries exist.
    course.ReAssignQuestionEntryId();
    return add(course);
}

void BeginCourse(const QString& kind)
{
    for (const QString& name : {u"HOME_TAB_MY_COURSES"_s, u"HOME_ADD_MY_COURSE"_s, kind})
        Tap(name);
}

void OpenMyCourse(int number)
{
    Tap(u"HOME_TAB_MY_COURSES"_s);
    Tap(u"myCourse_%1"_s.arg(number));
}

void FillLines(const QString& field, const QString& text)
{
    Tap(field);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Delete);
    Type(text);
    // Unlike Fill, this ends with a button, because Enter in a field of several lines starts a new
    // line.
    Tap(u"MY_COURSE_TYPING_DONE"_s);
}

void TapCells(const QList<int>& cells)
{
    for (const int cell : cells)
        Tap(u"sentenceEditor/cell%1"_s.arg(cell));
}

void AddQuestion(const QString& sentence, const QList<int>& blankCells)
{
    Tap(u"MY_COURSE_ADD_QUESTION"_s);
    FillLines(u"sentence"_s, sentence);
    // The cells are tapped first, so that one tap on toggleBlank serves them all.
    TapCells(blankCells);
    Tap(u"toggleBlank"_s);
    Tap(u"questionOk"_s);
}

void ShareCourse()
{
    for (const QString& name : {u"MY_COURSE_SHARE"_s, u"agreement"_s, u"confirmYes"_s})
        Tap(name);
}

} // namespace Player
