/// Adds a few typed kanji to the library at once.
#pragma once

#include "ui/dialogs/MessageBoxDialog.h"

class AddKanjiToLibraryDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(AddKanjiToLibraryDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Kanji MEMBER checkedInputKanji NOTIFY changed)
    Q_PROPERTY(QString NoteText READ NoteText NOTIFY changed)

public:
    using Dialog::Dialog;

    void Open() override;
    QString NoteText() const;

    /// Keeps the kanji that can be collected, from as many letters as are allowed.
    Q_INVOKABLE void OnTextSubmitted(const QString& text);
    Q_INVOKABLE void AddKanjiToMyLibrary();

signals:
    void added(const QString& firstKanji);

private:
    MessageBoxDialog* messageBox = new MessageBoxDialog(this);
    QString checkedInputKanji;
};
