/*
 * Edits the player's own stroke comments on one kanji and shares them as a post. `Setup` loads the
 * local list, and every addition or deletion is written back at once by `store`. Sharing passes
 * through up to two questions, agreement and then sign-in or overwriting, before `upload`.
 * Alongside, `Reload` asks the cloud whether a post exists; `doesMyPastPostExist` is unset until
 * that is known. Answers may come after the dialog has gone or moved to another kanji, so the
 * callbacks check for both.
 */
#include "ui/comments/KakuCommentEditDialog.h"

#include "core/MenuStringManager.h"
#include "core/cloud/AnalyticsManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudDatabaseManager.h"
#include "core/cloud/CloudDocumentStoreManager.h"
#include "core/cloud/RemoteConfigManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "core/settings/SettingManager.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/panels/PanelManager.h"

namespace {

void ask(const QString& questionKey, Handler onYes)
{
    ConfirmDialogManager::Instance().Ask(UiText(questionKey), std::move(onYes));
}

QString captionOf(const KakuCommentEntry& entry)
{
    // Three strokes or more in a row read as a range: "1–7", "2, 3, 5–8".
    QList<int> kakus = entry.KakuNoGroup;
    // The search for runs compares neighbours, and `unique` removes only adjacent duplicates, so
    // the copy is sorted first.
    std::ranges::sort(kakus);
    kakus.erase(std::ranges::unique(kakus).begin(), kakus.end());
    QStringList numbers;
    for (qsizetype first = 0; first < kakus.size();) {
        qsizetype last = first;
        while (last + 1 < kakus.size() && kakus[last + 1] == kakus[last] + 1)
            ++last;
        // With 2, 3, 5, 6, 7, 8 the first run has `last - first` = 1 and gives "2" and "3"; the
        // second has 3 and gives "5–8".
        if (last - first >= 2) {
            numbers.append(u"%1\u2013%2"_s.arg(kakus[first]).arg(kakus[last]));
        } else {
            for (qsizetype i = first; i <= last; ++i)
                numbers.append(QString::number(kakus[i]));
        }
        first = last + 1;
    }
    return (UiText(u"KAKU_PREFIX"_s) + numbers.join(u", ") + UiText(u"KAKU_POSTFIX"_s)).trimmed();
}

} // namespace

KakuCommentEditDialog::KakuCommentEditDialog()
{
    connect(kakuSelectDialog, &KakuSelectDialog::entryCreated, this, &KakuCommentEditDialog::AddKakuCommentEntry);
}

void KakuCommentEditDialog::Setup(const QString& kanji)
{
    currentKanjiLetter = kanji;
    Reload();
}

void KakuCommentEditDialog::Open()
{
    // Read at each opening, so a changed remote setting shows the next time.
    Set(canShare, RemoteConfigManager::Instance().IsKakuCommentSharingEnabled());
    Dialog::Open();
    AnalyticsManager::Instance().RecordDialogOpen(u"KakuCommentEditDialog"_s);
}

void KakuCommentEditDialog::Reload()
{
    kakuCommentEntries = SettingManager::Instance().GetMyKakuCommentEntries(currentKanjiLetter);
    // Unknown again, which `confirmUpload` treats as an existing post.
    doesMyPastPostExist.reset();
    emit changed();

    // Each reload makes earlier answers stale. If check 4 is still on its way when check 5 begins,
    // its answer no longer matches and is dropped. The number rises even when the player is not
    // signed in and no new check follows.
    const int test = ++latestExistenceTest;
    if (!CloudAuthManager::Instance().IsSignedInWithId())
        return;
    CloudDocumentStoreManager::DoesMyPostExist(currentKanjiLetter, [self = QPointer(this), test](bool exists) {
        if (self && test == self->latestExistenceTest)
            self->Set(self->doesMyPastPostExist, exists);
    });
}

QVariantList KakuCommentEditDialog::Rows() const
{
    QVariantList rows;
    for (const KakuCommentEntry& entry : kakuCommentEntries)
        rows << QVariantMap{{u"id"_s, entry.Id}, {u"caption"_s, captionOf(entry)}, {u"comment"_s, entry.Comment}};
    return rows;
}

bool KakuCommentEditDialog::CanAdd() const
{
    // Adds up strokes, not entries. On a kanji of 6 strokes, entries of 2 and 3 strokes leave room
    // for another; with one more stroke the kanji is full. A stroke in two entries counts twice.
    qsizetype numCommented = 0;
    for (const KakuCommentEntry& entry : kakuCommentEntries)
        numCommented += entry.KakuNoGroup.size();
    return numCommented < KanjiKakuManager::Instance().GetKakuCount(currentKanjiLetter);
}

