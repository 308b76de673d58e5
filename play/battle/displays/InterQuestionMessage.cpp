/*
 * Shows a band with a sound, waits, hides it, then destroys it and runs the caller's handler, each
 * step started by the callback of the one before.
 */
#include "play/battle/displays/InterQuestionMessage.h"

#include "core/ParamTable.h"
#include "engine/look/Theme.h"

namespace {
constexpr float DISPLAY_DURATION_QUICK = 0.1f;
} // namespace

InterQuestionMessage::InterQuestionMessage(QObject* parent, QString messageText)
    : SceneObject(parent), text(std::move(messageText))
{
    SetSortingLayer(SortingLayer::Dialogs);
}

void InterQuestionMessage::Show(SoundEffect sound, const Handler& onHidden)
{
    // Copies the handler, since it runs after Show has returned.
    const auto hide = [this, onHidden] {
        clips->PlayOut(u"Hide"_s, Theme::quickSeconds, [this, onHidden] {
            Destroy();
            RunHandler(onHidden);
        });
    };
    SoundEffectManager::Instance().PlaySoundEffect(sound);
    clips->PlayIn(u"Show"_s, Theme::normalSeconds, [this, hide] {
        // Counted from the end of the entry clip: 1.5 seconds, or 0.1 in quick mode.
        Invoke(u"HideMessage"_s, ParamTable::Instance().IsQuickMode ? DISPLAY_DURATION_QUICK : DISPLAY_DURATION, hide);
    });
}
