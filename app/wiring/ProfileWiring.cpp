#include "app/wiring/Wiring.h"

#include "core/MenuStringManager.h"
#include "engine/storage/Preferences.h"
#include "ui/dialogs/ConfirmDialogManager.h"

void WireProfileWarnings(SceneObject& context)
{
    const auto warn = [&context] {
        // The shared dialog has no queue, so this waits for its turn.
        context.Repeat(u"warnAboutProfile"_s, 0.5f, [] {
            ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
            if (confirm.ConfirmDialog.IsActive())
                return true;
            const bool isDamaged = Preferences::Instance().GetProblem() == Preferences::Problem::Damaged;
            // The folder's path is in the log; a player is told what happened in words of the game.
            confirm.OpenConfirmDialogWithMessage(UiText(isDamaged ? u"PROFILE_DAMAGED"_s : u"PROFILE_READ_ONLY"_s));
            return false;
        });
    };
    QObject::connect(&Preferences::Instance(), &Preferences::becameReadOnly, &context, warn);
    if (Preferences::Instance().GetProblem() != Preferences::Problem::None)
        warn();
}
