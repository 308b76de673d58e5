/// Where one question is written: the typed sentence appears on a plate with its readings, and there the player
/// chooses its blanks. The plate holds the question until OK hands it to the course's editor.
#pragma once

#include "menus/mycourse/sentence/EditableLetterLayoutPlate.h"
#include "menus/mycourse/sentence/MyCourseQuestionEntryYomiEditDialog.h"

class MyCourseQuestionEntryOverviewDialog;

class MyCourseQuestionEntryEditDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseQuestionEntryEditDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(EditableLetterLayoutPlate* Plate MEMBER plate CONSTANT)
    Q_PROPERTY(bool isAutoYomiInputMode MEMBER isAutoYomiInputMode NOTIFY changed)
    Q_PROPERTY(int Number MEMBER id NOTIFY changed)
    Q_PROPERTY(bool IsNew MEMBER isNewlyCreating NOTIFY changed)
    Q_PROPERTY(bool CanMoveEarlier READ CanMoveEarlier NOTIFY changed)
    Q_PROPERTY(bool CanMoveLater READ CanMoveLater NOTIFY changed)

public:
    explicit MyCourseQuestionEntryEditDialog(MyCourseQuestionEntryOverviewDialog& courseEditor);

    /// `markup` is empty for a new question.
    void Setup(int questionId, const QString& markup);

    Q_INVOKABLE void OnQuestionTextSubmitted(const QString& text);
    Q_INVOKABLE void OpenYomiEditDialog();
    /// A move takes effect in the course's draft at once.
    Q_INVOKABLE void OnIncrementButtonClicked();
    Q_INVOKABLE void OnDecrementButtonClicked();
    Q_INVOKABLE void OnDeleteClicked();
    Q_INVOKABLE void SubmitMyQuestionEntry();
    void OnBackStep(bool isForced) override;

    bool CanMoveEarlier() const { return !isNewlyCreating && id > 1; }
    bool CanMoveLater() const;

private:
    void moveTo(int newId);

    MyCourseQuestionEntryOverviewDialog& overViewDialog;
    EditableLetterLayoutPlate* plate = new EditableLetterLayoutPlate(this);
    MyCourseQuestionEntryYomiEditDialog* yomiEditDialog = new MyCourseQuestionEntryYomiEditDialog(this);
    /// Blanks are set again in a tap, so only a change to the sentence or its readings is asked about on leaving.
    QString initialSentence;
    int id = 0;
    bool isNewlyCreating = false;
    bool isAutoYomiInputMode = true;
};
