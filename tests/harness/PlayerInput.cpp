/*
 * Translates stage positions to window positions and sends them as mouse, stylus or touch events.
 * Press, MoveTo and Release go through send, which reads two shared variables: the pointer kind,
 * which stays until UsePointer changes it, and whether the pointer is down. TapAt and Drag put
 * these together with a Step between them, so that the game runs frames while the pointer is held.
 */
#include "tests/harness/PlayerInput.h"

#include "engine/view/Stage.h"
#include "tests/support/EngineTest.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>

#include <array>

namespace Player {

namespace {

PointerKind pointerKind = PointerKind::Mouse;
bool isPressed = false;
/// Made on first use, and kept by Qt.
QPointingDevice* touchScreen = nullptr;

QPointF toWindow(QPointF position)
{
    return Stage::Instance().Root()->mapToScene(position);
}

void sendMouse(QEvent::Type type, QPointF position, Qt::MouseButtons buttons)
{
    QQuickWindow* window = Stage::Instance().Window();
    const QPointF local = toWindow(position);
    // The time stamp comes from the virtual clock, so what Qt judges by time, such as a double
    // click, follows the frames run and not real time. Adding 1 keeps it above zero when the clock
    // is at 0.
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, {},
                        static_cast<int>(FrameClock::Instance().Milliseconds()) + 1);
}

void sendStylus(QEvent::Type type, QPointF position, Qt::MouseButtons buttons)
{
    // The event only points to this local device, so it must be sent, which delivers it before
    // returning, and not posted.
    const QPointingDevice stylus(u"stylus"_s, 1, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                                 QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 1);
    QQuickWindow* window = Stage::Instance().Window();
    const QPointF local = toWindow(position);
    QTabletEvent event(type, &stylus, local, window->mapToGlobal(local), buttons ? 0.5 : 0, 0, 0, 0, 0, 0, {},
                       type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, buttons);
    QCoreApplication::sendEvent(window, &event);
}

void sendFinger(QEventPoint::State state, QPointF position)
{
    if (!touchScreen)
        touchScreen = QTest::createTouchDevice();
    QQuickWindow* window = Stage::Instance().Window();
    const QPoint local = toWindow(position).toPoint();
    // The sequence sends its event when it is destroyed, at the end of this function.
    QTest::QTouchEventSequence touch = QTest::touchEvent(window, touchScreen);
    if (state == QEventPoint::Pressed)
        touch.press(0, local, window);
    else if (state == QEventPoint::Updated)
        touch.move(0, local, window);
    else
        touch.release(0, local, window);
}

enum class Phase { Press, Move, Release };

/// One pointer event of the kind in use. The buttons held are those after the event.
void send(Phase phase, QPointF position)
{
    // The phase is an index into the arrays below, so they must keep the order Press, Move,
    // Release.
    const auto index = static_cast<std::size_t>(phase);
    const Qt::MouseButtons held = isPressed ? Qt::LeftButton : Qt::NoButton;
    if (pointerKind == PointerKind::Stylus) {
        sendStylus(std::array{QEvent::TabletPress, QEvent::TabletMove, QEvent::TabletRelease}[index], position, held);
    } else if (pointerKind == PointerKind::Finger) {
        sendFinger(std::array{QEventPoint::Pressed, QEventPoint::Updated, QEventPoint::Released}[index], position);
    } else {
        sendMouse(std::array{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease}[index], position,
                  phase == Phase::Move ? QGuiApplication::mouseButtons() : held);
    }
}

} // namespace

void TapAt(QPointF position)
{
    Press(position);
    Step();
    Release(position);
    Step();
}

void Drag(QPointF from, QPointF to, float seconds)
{
    Press(from);
    // At least one frame, so that a drag of 0 seconds still moves.
    const int frames = std::max(static_cast<int>(seconds / FRAME_SECONDS), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        // Each place is reckoned from the start, so the last one is exactly `to`: from 0 to 90 in
        // three frames gives 30, 60, 90.
        MoveTo(from + (to - from) * frame / frames);
    }
    Step();
    Release(to);
    Step();
}

void UsePointer(PointerKind kind)
{
    pointerKind = kind;
}

void Press(QPointF position)
{
    // Set before sending, because send reads it: a press reports the left button as held, and a
    // release reports none.
    isPressed = true;
    send(Phase::Press, position);
}

void MoveTo(QPointF position)
{
    send(Phase::Move, position);
}

void Release(QPointF position)
{
    isPressed = false;
    send(Phase::Release, position);
}

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Stage::Instance().Window(), key, modifiers);
    Step();
}

void PressBack()
{
    PressKey(Qt::Key_Escape);
}

} // namespace Player
