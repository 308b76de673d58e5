/*
 * Builds picture addresses by using an enum value, or a place, as a position in a short list of
 * names and putting that name into a file pattern. The order of each list must therefore follow
 * its enum. Grade captions also depend on the kanji assignment and the menu language, and letter
 * frames come from the tool catalogue.
 */
#include "core/media/SpriteManager.h"

#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "engine/storage/Resources.h"

namespace {

/// `pattern` filled with the variant at the position of `value`; none when there is no such variant.
template <class Value>
QUrl variant(const QString& pattern, const QString& variants, Value value)
{
    // A position outside the list, even a negative one, gives an empty name and so an empty
    // address.
    const QString name = variants.split(u' ').value(static_cast<int>(value));
    return name.isEmpty() ? QUrl() : Resources::Url(u"Sprites/%1.svg"_s.arg(pattern.arg(name)));
}

} // namespace

QUrl SpriteManager::GetGradeCaptionSprite(Grade grade)
{
    // This list has five names, so a grade at position 5 or later has no caption here.
    if (SettingManager::Instance().GetKanjiGradeAssignment() == KanjiAssignment::Jlpt)
        return variant(u"Grade%1Caption"_s, u"N5 N4 N3 N2 N1"_s, grade);
    // A school grade reads "10級" in Japanese and "Grade 10" in English; the levels read alike in both.
    const bool isEnglish = MenuStringManager::Instance().GetMenuLanguage() == Language::En;
    return variant(isEnglish ? u"Grade%1CaptionEn"_s : u"Grade%1Caption"_s,
                   u"Ten Nine Eight Seven Six Five Four Three PreTwo Two"_s, grade);
}

QUrl SpriteManager::GetRankIconSprite(Rank rank)
{
    return variant(u"Rank%1Icon"_s, u"S A B C"_s, rank);
}

QUrl SpriteManager::GetTrophySprite(int place)
{
    // Places count from 1 and positions from 0: place 2 picks "2" and gives
    // "Sprites/Trophy2Icon.svg", while place 0 becomes -1 and gives none.
    return variant(u"Trophy%1Icon"_s, u"1 2 3"_s, place - 1);
}

QUrl SpriteManager::GetEmoteSprite(EmoteType emote)
{
    return variant(u"Emote%1"_s, u"Smile Frown ThumbsUp"_s, emote);
}

QUrl SpriteManager::GetCloudSprite(CloudType state)
{
    return variant(u"Cloud%1"_s, u"Upload SyncOk SyncNg"_s, state);
}

QUrl SpriteManager::GetColorWoodBtnSprite(ColorType color)
{
    return variant(u"ColorWoodBtn%1"_s, u"Red Blue Green"_s, color);
}

QUrl SpriteManager::GetLetterFrameBase(const QString& paperType)
{
    return Resources::Url(
        u"Papers/%1.svg"_s.arg(ToolManager::Instance().FindOrDefault(ToolCategory::Paper, paperType).Type));
}

QUrl SpriteManager::GetLetterFrameCornerTagBlue()
{
    return Resources::Url(u"Sprites/LetterFrameCornerTagBlue.svg"_s);
}

QUrl SpriteManager::GetLetterFrameCornerTagRed()
{
    return Resources::Url(u"Sprites/LetterFrameCornerTagRed.svg"_s);
}
