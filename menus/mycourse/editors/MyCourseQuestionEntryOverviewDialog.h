/// The editor of a course of own sentences: the list of its questions, each of which opens in the sentence editor.
#pragma once

#include "menus/mycourse/editors/MyCourseEditor.h"

class MyCourseQuestionEntryEditDialog;

class MyCourseQuestionEntryOverviewDialog : public MyCourseEditor, public Service<MyCourseQuestionEntryOverviewDialog> {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyCourseQuestionEntryOverviewDialogLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList Sentences READ Sentences NOTIFY questionsChanged)
    Q_PROPERTY(bool CanAdd READ CanAdd NOTIFY changed)

public:
    MyCourseQuestionEntryOverviewDialog();

    // A question's id is its place in the course, from 1. The id after the last stands for a new question.
    Q_INVOKABLE void OpenQuestionEntryEditDialog(int id);
    int GetMaxMyCourseQuestionEntryId() const { return static_cast<int>(draft.MyQuestionEntries.size()); }
    void SetQuestion(int id, const QString& markup);
    void SwapMyCourseQuestionEntryId(int id1, int id2);
    void DeleteMyCourseQuestionEntry(int id);

    QStringList Sentences() const;
    bool CanAdd() const { return GetMaxMyCourseQuestionEntryId() < ParamTable::NumMaxMyQuestionEntries; }
    QString Note() const override;

signals:
    void questionsChanged();
    /// The list should show this place.
    void questionTouched(int id);

private:
    void announce(int touchedId);

    MyCourseQuestionEntryEditDialog* sentenceEditor;
};
