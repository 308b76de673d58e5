/// Takes the reading of the selected kanji, in kana.
#pragma once

#include "ui/dialogs/Dialog.h"

// Setup must run before the dialog is used: it sets the kanji, whose number limits the reading's
// length, the reading to start from, and the handler that OK runs with the checked text before
// closing.
class MyCourseQuestionEntryYomiEditDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseQuestionEntryYomiEditDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString Kanji MEMBER kanjiLetters NOTIFY changed)
    Q_PROPERTY(QString Yomi MEMBER checkedInputYomi NOTIFY changed)

public:
    using YomiHandler = std::function<void(const QString&)>;
    using Dialog::Dialog;

    void Setup(const QString& kanji, const QString& yomi, YomiHandler onSubmitted);
    Q_INVOKABLE void OnTextSubmitted(const QString& text);
    Q_INVOKABLE void OnOkClicked();

private:
    QString kanjiLetters;
    QString checkedInputYomi;
    YomiHandler onYomiSubmitted;
};
