/// Sends strangers by while the player is at a letter in training, and sees to it that only one writes at a time.
#pragma once

#include "engine/Vec2.h"
#include "engine/scene/SceneObject.h"

class FloatingStrangerAvatarButton;
class QuestionPanel;

class Strangers : public SceneObject {
public:
    Strangers(QuestionPanel& questionPanel, QObject* parent) : SceneObject(parent), panel(questionPanel) {}

    /// Unless the player has switched them off, or the course is one of puzzles, poems or readings.
    void StartSpawning();
    /// No more come until spawning is started again.
    void RemoveAllFloatingButtons();
    bool IsCloseToAnyButton(Vec2 position) const;

private:
    void spawnAfter(float seconds);
    void spawn();
    QList<FloatingStrangerAvatarButton*> buttons() const;

    QuestionPanel& panel;
};
