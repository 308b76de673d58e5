/*
 * Gates the clips on one showing flag, so a second Appear() or Disappear() in a row plays nothing,
 * and gives both clips that take the button out the same callback, which runs
 * OnDisappearedHandler.
 */
#include "ui/widgets/PushButton.h"

#include "engine/look/Theme.h"

void PushButton::OnClicked()
{
    PlayClickedSound();
    RunHandler(OnClickedHandler);
}

void PushButton::PlayClickedSound() const
{
    SoundEffectManager::Instance().PlaySoundEffect(onClickedSound);
}

void PushButton::EnableInteraction()
{
    if (!IsDisabledAfterDialogOpen)
        Set(isInteractable, true);
}

void PushButton::Appear()
{
    if (!std::exchange(isShowing, true))
        clips->PlayIn(u"Appear"_s, Theme::normalSeconds);
}

void PushButton::Disappear()
{
    if (std::exchange(isShowing, false))
        playOut(u"Disappear"_s);
}

void PushButton::Shrink()
{
    if (isShowing)
        clips->Play(u"Shrink"_s, Theme::normalSeconds);
}

void PushButton::DisappearAfterShrink()
{
    if (isShowing)
        playOut(u"DisappearAfterShrink"_s);
}

void PushButton::Hide()
{
    // Clearing the flag lets the next Appear() play; this path passes no callback, so
    // OnDisappearedHandler isn't run from here.
    isShowing = false;
    clips->Pose(u"Hide"_s, 0);
}

void PushButton::playOut(const QString& clip)
{
    clips->PlayOut(clip, Theme::quickSeconds, [this] { RunHandler(OnDisappearedHandler); });
}
