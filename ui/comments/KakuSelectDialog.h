/// Makes one stroke comment: the player picks strokes that have none yet and types a few words for them.
#pragma once

#include "core/comments/KakuCommentEntry.h"
#include "ui/cards/KanjiSquare.h"
#include "ui/comments/KakuCommentInputField.h"
#include "ui/dialogs/Dialog.h"

class KakuSelectDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(KakuSelectDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(KanjiSquare* Preview MEMBER preview CONSTANT)
    Q_PROPERTY(KakuCommentInputField* Input MEMBER input CONSTANT)
    /// A `KakuState` for every stroke.
    Q_PROPERTY(QList<int> Kakus MEMBER kakus NOTIFY changed)
    Q_PROPERTY(bool HasSelection READ HasSelection NOTIFY changed)

public:
    enum KakuState { Free, Selected, Commented };
    Q_ENUM(KakuState)

    using Dialog::Dialog;

    void Setup(const QString& kanji, const QList<KakuCommentEntry>& existingEntries);
    void Open() override;

    Q_INVOKABLE void OnKakuClicked(int kakuNo);
    Q_INVOKABLE void OnOkClicked();
    bool HasSelection() const { return kakus.contains(Selected); }

signals:
    void entryCreated(const KakuCommentEntry& entry);

private:
    void updateKakuColors();

    KanjiSquare* preview = new KanjiSquare(this);
    KakuCommentInputField* input = new KakuCommentInputField(this);
    QList<int> kakus;
};
