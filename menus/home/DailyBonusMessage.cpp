#include "menus/home/DailyBonusMessage.h"

#include "core/MenuStringManager.h"
#include "core/media/SoundEffectManager.h"
#include "core/media/TotalCoinDisplayManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"

#include <QFontMetricsF>
#include <QQuickItem>

namespace {
const QString TIMED_HIDE = u"HideIfNotHidden"_s;
}

void DailyBonusMessage::Setup()
{
    continuousPlayDays = SettingManager::Instance().GetContinuousPlayDays();
    numAcquiredCoins = std::clamp(continuousPlayDays, 0, NUM_MAX_ADDITIONAL_STARS / COINS_PER_DAY) * COINS_PER_DAY;
}

QString DailyBonusMessage::MessageContents() const
{
    if (continuousPlayDays == 1)
        return UiText(u"DAILY_BONUS_MESSAGE_SINGLE"_s);
    return QString::number(continuousPlayDays) + UiText(u"DAILY_BONUS_MESSAGE_CONTINUOUS"_s);
}

qreal DailyBonusMessage::countGrowth(const SceneObject& home) const
{
    QQuickItem* view = home.ViewItem();
    const QQuickItem* count = view ? Items::Find(*view, u"coinCount"_s) : nullptr;
    if (!count)
        return 0;
    // The count after payment: the stored coins, which a reward not yet shown may already hold, and the bonus.
    const int paid =
        std::max(SettingManager::Instance().GetNumCoins(), TotalCoinDisplayManager::Instance().ShownCoins()) +
        numAcquiredCoins;
    const QFontMetricsF metrics(count->property("font").value<QFont>());
    return std::max<qreal>(0, metrics.horizontalAdvance(ParamTable::GetCommaStrFromNumber(paid)) - count->width());
}

void DailyBonusMessage::Show()
{
    // A notice over the screen: a dialog that opens after it covers it.
    SetSortingLayer(SortingLayer::DrawContents);
    constexpr qreal MIN_HEIGHT = 220;
    const qreal air = Theme::gap / 2.0;
    const qreal screenWidth = Stage::Instance().Root()->width();
    QRectF covered;
    qreal right = screenWidth - Theme::margin;
    if (const auto* home = qobject_cast<const SceneObject*>(parent())) {
        for (const QString& name : {u"avatar"_s, u"appTitle"_s, u"motto"_s})
            covered |= home->RectOf(name).value_or(QRectF());
        // The coins stay in sight, to count up as the bonus is paid, and so do the buttons under them. The count
        // keeps a gap from the pill it will fill once paid, which grows to the left by the digits it gains.
        if (const auto coins = home->RectOf(u"coins"_s))
            right = std::min(right, coins->left() - countGrowth(*home) - Theme::gap);
        if (const auto actions = home->RectOf(u"homeActions"_s))
            right = std::min(right, actions->left() - air);
    }
    if (covered.isEmpty())
        covered = QRectF(Theme::margin + air, 130 + air, right - Theme::margin - 2 * air, MIN_HEIGHT - 2 * air);
    const qreal left = std::max(air, std::min<qreal>(Theme::margin, covered.left() - air));
    const qreal height = std::max(MIN_HEIGHT, covered.height() + 2 * air);
    Set(area, QRectF(left, covered.center().y() - height / 2, right - left, height));
    Stage::Instance().Show(this);
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Twinkle);
    clips->PlayIn(u"Show"_s, Theme::slowSeconds, [this] { onMessageShown(); });
}

void DailyBonusMessage::onMessageShown()
{
    SettingManager::Instance().AddCoins(numAcquiredCoins);
    TotalCoinDisplayManager::Instance().UpdateDisplay();
    // Only now: a tap that cut the clip short would have cost the coins.
    Set(takesTaps, true);
    Invoke(TIMED_HIDE, DISPLAY_DURATION, [this] { Hide(); });
}

void DailyBonusMessage::Hide()
{
    if (!takesTaps)
        return;
    Set(takesTaps, false);
    CancelInvoke(TIMED_HIDE);
    clips->PlayOut(u"Hide"_s, Theme::normalSeconds,
                   [this] { Invoke(u"DestroySelf"_s, DESTROY_DELAY, [this] { Destroy(); }); });
}
