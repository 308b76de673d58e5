/*
 * Shows a kanji and, for a post, replays its strokes with the player's comments and sends votes on
 * it to the cloud. The vote flags in `post` change at once, without waiting for the cloud. An
 * up-vote is a plain toggle, while a down-vote first goes to the reason dialog and is marked in
 * `voteNegative`.
 */
#include "ui/comments/HorizontalKanjiCard.h"

#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/CloudDocumentStoreManager.h"
#include "core/comments/KakuCommentManager.h"
#include "core/settings/SettingManager.h"
#include "ui/comments/NegativeVoteReasonSelectDialog.h"

HorizontalKanjiCard::HorizontalKanjiCard(QObject* parent, KakuCommentCardEntry entry,
                                         NegativeVoteReasonSelectDialog& reasonPicker)
    : SceneObject(parent), post(std::move(entry)), reasonPicker(&reasonPicker)
{
    square->Setup(post.KanjiLetter);
}

HorizontalKanjiCard::HorizontalKanjiCard(QObject* parent, const QString& kanji, bool canJump)
    : SceneObject(parent), canJump(canJump)
{
    square->Setup(kanji);
}

bool HorizontalKanjiCard::CanVote() const
{
    return IsPost() && post.Uid != CloudAuthManager::Instance().GetUid();
}

void HorizontalKanjiCard::PlayStrokeAnimationWhenReady()
{
    // `IsPost` has to be tested first: a card to jump to has no `reasonPicker` to ask.
    if (!IsPost() || reasonPicker->IsOpen || square->IsReplaying())
        return;
    // Stays set even if the replay is stopped, so auto-play does not start it again.
    hasOncePlayed = true;
    // Comments and pen belong to this model, so they are set between `ShowModel` and
    // `ReplayModel`. `Replay` would make a new model without them.
    LetterDisplay& display = square->ShowModel();
    display.SetKakuCommentEntries(KakuCommentManager::DeserializeKakuCommentEntries(post.KakuComments));
    display.SetStrokeOrderPen(post.PenType);
    square->ReplayModel();
}

void HorizontalKanjiCard::OnPositiveVoteCheckBoxClicked()
{
    const DownloadedKakuCommentEntry favourite{post.Uid,
                                               KakuCommentManager::DeserializeKakuCommentEntries(post.KakuComments)};
    // Toggled before the test, which therefore sees the new state: from false to true means upload
    // and keep.
    Set(post.IsPositiveVotedByMe, !post.IsPositiveVotedByMe);
    if (post.IsPositiveVotedByMe) {
        CloudDocumentStoreManager::UploadPositiveVote(post.KanjiLetter, post.Uid);
        SettingManager::Instance().AddDownloadedKakuCommentEntryToList(post.KanjiLetter, favourite);
    } else {
        CloudDocumentStoreManager::DeletePositiveVote(post.KanjiLetter, post.Uid);
        SettingManager::Instance().RemoveDownloadedKakuCommentEntryFromList(post.KanjiLetter, favourite);
    }
}

void HorizontalKanjiCard::OnNegativeVoteCheckBoxClicked()
{
    if (post.IsNegativeVotedByMe) {
        Set(post.IsNegativeVotedByMe, false);
        CloudDocumentStoreManager::DeleteNegativeVote(post.KanjiLetter, post.Uid);
        return;
    }
    StopStrokeAnimation();
    // The picker is shared by the cards, so each click puts in its own handler. The card may be
    // destroyed before the answer comes.
    reasonPicker->OnNegativeVoteFinishedHandler = [self = QPointer(this)](const QString& reason) {
        if (self)
            self->voteNegative(reason);
    };
    reasonPicker->Open();
}

void HorizontalKanjiCard::voteNegative(const QString& reason)
{
    Set(post.IsNegativeVotedByMe, true);
    CloudDocumentStoreManager::UploadNegativeVote(post.KanjiLetter, post.Uid, reason);
}
