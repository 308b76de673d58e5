/// The carousel over a kanji's card: the best comments that players have shared on the kanji, or the kanji that have
/// one of its components.
#pragma once

#include "ui/comments/HorizontalKanjiCardScroller.h"
#include "ui/comments/NegativeVoteReasonSelectDialog.h"

class HorizontalKanjiCardScrollerDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(HorizontalKanjiCardScrollerDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(HorizontalKanjiCardScroller* Scroller MEMBER scroller CONSTANT)
    Q_PROPERTY(Mode CurrentMode MEMBER currentMode NOTIFY changed)
    Q_PROPERTY(Status CurrentStatus MEMBER status NOTIFY changed)

public:
    enum Mode { SharedKakuComment, CommonSubRadical };
    Q_ENUM(Mode)
    enum Status { Loading, Loaded, NoPost, Failed };
    Q_ENUM(Status)

    using Dialog::Dialog;

    void SetupWithSharedComments(const QString& kanji);
    /// `currentKanji` is the one on the card below, to which there is no need to jump.
    void SetupWithCommonSubRadical(const QString& subRadical, const QString& currentKanji);

    void Close() override;
    void OnDialogOpened() override;
    void OnDialogClosed() override;

signals:
    /// `chosenKanji` is empty unless the player jumped to one.
    void closed(const QString& chosenKanji);

private:
    void reset(Mode mode);
    void showPosts(const QString& kanji, const QList<SharedKakuCommentEntry>& posts);

    HorizontalKanjiCardScroller* scroller = new HorizontalKanjiCardScroller(this);
    NegativeVoteReasonSelectDialog* reasonPicker = new NegativeVoteReasonSelectDialog(this);
    Mode currentMode = SharedKakuComment;
    Status status = Loading;
    QString chosenKanji;
};
