/// A grid of one grade's kanji, of which the player ticks up to five. Read the choice in the closed handler.
#pragma once

#include "core/ParamTable.h"
#include "ui/dialogs/Dialog.h"

class KanjiSelectDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(KanjiSelectDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString GradeKey READ GradeKey NOTIFY gradeChanged)
    Q_PROPERTY(QStringList Letters READ Letters NOTIFY gradeChanged)
    Q_PROPERTY(QString SelectedKanji READ GetSelectedKanji NOTIFY changed)
    Q_PROPERTY(bool IsMoreKanjiSelectable READ IsMoreKanjiSelectable NOTIFY changed)

public:
    using Dialog::Dialog;

    void Setup(Grade shownGrade, const QString& alreadyInputLetters);
    /// Goes round the grades in use.
    Q_INVOKABLE void StepGrade(int steps);
    Q_INVOKABLE void Toggle(const QString& kanji);
    /// Cancelling brings back the letters given to Setup.
    void OnBackStep(bool isForced) override;

    Grade GetGrade() const { return grade; }
    QString GradeKey() const { return ParamTable::GradeToKey(grade); }
    QStringList Letters() const;
    QString GetSelectedKanji() const { return selectedKanji; }
    bool IsMoreKanjiSelectable() const { return selectedKanji.size() < ParamTable::NumLettersInNormalCourse; }

signals:
    void gradeChanged();

private:
    Grade grade = ParamTable::GetLowmostGrade();
    QString selectedKanji;
    QString selectedKanjiBackup;
};
