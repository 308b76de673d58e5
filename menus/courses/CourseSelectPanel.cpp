/*
 * Runs the course list of one category and starts quizzes from it. Load sets the category and
 * fetches its courses; setActiveCourseIndex keeps the index in range and hands the course to the
 * detail card. A start from this screen goes through SetQuestionLetterAndStartCourse, which fills
 * in the kanji, to startCourse, which disables the buttons and hands over to QuestionPanel. A
 * follow-up course waits in scheduled, its kanji already filled in, until OnCourseEnded takes it
 * out and starts it.
 */
#include "menus/courses/CourseSelectPanel.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/settings/SettingManager.h"
#include "menus/courses/WeakLetters.h"
#include "menus/records/PlayRecordByGradeDialog.h"
#include "menus/services/links/SpecificOtherAppDialog.h"
#include "play/quiz/QuestionPanel.h"
#include "ui/tutorial/Tutorial.h"

#include <algorithm>
#include <cmath>

namespace {

/// A course button's row at its natural height, with the space around it, as on a phone.
constexpr qreal TALLEST_ROW = 240;
/// The lowest row whose button holds its number and its kanji under it, with the space around it.
constexpr qreal LETTERED_ROW = 136;

/// The fewest rows that hold `count` buttons in the columns that `most` rows would take.
int balancedRows(int count, int most)
{
    // Both divisions round up. 11 buttons at 5 rows or fewer take 3 columns, and 3 columns need
    // only 4 rows.
    const int columns = (count + most - 1) / most;
    return (count + columns - 1) / columns;
}

} // namespace

int CourseSelectPanel::RowsFor(int count, qreal room)
{
    // Where not two rows with their kanji fit, the buttons show their numbers alone, five to a column.
    const int lettered = static_cast<int>(std::floor(std::max(0.0, room) / LETTERED_ROW));
    // A room of 300 holds two lettered rows, so fit is 2. A room of 250 holds only one, so fit is
    // 5 and the rows get too low for kanji.
    const int fit = lettered < 2 ? MOST_ROWS : std::min(lettered, MOST_ROWS);
    if (count <= fit)
        return std::max(count, 1);
    for (int most = fit; most >= 2; --most) {
        // A remainder of 1 is a lone button in the last column. With 21 buttons and a fit of 5,
        // both 5 and 4 rows leave one over, but 3 rows come out even, so 3 is returned.
        if (const int rows = balancedRows(count, most); count % rows != 1)
            return rows;
    }
    // Every try left a lone button, as with 7 buttons and a fit of 3, so the first choice stands.
    return balancedRows(count, fit);
}

qreal CourseSelectPanel::RowHeight(qreal room, int rows)
{
    // The inner max keeps 0 rows from dividing by zero. A room of 1000 with 3 rows would give 333
    // and is held to 240.
    return std::floor(std::min(std::max(0.0, room) / std::max(rows, 1), TALLEST_ROW));
}

bool CourseSelectPanel::ShowsLetters(qreal rowHeight)
{
    return rowHeight >= LETTERED_ROW;
}

void CourseSelectPanel::SetCaption(Classification classification, Grade grade, Genre genre)
{
    caption->SetCaption(classification, grade, genre, UiText(u"TRAINING"_s));
}

QList<CourseParam> CourseSelectPanel::GetNormalCourses(Classification classification, Grade grade, Genre genre)
{
    return courseListTable.GetCourses(classification, grade, genre);
}

void CourseSelectPanel::Load(Classification classification, Grade grade, Genre genre)
{
    category = {.Classification = classification, .Grade = grade, .Genre = genre};
    // The list must be in place before the index is set, since the index is clamped to the list's
    // size.
    courses = GetNormalCourses(classification, grade, genre);
    // Only grades remember a course.
    setActiveCourseIndex(IsByGrade() ? SettingManager::Instance().GetLastPlayedCourseIndexInGrade(grade) : 0);
    RefreshAllButtons();
    emit activeCourseShown(true);
}

