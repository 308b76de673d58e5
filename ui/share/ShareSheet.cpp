/*
 * Opens the sheet on a text, hands that text to the platform to copy or save, and shows in the
 * status how it went. Each success records its target, which is logged as the result on closing,
 * so `ShareText` clears it before the sheet opens again.
 */
#include "ui/share/ShareSheet.h"

#include "core/MenuStringManager.h"
#include "engine/Log.h"
#include "platform/Sharing.h"

void ShareSheet::ShareText(const QString& title, const QString& sharedText, Handler onClosed)
{
    text = sharedText;
    subject = title;
    status.clear();
    target.clear();
    OnDialogClosedHandler = std::move(onClosed);
    // The members above are assigned directly, so this one signal refreshes all their bindings.
    emit changed();
    Open();
}

void ShareSheet::Copy()
{
    Sharing::CopyText(text);
    report(true, u"clipboard"_s, UiText(u"COPIED_TO_CLIPBOARD"_s));
}

void ShareSheet::Save()
{
    // The name and the folder, not a path: that is how the player will look for it.
    const std::optional<Sharing::SavedFile> saved = Sharing::SaveText(text);
    if (saved)
        Log::Info(u"Shared text saved as "_s + saved->Path);
    if (!saved) {
        report(false, u"file"_s, QString());
        return;
    }
    const QString folder = UiText(saved->Folder == Sharing::Folder::Documents ? u"SHARE_SHEET_IN_DOCUMENTS"_s
                                                                              : u"SHARE_SHEET_IN_PROFILE"_s);
    report(true, u"file"_s, UiText(u"SHARE_SHEET_SAVED"_s, saved->Name, folder));
}

void ShareSheet::report(bool hasSucceeded, const QString& usedTarget, const QString& message)
{
    // A failure keeps the target of an earlier success: a copy and then a failed save still log as
    // shared to `clipboard`.
    if (hasSucceeded)
        target = usedTarget;
    Set(hasFailed, !hasSucceeded);
    Set(status, hasSucceeded ? message : UiText(u"SHARE_SHEET_FAILED"_s));
}

void ShareSheet::OnDialogClosed()
{
    Log::Info(u"Share result: %1, selected app: %2"_s.arg(target.isEmpty() ? u"NotShared"_s : u"Shared"_s, target));
    Dialog::OnDialogClosed();
}
