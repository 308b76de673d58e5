/*
 * Turns a sorting rule into its list of groups, each with letters and captions. GroupCards walks
 * through the rule's keys and passes each to the builder for that rule, which takes the letters
 * from all kanji or from the player's library. Nothing is kept between calls, so a changed library
 * shows only after a new call.
 */
#include "menus/collection/CardGroups.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "core/kanji/YomiganaManager.h"
#include "core/media/SpriteManager.h"
#include "core/settings/SettingManager.h"

namespace {

// Gives both the groups and their order. Voiced kana, を and ん have no group of their own.
constexpr QStringView FIRST_YOMI_LETTERS =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわ";

// The argument's type picks the GetMyLibraryKanjiLetters overload: a Grade here, an int in
// strokeGroup, a string in yomiGroup. Changing a parameter's type could quietly fetch other
// letters.
CardGroup gradeGroup(Grade grade, bool ofAllKanji)
{
    return {.Name = QString::number(static_cast<int>(grade)),
            .Letters = ofAllKanji ? KanjiGradeManager::Instance().GetAllLettersInGrade(grade)
                                  : SettingManager::Instance().GetMyLibraryKanjiLetters(grade),
            .CaptionImage = SpriteManager::GetGradeCaptionSprite(grade),
            .HeaderCaption = {},
            .ButtonCaption = {}};
}

// The header has a separate unit text for a count of one; the button uses the short unit for every
// count.
CardGroup strokeGroup(int numKaku, bool ofAllKanji)
{
    const QString count = QString::number(numKaku);
    return {.Name = count,
            .Letters = ofAllKanji ? KanjiKakuManager::Instance().GetAllLettersInKaku(numKaku)
                                  : SettingManager::Instance().GetMyLibraryKanjiLetters(numKaku),
            .CaptionImage = {},
            .HeaderCaption = count + u' ' + UiText(numKaku == 1 ? u"KAKU_UNIT_ONE"_s : u"KAKU_UNIT_LONG"_s),
            .ButtonCaption = count + u' ' + UiText(u"KAKU_UNIT_SHORT"_s)};
}

CardGroup yomiGroup(const QString& kana, bool ofAllKanji)
{
    return {.Name = kana,
            .Letters = ofAllKanji ? YomiganaManager::Instance().GetAllLettersOfYomiWithFirstLetter(kana)
                                  : SettingManager::Instance().GetMyLibraryKanjiLetters(kana),
            .CaptionImage = {},
            .HeaderCaption = kana,
            .ButtonCaption = kana};
}

} // namespace

QList<CardGroup> GroupCards(KanjiSortingRule rule, bool ofAllKanji)
{
    QList<CardGroup> groups;
    switch (rule) {
    case KanjiSortingRule::BY_GRADE:
        // Grade 0 and the upmost grade are both included.
        for (int grade = 0; grade <= static_cast<int>(ParamTable::GetUpmostGrade()); ++grade)
            groups << gradeGroup(static_cast<Grade>(grade), ofAllKanji);
        break;
    case KanjiSortingRule::BY_NUM_STROKES:
        // A kanji with more strokes than NumMaxKaku falls into no group.
        for (int numKaku = 1; numKaku <= ParamTable::NumMaxKaku; ++numKaku)
            groups << strokeGroup(numKaku, ofAllKanji);
        break;
    case KanjiSortingRule::BY_YOMI:
        for (const QChar kana : FIRST_YOMI_LETTERS)
            groups << yomiGroup(kana, ofAllKanji);
        break;
    }
    return groups;
}