void CourseSelectPanel::RefreshAllButtons()
{
    // Drawn afresh on each refresh. HasWeakLetters is announced by changed, which
    // setActiveCourseIndex emits below, so the draw has to come before it.
    weakLetters = IsByGrade() ? PickWeakLetters(category.Grade) : QStringList();
    emit courseButtonsChanged();
    setActiveCourseIndex(activeCourseIndex);
}

void CourseSelectPanel::setActiveCourseIndex(int index)
{
    const int count = static_cast<int>(courses.size());
    // The lower bound is applied last, so an empty list gives 0 and not -1. The lookup below then
    // falls back to category, whose CourseNo of 0 the detail card takes as no course.
    activeCourseIndex = std::max(std::min(index, count - 1), 0);
    detail->SetUp(courses.value(activeCourseIndex, category), count);
    emit changed();
}

bool CourseSelectPanel::offersOtherApp() const
{
    return category.Grade <= Grade::Five && !courses.isEmpty() && !ParamTable::Instance().SecondOtherAppLink.isEmpty();
}

QVariantList CourseSelectPanel::CourseButtons() const
{
    QVariantList buttons;
    for (const CourseParam& course : courses) {
        buttons.append(QVariantMap{{u"number"_s, course.CourseNo},
                                   {u"titleKey"_s, course.TitleKey},
                                   {u"letters"_s, course.QuestionLetters.join(QString())},
                                   {u"isCleared"_s, SettingManager::Instance().GetCourseClearedCount(course) > 0}});
    }
    // Its index is one past the last course, which is how OnCourseButtonClicked tells it from a
    // course.
    if (offersOtherApp())
        buttons.append(QVariantMap{{u"isOtherApp"_s, true}});
    return buttons;
}

void CourseSelectPanel::ShowCourse(int courseIndex)
{
    if (!isListed(courseIndex))
        return;
    setActiveCourseIndex(courseIndex);
    detail->ShrinkAndSwell();
    emit activeCourseShown(false);
}

void CourseSelectPanel::OnCourseButtonClicked(int index)
{
    if (isListed(index))
        ShowCourse(index);
    else
        OnOtherAppButtonPressed();
}

void CourseSelectPanel::OnOtherAppButtonPressed()
{
    SpecificOtherAppDialog& dialog = SpecificOtherAppDialog::Instance();
    dialog.Setup(SpecificOtherAppDialog::Type::Second);
    dialog.Open();
}

void CourseSelectPanel::OpenPlayRecordByGradeDialog() const
{
    PlayRecordByGradeDialog::Instance().Setup(category.Grade);
    PlayRecordByGradeDialog::Instance().Open();
}

void CourseSelectPanel::startListedCourse(int index, bool isYomiMode)
{
    if (isListed(index))
        SetQuestionLetterAndStartCourse(courses[index], isYomiMode);
}

void CourseSelectPanel::LoadActivePracticeCourse()
{
    if (!isListed(activeCourseIndex))
        return;
    CourseParam practice = courses[activeCourseIndex];
    practice.Type = ParamTable::COURSE_TYPE_PRACTICE;
    SetQuestionLetterAndStartCourse(practice, false);
}

void CourseSelectPanel::StartFixedCourse(const QString& type)
{
    SetQuestionLetterAndStartCourse({.Classification = Classification::ByGrade, .Grade = category.Grade, .Type = type},
                                    type == ParamTable::COURSE_TYPE_RANDOM_READING);
}

QStringList CourseSelectPanel::lettersOf(const CourseParam& course) const
{
    const KanjiGradeManager& grades = KanjiGradeManager::Instance();
    if (course.Type == ParamTable::COURSE_TYPE_NORMAL || course.Type == ParamTable::COURSE_TYPE_PRACTICE)
        return course.QuestionLetters;
    if (course.Type == ParamTable::COURSE_TYPE_RANDOM_WRITING || course.Type == ParamTable::COURSE_TYPE_RANDOM_READING)
        return grades.GetRandomLettersInGrade(course.Grade, ParamTable::NumOnlineBattleQuestions);
    // The set drawn at the last refresh, the one HasWeakLetters answers for, and not a new draw.
    if (course.Type == ParamTable::COURSE_TYPE_WEAK_LETTERS)
        return weakLetters;
    if (course.Type == ParamTable::COURSE_TYPE_ALL_LETTERS)
        return LetterUtils::SplitLetters(grades.GetAllLettersInGrade(course.Grade));
    return {};
}