void KakuCommentEditDialog::OpenKakuSelectDialog()
{
    kakuSelectDialog->Setup(currentKanjiLetter, kakuCommentEntries);
    kakuSelectDialog->Open();
}

void KakuCommentEditDialog::AddKakuCommentEntry(const KakuCommentEntry& entry)
{
    kakuCommentEntries.append(entry);
    store();
}

void KakuCommentEditDialog::DeleteKakuCommentEditButton(int id)
{
    // An id that is no longer in the list changes nothing.
    const auto entry = std::ranges::find(std::as_const(kakuCommentEntries), id, &KakuCommentEntry::Id);
    if (entry == kakuCommentEntries.cend())
        return;
    kakuCommentEntries.erase(entry);
    store();
}

void KakuCommentEditDialog::store()
{
    // Writes the whole list, so the stored one matches the screen after each change.
    SettingManager::Instance().SetKakuCommentEntries(currentKanjiLetter, kakuCommentEntries);
    emit changed();
}

void KakuCommentEditDialog::OnShareKakuCommentButtonClicked()
{
    if (SettingManager::Instance().GetIsAgreedToShareKakuComment() ||
        ParamTable::Instance().IsAnonymousKakuCommentPostEnabled) {
        confirmUpload();
        return;
    }
    // Prepares the dialog with the terms before `ask` opens it.
    ConfirmDialogManager::Instance().ConfirmDialog.SetTermsOfServiceAndPrivacyPolicy();
    ask(u"KAKU_COMMENT_SHARE_CONFIRMATION"_s, [this] {
        SettingManager::Instance().SetIsAgreedToShareKakuComment();
        confirmUpload();
    });
}

void KakuCommentEditDialog::confirmUpload()
{
    // Tested after the agreement, which is therefore kept even if there is nothing to upload.
    if (kakuCommentEntries.isEmpty())
        return;
    // Sign-in comes before the question of overwriting, since `Reload` checks for a post only when
    // the player is signed in. While the answer is unknown, the player is asked about overwriting
    // rather than losing a post unasked.
    if (!CloudAuthManager::Instance().IsSignedInWithId() && ParamTable::Instance().IsReleaseMode)
        ask(u"SIGN_IN_REQUEST_CONFIRMATION"_s, [this] { emit signInRequested(); });
    else if (doesMyPastPostExist.value_or(true))
        ask(u"KAKU_COMMENT_OVERWRITE_CONFIRMATION"_s, [this] { upload(); });
    else
        upload();
}

// Signing in does not resume the upload. `Reload` refreshes the list and can now check for a post;
// the player then has to share again.
void KakuCommentEditDialog::OnSignInWithIdSucceeded()
{
    SettingManager::Instance().SetKakuCommentPlayerInfoDirtyFlag(true);
    // Otherwise the account's data has replaced what the screens behind this one were showing.
    if (CloudDatabaseManager::Instance().HasUploadDataSyncExecuted())
        Reload();
    else
        PanelManager::Instance().GoToMainPanel();
}

void KakuCommentEditDialog::upload()
{
    CloudDocumentStoreManager::Instance().UploadKakuCommentPlayerInfo();
    CloudDocumentStoreManager::UploadKakuComment(currentKanjiLetter, kakuCommentEntries,
                                                 onPostChanged(true, u"POST_SUCCEEDED"_s), notice(u"POST_FAILED"_s));
}

void KakuCommentEditDialog::OnDeleteButtonClicked()
{
    ask(u"COMMENT_DELETE_CONFIRM"_s, [this] { deletePost(); });
}

void KakuCommentEditDialog::deletePost()
{
    // Only the uploaded post is deleted; the local comments stay as they are.
    CloudDocumentStoreManager::DeleteUploadedKakuComment(
        currentKanjiLetter, onPostChanged(false, u"DELETE_SUCCEEDED"_s), notice(u"DELETE_FAILED"_s));
}

Handler KakuCommentEditDialog::onPostChanged(bool exists, const QString& messageKey)
{
    return [self = QPointer(this), kanji = currentKanjiLetter, exists, tell = notice(messageKey)] {
        if (self && kanji == self->currentKanjiLetter) {
            // A check begun before the upload or deletion could still answer with the old state,
            // so its number is made stale.
            ++self->latestExistenceTest;
            self->Set(self->doesMyPastPostExist, exists);
        }
        // Told even if the dialog now shows another kanji; only the flag is left alone then.
        tell();
    };
}

Handler KakuCommentEditDialog::notice(const QString& messageKey)
{
    // The text is looked up when the handler runs. If the dialog has been destroyed by then, no
    // message appears.
    return [self = QPointer(this), messageKey] {
        if (self)
            ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(UiText(messageKey));
    };
}
