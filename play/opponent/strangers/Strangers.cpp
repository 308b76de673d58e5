/*
 * Runs a self-renewing timer. `StartSpawning` arms it; each `spawn` shows one button and sets the
 * next delay, until a spawn finds no letter frame or `RemoveAllFloatingButtons` cancels it. The
 * buttons live as direct children of this object, and that child list is the only record of who is
 * about, so both the tap test and the removal ask it afresh.
 */
#include "play/opponent/strangers/Strangers.h"

#include "core/settings/SettingManager.h"
#include "engine/Random.h"
#include "play/opponent/strangers/FloatingStrangerAvatarButton.h"
#include "play/quiz/CourseRules.h"
#include "play/quiz/QuestionPanel.h"

namespace {

constexpr float MIN_FIRST_DELAY = 5;
constexpr float MAX_FIRST_DELAY = 6.5f;
constexpr float IMMEDIATE_DELAY = 0.1f;
constexpr float MIN_INTERVAL = 8.5f;
constexpr float MAX_INTERVAL = 14;

const QString SPAWN = u"spawn"_s;

} // namespace

void Strangers::StartSpawning()
{
    const CourseParam& course = panel.GetCourseParam();
    const bool isWanted =
        SettingManager::Instance().GetValue(u"SHOW_SAMPLE_STROKE_INPUT"_s) == u"SHOW_SAMPLE_STROKE_INPUT_ON";
    if (!isWanted || panel.IsYomiMode() || CourseRules::IsFourWordPuzzle(course) || CourseRules::IsQuizMode(course))
        return;
    spawnAfter(ParamTable::Instance().IsImmediateStrangerButtonMode
                   ? IMMEDIATE_DELAY
                   : Random::Instance().Range(MIN_FIRST_DELAY, MAX_FIRST_DELAY));
}

void Strangers::spawnAfter(float seconds)
{
    // Dropping the pending call first keeps a single chain of spawns, even if spawning is started
    // twice.
    CancelInvoke(SPAWN);
    Invoke(SPAWN, seconds, [this] { spawn(); });
}

void Strangers::spawn()
{
    // The next spawn is armed only at the bottom, so leaving here ends the chain until
    // `StartSpawning` is called again.
    if (!panel.Cycle->GetCurrentMyLetterFrame())
        return;
    auto* button = panel.Show(new FloatingStrangerAvatarButton(panel, this));
    // A button is spared only while its own frame is null, so it has to emit this before that
    // frame exists.
    connect(button, &FloatingStrangerAvatarButton::deploying, this, [this] {
        for (FloatingStrangerAvatarButton* other : buttons()) {
            if (other->IsDeployed())
                other->Leave();
        }
    });
    button->AppearAndDrift();
    spawnAfter(Random::Instance().Range(MIN_INTERVAL, MAX_INTERVAL));
}

void Strangers::RemoveAllFloatingButtons()
{
    CancelInvoke(SPAWN);
    for (FloatingStrangerAvatarButton* button : buttons())
        button->Leave();
}

bool Strangers::IsCloseToAnyButton(Vec2 position) const
{
    return std::ranges::any_of(buttons(), [position](const auto* button) { return button->Covers(position); });
}

QList<FloatingStrangerAvatarButton*> Strangers::buttons() const
{
    return findChildren<FloatingStrangerAvatarButton*>(Qt::FindDirectChildrenOnly);
}
