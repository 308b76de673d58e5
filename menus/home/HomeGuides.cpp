/*
 * Decides when each of three balloons opens, from counters in the settings, the open tab and the
 * list of My Courses. Init has to run before ShowIfNeeded, because it takes the card count that
 * later counts are compared with. MainPanel asks again when its screen is shown or returned to,
 * and closes the balloons before it opens something else.
 */
#include "menus/home/HomeGuides.h"

#include "core/mycourse/MyCourseParamManager.h"
#include "core/settings/SettingManager.h"

namespace {
constexpr int MAX_GENRE_GUIDES = 3;
constexpr int LAST_START_WITH_CARD_GUIDE = 10;
} // namespace

HomeGuides::HomeGuides(QObject* parent)
    : SceneObject(parent),
      genreGuide(new HintButtonSuggestionGuide(this, u"GUIDE_GENRE_COURSES"_s, Qt::AlignBottom | Qt::AlignLeft)),
      cardViewerGuide(new HintButtonSuggestionGuide(this, u"GUIDE_CARD_VIEWER"_s, Qt::AlignBottom | Qt::AlignLeft)),
      addMyCourseGuide(new HintButtonSuggestionGuide(this, u"GUIDE_ADD_MY_COURSE"_s, Qt::AlignTop | Qt::AlignLeft))
{
}

void HomeGuides::Init()
{
    for (HintButtonSuggestionGuide* guide : {genreGuide, cardViewerGuide, addMyCourseGuide})
        guide->Init();
    numCollectedCards = SettingManager::Instance().GetNumMyLibraryKanjiLetters();
}

void HomeGuides::ShowIfNeeded()
{
    SettingManager& settings = SettingManager::Instance();
    // Due at stored counts 0, 1 and 2, as long as no genre course has been cleared and the genre
    // page is not already open.
    if (!genreGuide->IsAlreadyShown && settings.GetGenreCourseGuideShownCount() < MAX_GENRE_GUIDES &&
        settings.GetGenreCourseClearedCountSum() == 0 &&
        settings.GetCurrentClassification() != Classification::ByGenre) {
        genreGuide->Open();
        settings.IncrementGenreCourseGuideShownCount();
    }

    // The tenth start still qualifies, the eleventh does not.
    if (cardViewerGuide->IsAlreadyShown || settings.GetAppStartCounter() > LAST_START_WITH_CARD_GUIDE)
        return;
    // The old count is swapped for the new one, so a gain is noticed once: 12 then 15 opens the
    // balloon, and the next call compares 15 with 15 and does not.
    const int before = std::exchange(numCollectedCards, settings.GetNumMyLibraryKanjiLetters());
    if (numCollectedCards > before) {
        cardViewerGuide->Open();
        settings.IncrementCardViewerGuideShownCount();
    }
}

void HomeGuides::ShowAddCourseGuideIfNeeded()
{
    if (MyCourseParamManager::Instance().GetAllMyCourseParams().isEmpty())
        addMyCourseGuide->Open();
}

void HomeGuides::Close()
{
    // These are the two that ShowIfNeeded opens; the add-course balloon is not touched here.
    genreGuide->CloseIfNotClosed();
    cardViewerGuide->CloseIfNotClosed();
}
