/// Plays the game as a person does: through pointer, key and input-method events to its window, on virtual time.
/// Controls are found by object name, or else by the text they show. What cannot be done throws, which ends a test.
/// The events themselves are in PlayerInput.h.
#pragma once

#include "tests/harness/PlayerInput.h"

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
/// What inside a control is hard to read, as the screen shows it: each text or icon below 4.5:1 against the face it
/// lies on (its colour faded by every opacity above it), an icon out of reach below 3:1, and each picture drawn below
/// full opacity.
QStringList IllegibleParts(const QQuickItem& control);

/// Waits until the control is enabled, at rest and uncovered, scrolls it into sight if need be, and taps it.
/// `index` picks among several reachable ones in reading order.
void Tap(const QString& name, int index = 0);
void Tap(QQuickItem& item);
QPointF CenterOf(const QString& name);

/// Commits text through the input method into the field that has the focus.
void Type(const QString& text);
/// Taps a field, replaces its text and presses Enter.
void Fill(const QString& field, const QString& text);

} // namespace Player
