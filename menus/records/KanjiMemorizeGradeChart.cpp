/*
 * Turns the player's weak scores into gauges and colours for the record dialogs. Describe measures
 * a whole grade and DescribeLabel a single kanji, each once for writing and once for reading. Both
 * draw on the colours below, as Legend does, so the three agree.
 */
#include "menus/records/KanjiMemorizeGradeChart.h"

#include "core/ParamTable.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/media/SpriteManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"

namespace {

// The palette's own: green for writing, blue for reading, pale gold while learning, warm grey before a try.
constexpr QColor UNTRIED = Theme::disabled;
constexpr QColor WEAK = Theme::goldPale;
constexpr QColor WRITABLE = Theme::green;
constexpr QColor READABLE = Theme::blue;

// Of 80 kanji with 40 memorized and 20 weak, the memorized gauge reaches 0.5 and the weak one
// 0.75.
QVariantMap gauge(Grade grade, bool isYomi)
{
    const auto total = static_cast<float>(KanjiGradeManager::Instance().GetAllLettersInGrade(grade).size());
    // A grade without letters gives 0 and no division by zero.
    const auto share = [total](int count) { return total > 0 ? static_cast<float>(count) / total : 0; };
    const auto [memorized, weak] = SettingManager::Instance().GetNumMemorizedLetters(grade, isYomi);
    return {{u"memorized"_s, share(memorized)},
            {u"weak"_s, share(memorized + weak)},
            {u"color"_s, isYomi ? READABLE : WRITABLE},
            {u"weakColor"_s, WEAK},
            {u"untriedColor"_s, UNTRIED}};
}

QColor chip(const QString& kanji, bool isYomi)
{
    const SettingManager& settings = SettingManager::Instance();
    // Asked first, because a score of 0 that has been set means memorized, and that must not be
    // confused with a kanji never tried.
    if (!settings.IsKanjiWeakScoreSet(kanji, isYomi))
        return UNTRIED;
    if (settings.GetKanjiWeakScore(kanji, isYomi) != 0)
        return WEAK;
    return isYomi ? READABLE : WRITABLE;
}

} // namespace

namespace KanjiMemorizeGradeChart {

QVariantMap Describe(Grade grade)
{
    return {{u"captionKey"_s, ParamTable::GradeToKey(grade)},
            {u"caption"_s, SpriteManager::GetGradeCaptionSprite(grade)},
            {u"writing"_s, gauge(grade, false)},
            {u"reading"_s, gauge(grade, true)}};
}

QVariantMap DescribeLabel(const QString& kanji)
{
    return {{u"kanji"_s, kanji}, {u"writing"_s, chip(kanji, false)}, {u"reading"_s, chip(kanji, true)}};
}

QVariantList Legend()
{
    const auto entry = [](const QString& key, QColor color) {
        return QVariantMap{{u"key"_s, key}, {u"color"_s, color}};
    };
    // Writing and reading share the colours for learning and untried, so four entries cover
    // everything that chip can return.
    return {entry(u"RECORD_CAN_WRITE"_s, WRITABLE), entry(u"RECORD_CAN_READ"_s, READABLE), entry(u"LEARNING"_s, WEAK),
            entry(u"RECORD_UNTRIED"_s, UNTRIED)};
}

} // namespace KanjiMemorizeGradeChart
