/// A sentence plate that shows question markup as its author sees it: every kanji with its reading, the blanks
/// marked. Once interaction is enabled, the player selects up to three neighbouring kanji and changes them.
#pragma once

#include "ui/sentence/LetterLayoutPlate.h"

class EditableLetterLayoutPlate : public LetterLayoutPlate {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditableLetterLayoutPlateLogic)
    Q_PROPERTY(QString sentence READ ExtractQuestionString WRITE ShowSentence NOTIFY changed)
    Q_PROPERTY(QString PlainText READ PlainText NOTIFY changed)
    Q_PROPERTY(int NumLines READ GetNumLines NOTIFY changed)
    Q_PROPERTY(bool HasBlank READ IsAnyLetterSetAsQuestionBlank NOTIFY changed)
    Q_PROPERTY(QString SelectedKanji READ SelectedKanji NOTIFY changed)
    Q_PROPERTY(bool IsSelectionBlank READ IsSelectionBlank NOTIFY changed)
    Q_PROPERTY(bool CanToggleBlanks READ CanToggleBlanks NOTIFY changed)

public:
    explicit EditableLetterLayoutPlate(QObject* parent = nullptr);

    /// Frames the kanji of the sentences shown from now on and lets them be tapped.
    void EnableInteraction();
    void ShowSentence(const QString& markup);
    /// The markup of what the plate shows now.
    QString ExtractQuestionString() const;
    /// The same with no letter marked as a blank: the sentence and its readings alone.
    QString ExtractSentenceAndReadings() const;
    /// Without markup, and with real line breaks.
    QString PlainText() const;
    bool IsAnyLetterSetAsQuestionBlank() const;

    void OnLetterClicked(LayoutLetterWithYomigana* clicked);
    Q_INVOKABLE void UnselectAllLetters() { select({}); }
    QString SelectedKanji() const;
    QString SelectedYomi() const;
    bool IsSelectionBlank() const;
    /// Not for a mix of blanks and other kanji.
    bool CanToggleBlanks() const;

    // These change the selected kanji, and end the selection.
    Q_INVOKABLE void ToggleQuestionBlankLetters();
    /// Shares the reading among them. An empty one changes nothing.
    void OnYomiEdited(const QString& combinedYomi);
    Q_INVOKABLE void DeleteYomi() { setYomi(QStringList(selectedLetters.size())); }

private:
    using Letters = QList<LayoutLetterWithYomigana*>;

    void select(const Letters& letters);
    void setYomi(const QStringList& parts);
    QString write(const std::function<QString(const LayoutLetterWithYomigana&)>& writeKanji,
                  const QString& lineBreak) const;

    /// One run of neighbours, in reading order.
    Letters selectedLetters;
    bool isInteractable = false;
};
