/// One card of the carousel: a player's shared comments, to be replayed and voted on, or a kanji to jump to.
/// It outlives its view, so scrolling away and back loses nothing.
#pragma once

#include "core/comments/KakuCommentEntry.h"
#include "ui/cards/KanjiSquare.h"

class NegativeVoteReasonSelectDialog;

// The constructor decides the kind of card for good. One made from an entry has a `reasonPicker`
// and a filled `post`; one made from a kanji has neither, so its player fields and votes keep
// their defaults.
class HorizontalKanjiCard : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(HorizontalKanjiCardLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(KanjiSquare* Square MEMBER square CONSTANT)
    Q_PROPERTY(bool IsPost READ IsPost CONSTANT)
    Q_PROPERTY(QString PlayerName READ PlayerName CONSTANT)
    Q_PROPERTY(QString AvatarParts READ AvatarParts CONSTANT)
    Q_PROPERTY(QString AvatarColors READ AvatarColors CONSTANT)
    Q_PROPERTY(bool CanVote READ CanVote CONSTANT)
    Q_PROPERTY(bool CanJump MEMBER canJump CONSTANT)
    Q_PROPERTY(bool IsPositiveVoted READ IsPositiveVoted NOTIFY changed)
    Q_PROPERTY(bool IsNegativeVoted READ IsNegativeVoted NOTIFY changed)
    Q_PROPERTY(bool isCentered MEMBER isCentered NOTIFY changed)

public:
    // `reasonPicker` is not owned and must outlive the card.
    HorizontalKanjiCard(QObject* parent, KakuCommentCardEntry entry, NegativeVoteReasonSelectDialog& reasonPicker);
    // `canJump` is false for the kanji that is already on the card below.
    HorizontalKanjiCard(QObject* parent, const QString& kanji, bool canJump);

    bool IsPost() const { return reasonPicker != nullptr; }
    QString PlayerName() const { return post.PlayerName; }
    QString AvatarParts() const { return post.AvatarParts; }
    QString AvatarColors() const { return post.AvatarColors; }
    bool CanVote() const;
    // The votes change while the card lives, so their properties have NOTIFY, where the player's
    // fields are CONSTANT.
    bool IsPositiveVoted() const { return post.IsPositiveVotedByMe; }
    bool IsNegativeVoted() const { return post.IsNegativeVotedByMe; }
    bool HasOncePlayedStrokeAnimation() const { return hasOncePlayed; }

    // May be called in every frame: it does nothing while a replay runs or the reason dialog is
    // open. A call after the replay has ended plays it again.
    Q_INVOKABLE void PlayStrokeAnimationWhenReady();
    Q_INVOKABLE void StopStrokeAnimation() { square->ShowAtRest(); }
    /// An up-vote also keeps the comments as a favourite.
    Q_INVOKABLE void OnPositiveVoteCheckBoxClicked();
    Q_INVOKABLE void OnNegativeVoteCheckBoxClicked();
    Q_INVOKABLE void OnJumpButtonClicked() { emit jumpRequested(square->Kanji()); }

signals:
    void tapped();
    // The dialog keeps the kanji and closes; the card itself changes nothing.
    void jumpRequested(const QString& kanji);

private:
    void voteNegative(const QString& reason);

    KanjiSquare* square = new KanjiSquare(this);
    KakuCommentCardEntry post;
    // Null marks a card to jump to, see `IsPost`.
    NegativeVoteReasonSelectDialog* reasonPicker = nullptr;
    bool canJump = false;
    bool isCentered = false;
    bool hasOncePlayed = false;
};
