/*
 * Turns a drum of numbers by drag, tap or wheel. The position is a running number that may pass
 * either end of the range; it is wrapped only to name a value. Each frame does at most one of
 * three things: measure the speed while held, spin on with fading speed, or glide to the nearest
 * number once slow. Pressing stops both spin and glide.
 */
#include "menus/services/reminders/TimeSettingScroller.h"

#include <QVariantMap>
#include <cmath>

namespace {
const QString MOVE = u"moveToCenter"_s;
constexpr float MOVE_SECONDS = 0.3f;
/// Buttons a second.
constexpr float SNAP_SPEED = 0.5f;
constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.02f;
/// The speed at the release is that of about this last stretch of the drag.
constexpr float SPEED_MEMORY_SECONDS = 0.06f;
constexpr float DRUM_RADIUS = TimeSettingScroller::NUM_BUTTONS / 2.0f;
} // namespace

TimeSettingScroller::TimeSettingScroller(int count, bool padsWithZero, QObject* parent)
    : SceneObject(parent), numSelections(count), isZeroPadding(padsWithZero)
{
}

void TimeSettingScroller::Setup(int initialValue)
{
    // A glide still running would go on overwriting the position set below.
    CancelInvoke(MOVE);
    velocity = 0;
    isHeld = false;
    Set(position, static_cast<float>(wrapped(initialValue)));
}

void TimeSettingScroller::MoveButtonToCenter(int value)
{
    const float from = position;
    // The remainder is the shortest signed way. With 24 numbers, from 23 to 1 it is 2 and not -22,
    // so the target is 25, which wraps to 1.
    destination = qRound(from + std::remainder(static_cast<float>(value) - from, static_cast<float>(numSelections)));
    velocity = 0;
    Tween(MOVE, MOVE_SECONDS, Easing::Smooth,
          [this, from](float progress) { Set(position, std::lerp(from, static_cast<float>(destination), progress)); });
}

void TimeSettingScroller::OnPressed()
{
    // Has to be read before the glide is cancelled, as afterwards its target no longer counts.
    tappedFrom = IsInvoking(MOVE) ? static_cast<float>(destination) : position;
    CancelInvoke(MOVE);
    isHeld = true;
    velocity = 0;
    positionInLastFrame = position;
}

void TimeSettingScroller::OnDragged(float distance)
{
    // Dragging down brings the smaller numbers from above to the centre, hence the minus.
    Set(position, position - distance);
}

void TimeSettingScroller::Step(int steps)
{
    MoveButtonToCenter((IsInvoking(MOVE) ? destination : qRound(position)) + steps);
}

void TimeSettingScroller::Update(float seconds)
{
    if (isHeld && seconds > 0) {
        const float speed = (position - std::exchange(positionInLastFrame, position)) / seconds;
        // Blends in the newest speed by the frame's share of the memory: a frame of 0.02 seconds
        // weighs one third. Holding still therefore fades the speed, and a release after a pause
        // does not spin.
        velocity = std::lerp(velocity, speed, std::min(seconds / SPEED_MEMORY_SECONDS, 1.0f));
    } else if (std::abs(velocity) >= SNAP_SPEED) {
        Set(position, position + velocity * seconds);
        // The power makes the slowdown independent of the frame rate: half a second leaves about
        // 14 percent, whether in one step or many.
        velocity *= std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds);
    } else if (position != std::round(position) && !IsInvoking(MOVE)) {
        MoveButtonToCenter(GetSelectedValue());
    }
}

QVariantList TimeSettingScroller::Buttons() const
{
    QVariantList buttons;
    // At position 23.4 the five buttons run from 21 to 25, and in a drum of 24 the last two read 0
    // and 1.
    const int first = qRound(position) - NUM_BUTTONS / 2;
    for (int value = first; value < first + NUM_BUTTONS; ++value) {
        const float offset = static_cast<float>(value) - position;
        const float slope = offset / DRUM_RADIUS;
        // The scale follows a circle: 1 at the centre, about 0.92 one button away, and 0 from 2.5
        // on, where the maximum keeps the root from going negative.
        buttons.append(QVariantMap{{u"text"_s, u"%1"_s.arg(wrapped(value), 2, 10, QChar(isZeroPadding ? u'0' : u' '))},
                                   {u"offset"_s, offset},
                                   {u"scale"_s, std::sqrt(std::max(0.0f, 1 - slope * slope))}});
    }
    return buttons;
}
