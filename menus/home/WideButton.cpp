/*
 * Builds the map of display fields behind a wide button, for a genre or for a My Course. One
 * constant table drives the genre side: its order is the button order, and its flag decides the
 * grade of the course, under which the player's battle record is looked up for the rank badge. The
 * My Course side reads the course itself, and for a library course the kanji held in the settings.
 * Both sides fill `name`, `caption`, `subCaption` and `badge`, but a genre brings an `emblem`
 * where a My Course brings an `icon` and an `accent`.
 */
#include "menus/home/WideButton.h"

#include "core/MenuStringManager.h"
#include "core/media/SpriteManager.h"
#include "core/mycourse/MyCourseParamManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"

namespace {

struct GenreButton {
    Genre Value;
    char16_t Emblem;
    bool UsesAllSchoolKanji;
};

// The order here is the order on screen. `UsesAllSchoolKanji` picks the grade in GetGradeForGenre,
// and the battle record is read with that grade, so changing a flag also changes which record the
// badge shows.
constexpr std::array<GenreButton, 10> GENRE_BUTTONS{{
    {Genre::CoolKanjiLetters, u'竜', false},
    {Genre::Puns, u'笑', true},
    {Genre::WiseSayings, u'言', true},
    {Genre::FourWordPuzzle1, u'初', false},
    {Genre::FourWordPuzzle2, u'中', false},
    {Genre::FourWordPuzzle3, u'上', false},
    {Genre::HyakuninIsshu, u'歌', true},
    {Genre::Business, u'商', true},
    {Genre::FourLetterWords, u'四', true},
    {Genre::Proverbs, u'知', true},
}};

constexpr int NUM_PREVIEW_KANJI = 5;

// Null for a genre without a row, `Genre::None` included; callers must check before they read the
// row.
const GenreButton* findButton(Genre genre)
{
    const auto found = std::ranges::find(GENRE_BUTTONS, genre, &GenreButton::Value);
    return found != GENRE_BUTTONS.end() ? &*found : nullptr;
}

QVariantMap describeGenre(Genre genre)
{
    const GenreButton* button = findButton(genre);
    const Rank rank = SettingManager::Instance().GetBattleRecord(WideButton::GetCourseForGenre(genre)).GetRank();
    return {{u"name"_s, u"genre_"_s + ParamTable::GenreToKey(genre)},
            {u"emblem"_s, button ? QString(QChar(button->Emblem)) : QString()},
            {u"caption"_s, UiText(ParamTable::GenreToString(genre))},
            {u"subCaption"_s, UiText(ParamTable::GenreToSubtitleKey(genre))},
            {u"badge"_s, SpriteManager::GetRankIconSprite(rank)}};
}

// Seven kanji give the first five and an ellipsis; exactly five are shown whole, without one.
QString libraryPreview(const QString& library)
{
    // Kanji need no commas between them, as on a course's card.
    return library.left(NUM_PREVIEW_KANJI) + (library.size() > NUM_PREVIEW_KANJI ? u"…"_s : QString());
}

QVariantMap describeMyCourse(const MyCoursePtr& course)
{
    const int number = MyCourseParamManager::Instance().GetMyCourseNo(course);
    QString caption = u"%1. "_s.arg(number);
    // The title is the player's own text, so it is escaped before it goes into the rich text
    // caption.
    QString subCaption = course->Title.isEmpty() ? UiText(u"UNTITLED"_s) : RichText::Escape(course->Title);
    QString icon = u"folder"_s;
    // Each kind keeps the colour it has where a new course is chosen, wherever it stands in the list.
    QColor accent = Theme::indigo;
    // An empty course says so in words; one with too few to play says how many it needs.
    const auto addCount = [&subCaption](qsizetype count, const QString& unitKey, bool warnsOfTooFew) {
        // With a count of 0 only the words for an empty course appear. Above 0 the number is
        // joined to its unit, and a count below the minimum also gets the note on how many are
        // needed. The lambda holds `subCaption` by reference and extends it, so the text must be
        // in place before the call.
        QString countText = count == 0 ? UiText(u"MY_COURSE_EMPTY"_s) : u"%1%2"_s.arg(count).arg(UiText(unitKey));
        if (warnsOfTooFew && count > 0 && count < ParamTable::NumMinMyQuestionEntries)
            countText = JoinCaption({countText, UiText(u"MY_COURSE_NEEDS"_s, ParamTable::NumMinMyQuestionEntries)});
        subCaption = JoinCaption({subCaption, countText});
    };

    switch (course->CourseType) {
    case MyCourseType::FromMyLibrary: {
        const QString library = SettingManager::Instance().GetAllMyLibraryKanjiLetters();
        icon = u"bookmark"_s;
        accent = Theme::green;
        caption += UiText(u"MY_LIBRARY"_s);
        // Replaces the title, which a library course does not show; this has to come before
        // addCount, or the count would be overwritten.
        subCaption = libraryPreview(library);
        addCount(library.size(), u"LETTERS"_s, true);
        break;
    }
    case MyCourseType::ByQuestionEntry:
        icon = u"edit"_s;
        accent = Theme::vermilion;
        caption += UiText(u"MY_COURSE_BY_QUESTION_ENTRY_TITLE"_s);
        addCount(course->MyQuestionEntries.size(),
                 course->MyQuestionEntries.size() == 1 ? u"NUM_QUESTIONS_ONE"_s : u"NUM_QUESTIONS"_s, true);
        break;
    case MyCourseType::ByKanjiSelection:
        icon = u"apps"_s;
        accent = Theme::blue;
        caption += UiText(u"MY_COURSE_BY_KANJI_SELECTION_TITLE"_s);
        // No minimum applies to picked kanji here, so a low count carries no note.
        addCount(course->KanjiSelections.size(), u"LETTERS"_s, false);
        break;
    // Keeps the defaults: the number alone as caption, the title below it, a folder in indigo.
    case MyCourseType::None: break;
    }

    // The cloud state only matters for a course that is synced; any other gets an empty URL and so
    // no badge.
    const CloudType cloud = course->HasUnfinishedSync ? CloudType::SyncNg : CloudType::SyncOk;
    return {{u"name"_s, u"myCourse_%1"_s.arg(number)},
            {u"icon"_s, icon},
            {u"accent"_s, accent},
            {u"caption"_s, caption},
            {u"subCaption"_s, subCaption},
            {u"badge"_s, course->IsSyncToCloud ? SpriteManager::GetCloudSprite(cloud) : QUrl()}};
}

} // namespace

namespace WideButton {

QList<Genre> GetGenres()
{
    QList<Genre> genres;
    std::ranges::transform(GENRE_BUTTONS, std::back_inserter(genres), &GenreButton::Value);
    return genres;
}

Grade GetGradeForGenre(Genre genre)
{
    // Answered before the table is searched, since a missing row would otherwise give the lowmost
    // grade.
    if (genre == Genre::None)
        return Grade::Six_N1;
    const GenreButton* button = findButton(genre);
    return button && button->UsesAllSchoolKanji ? Grade::Five : ParamTable::GetLowmostGrade();
}

CourseParam GetCourseForGenre(Genre genre)
{
    return {.Classification = Classification::ByGenre, .Grade = GetGradeForGenre(genre), .Genre = genre};
}

QVariantMap Describe(const WideButtonParam& param)
{
    return param.MyCourseParam ? describeMyCourse(param.MyCourseParam) : describeGenre(param.Genre);
}

} // namespace WideButton