void CourseSelectPanel::SetQuestionLetterAndStartCourse(CourseParam course, bool isYomiMode)
{
    course.QuestionLetters = lettersOf(course);
    startCourse(course, isYomiMode);
}

void CourseSelectPanel::startCourse(const CourseParam& course, bool isYomiMode)
{
    isLastPlayedYomiMode = isYomiMode;
    // Saved before setActiveCourseIndex below can move the index, so a course from outside the
    // list leaves the one that was active as the course remembered.
    SettingManager::Instance().SaveLastPlayedCourse(category.Classification, category.Grade, category.Genre,
                                                    activeCourseIndex, ParamTable::COURSE_TYPE_NORMAL);
    DisableAllButtons();
    QuestionPanel::Instance().SetCourseParam(course, isYomiMode);
    setActiveCourseIndex(course.GlobalCourseIndex);
    AnalyticsManager::Instance().RecordSinglePlay(course);
    QuestionPanel::Instance().StartCourse();
}

std::optional<int> CourseSelectPanel::FindNextCourseIndex() const
{
    return DoesNextCourseExist() ? std::optional(activeCourseIndex + 1) : std::nullopt;
}

void CourseSelectPanel::ScheduleReplay(const CourseParam& course, bool isYomiMode)
{
    // The course is kept with the kanji it carries. OnCourseEnded passes it straight to
    // startCourse, which picks no new ones, so a random course is replayed with the same kanji.
    scheduled = course;
    isLastPlayedYomiMode = isYomiMode;
}

void CourseSelectPanel::ScheduleCourse(int courseIndex)
{
    if (!isListed(courseIndex))
        return;
    scheduled = courses[courseIndex];
    // startCourse does not fill in the kanji, so it is done here. The mode is left alone, so this
    // course runs in the mode of the last one.
    scheduled->QuestionLetters = lettersOf(*scheduled);
}

void CourseSelectPanel::OnPanelShowing()
{
    // A follow-up left from before must not start when the next course ends.
    scheduled.reset();
    EnableAllButtons();
    Panel::OnPanelShowing();
}

void CourseSelectPanel::OnPanelShown()
{
    Panel::OnPanelShown();
    showTutorialIfNeeded();
}

void CourseSelectPanel::OnPanelReshown()
{
    // With a course scheduled the buttons stay disabled, since OnCourseEnded will start it.
    if (!scheduled)
        EnableAllButtons();
}

void CourseSelectPanel::OnCourseEnded()
{
    RefreshAllButtons();
    emit activeCourseShown(false);
    // The exchange empties scheduled before the start, so the same course does not start once more
    // when it ends. The refresh above cannot change its kanji, as scheduled holds its own copy.
    if (const std::optional<CourseParam> next = std::exchange(scheduled, std::nullopt))
        startCourse(*next, isLastPlayedYomiMode);
}

void CourseSelectPanel::showTutorialIfNeeded()
{
    if (IsByGrade()) {
        ShowTutorialOnce(*this, FIRST_COURSE_SELECT_PANEL_KEY,
                         {{{u"courseGrid"_s}, u"COURSE_SELECT_TUTORIAL_FIRST"_s},
                          {{u"courseDetail"_s}, u"COURSE_SELECT_TUTORIAL_SECOND"_s},
                          {{u"PRACTICE"_s}, u"COURSE_SELECT_TUTORIAL_THIRD"_s},
                          {{u"startCourse"_s}, u"COURSE_SELECT_TUTORIAL_FOURTH"_s}});
    } else if (category.Genre == Genre::Introduction) {
        ShowTutorialOnce(*this, FIRST_COURSE_SELECT_PANEL_INTRO_KEY,
                         {{{u"startCourse"_s}, u"COURSE_SELECT_TUTORIAL_INTRO"_s}});
    }
}
