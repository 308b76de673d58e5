/*
 * Fills the carousel in one of two ways and reports the chosen kanji when it closes. Shared
 * comments arrive through a callback from the cloud, so `status` stays at `Loading` until then;
 * kanji with a common component are there at once. Both ways begin with `reset`. `Close` stops the
 * timers and drops the callback, and `OnDialogClosed` emits the choice and destroys the cards.
 */
#include "ui/comments/HorizontalKanjiCardScrollerDialog.h"

#include "core/cloud/CloudDocumentStoreManager.h"
#include "core/comments/KakuCommentManager.h"
#include "core/kanji/KanjiGradeManager.h"

namespace {
constexpr float AUTO_PLAY_DELAY = 1;
constexpr float NO_POST_SECONDS = 3;
} // namespace

void HorizontalKanjiCardScrollerDialog::reset(Mode mode)
{
    scroller->Cards->DestroyAll();
    // Otherwise a jump from the last opening would be reported again.
    chosenKanji.clear();
    Set(currentMode, mode);
    Set(status, Loading);
}

void HorizontalKanjiCardScrollerDialog::SetupWithSharedComments(const QString& kanji)
{
    reset(SharedKakuComment);
    CloudDocumentStoreManager& store = CloudDocumentStoreManager::Instance();
    // Set before the request, so that the answer finds it. No `posts` at all means failure; an
    // empty list means that nobody has shared a comment.
    store.OnKakuCommentEntriesAcquired = [self = QPointer(this), kanji](const auto& posts, bool /*isNotIndexed*/) {
        if (self && posts)
            self->showPosts(kanji, *posts);
        else if (self)
            self->Set(self->status, Failed);
    };
    store.GetTopKakuCommentCandidates(kanji);
}

void HorizontalKanjiCardScrollerDialog::showPosts(const QString& kanji, const QList<SharedKakuCommentEntry>& posts)
{
    for (const KakuCommentCardEntry& entry : KakuCommentManager::GetKakuCommentList(kanji, posts))
        scroller->Cards->Add(new HorizontalKanjiCard(scroller, entry, *reasonPicker));
    Set(status, posts.isEmpty() ? NoPost : Loaded);
    if (status == NoPost)
        Invoke(u"Close"_s, NO_POST_SECONDS, [this] { Close(); });
}

void HorizontalKanjiCardScrollerDialog::SetupWithCommonSubRadical(const QString& subRadical,
                                                                  const QString& currentKanji)
{
    reset(CommonSubRadical);
    const QStringList relatives = BushuManager::Instance().GetKanjiWithCommonSubRadical(subRadical);
    for (const QString& kanji : KanjiGradeManager::Instance().SortKanjiListByGradeEntry(relatives)) {
        auto* card = scroller->Cards->Add(new HorizontalKanjiCard(scroller, kanji, kanji != currentKanji));
        connect(card, &HorizontalKanjiCard::jumpRequested, this, [this](const QString& chosen) {
            // Only remembered here: `closed` hands it on once the dialog has closed.
            chosenKanji = chosen;
            Close();
        });
    }
    Set(status, Loaded);
}

void HorizontalKanjiCardScrollerDialog::OnDialogOpened()
{
    // The delay is cancelled by `Close`, so a dialog closed within it does not leave auto-play on
    // for the next opening.
    Invoke(u"enableAutoStrokePlay"_s, AUTO_PLAY_DELAY, [this] { scroller->IsAutoPlayEnabled = true; });
    Dialog::OnDialogOpened();
}

void HorizontalKanjiCardScrollerDialog::Close()
{
    // This also stops the timer that `showPosts` starts when there is no post, which would
    // otherwise close a later opening.
    CancelAllInvokes();
    // An answer that is still on its way is for nobody now.
    CloudDocumentStoreManager::Instance().OnKakuCommentEntriesAcquired = {};
    scroller->IsAutoPlayEnabled = false;
    Dialog::Close();
}

void HorizontalKanjiCardScrollerDialog::OnDialogClosed()
{
    emit closed(chosenKanji);
    Dialog::OnDialogClosed();
    scroller->Cards->DestroyAll();
}
