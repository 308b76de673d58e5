/*
 * Taps from the home screen to grades, genres and course lists, and through tutorials. Short runs
 * of virtual time between taps let the screens catch up.
 */
#include "tests/harness/HomeMoves.h"

#include "core/settings/SettingManager.h"
#include "menus/home/CourseTabs.h"
#include "tests/harness/Player.h"
#include "tests/support/EngineTest.h"

namespace Player {

void UseSchoolGrades()
{
    SettingManager::Instance().SetValue(u"KANJI_GRADE_ASSIGNMENT"_s, u"KANJI_GRADE_ASSIGNMENT_POST2020"_s);
}

int FinishTutorial()
{
    int steps = 0;
    // The longer first wait gives a tutorial time to appear; if none does, the result is 0.
    for (RunFor(0.6f); IsVisible(u"tutorial"_s); RunFor(0.3f)) {
        Tap(u"tutorial"_s);
        ++steps;
    }
    return steps;
}

int GoThroughFirstRun()
{
    Tap(u"reminderNext"_s);
    return FinishTutorial();
}

void OpenGrade(Grade grade)
{
    Tap(u"HOME_TAB_GRADES"_s);
    Tap(CourseTabs::GradeButtonName(grade));
}

void OpenGenre(Genre genre)
{
    Tap(u"HOME_TAB_GENRES"_s);
    // Pages count from 1: with 5 buttons to a page, index 7 gives 7 / 5 + 1 = 2.
    const int page = static_cast<int>(WideButton::GetGenres().indexOf(genre)) / WideButtonColumn::NUM_BUTTONS + 1;
    // The label reads like "2/3", of which the part before the slash is the current page.
    const auto shownPage = [] { return TextOf(u"page"_s).section(u'/', 0, 0).toInt(); };
    for (RunFor(0.3f); shownPage() != page;)
        Tap(shownPage() < page ? u"nextPage"_s : u"previousPage"_s);
    Tap(u"genre_"_s + ParamTable::GenreToKey(genre));
}

void OpenCourseList(Grade grade)
{
    OpenGrade(grade);
    Tap(u"TRAINING"_s);
    Find(u"courseGrid"_s);
    RunFor(0.4f);
}

} // namespace Player
