/// Plays the game as a person does: through pointer, key and input-method events to its window, on virtual time.
/// Controls are found by object name, or else by the text they show. What cannot be done throws, which ends a test.
#pragma once

#include "engine/Vec2.h"
#include "engine/view/PointerInput.h"

#include <QImage>
#include <QQuickItem>

namespace Player {

/// The visible items that match, back to front. "list/row" means a "row" inside a "list".
QList<QQuickItem*> FindAll(const QString& name);
/// The frontmost of them, waiting a few seconds for one to appear.
QQuickItem& Find(const QString& name);
bool IsVisible(const QString& name);
/// The item's `text`, or all the texts inside it.
QString TextOf(const QString& name);
/// Whether some visible text contains this.
bool Sees(const QString& text);
/// Whether a finger at the item's centre would reach it.
bool IsReachable(QQuickItem& item);

/// Waits until the control is enabled, at rest and uncovered, scrolls it into sight if need be, and taps it.
/// `index` picks among several reachable ones in reading order.
void Tap(const QString& name, int index = 0);
void Tap(QQuickItem& item);
/// Positions are on the stage.
void TapAt(QPointF position);
void Drag(QPointF from, QPointF to, float seconds = 0.3f);
QPointF CenterOf(const QString& name);

/// What presses, moves and releases from now on: the mouse unless a test says otherwise.
void UsePointer(PointerKind kind);
/// Single pointer events; no time passes.
void Press(QPointF position);
void MoveTo(QPointF position);
void Release(QPointF position);

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void PressBack();
/// Commits text through the input method into the field that has the focus.
void Type(const QString& text);
/// Taps a field, replaces its text and presses Enter.
void Fill(const QString& field, const QString& text);

} // namespace Player
