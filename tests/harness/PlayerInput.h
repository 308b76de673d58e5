/// The hands of the player in Player.h: pointer and key events to the game's window, at places on the stage.
/// Each tap or drag lets frames pass on virtual time; a single press, move or release does not.
#pragma once

#include "engine/view/PointerInput.h"

#include <QPointF>

namespace Player {

void TapAt(QPointF position);
void Drag(QPointF from, QPointF to, float seconds = 0.3f);

/// What presses, moves and releases from now on: the mouse unless a test says otherwise.
void UsePointer(PointerKind kind);
void Press(QPointF position);
void MoveTo(QPointF position);
void Release(QPointF position);

void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void PressBack();

} // namespace Player
