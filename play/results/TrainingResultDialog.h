/// The marked paper at the end of a training: the score, and every question with its kanji and its mark.
#pragma once

#include "core/records/CourseParam.h"
#include "ui/dialogs/Dialog.h"

class AnswerRecords;

class TrainingResultDialog : public Dialog {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingResultDialogLogic)
    QML_UNCREATABLE("")
    /// Maps with `kanji`, `sentence` (rich text) and `isCorrect`.
    Q_PROPERTY(QVariantList Rows MEMBER rows NOTIFY rowsChanged)
    Q_PROPERTY(int Score READ GetScore NOTIFY changed)
    Q_PROPERTY(bool IsPractice MEMBER isPractice NOTIFY changed)
    Q_PROPERTY(bool IsPerfect READ WasPerfectScore NOTIFY changed)
    Q_PROPERTY(bool HasRanking READ hasRanking NOTIFY changed)

public:
    using Dialog::Dialog;

    /// Also writes the result to the play log.
    void Setup(const CourseParam& course, const QList<QList<QuestionEntry>>& questions, const AnswerRecords& records,
               bool yomiMode);

    /// In percent; 0 for a practice.
    int GetScore() const { return score; }
    /// The share of the questions marked right, in percent, a practice's too: what the result is judged by.
    int GetMarkedScore() const { return markedScore; }
    bool WasPerfectScore() const { return score == 100; }

    Q_INVOKABLE void OnKanjiSelected(const QString& kanji);
    Q_INVOKABLE void OnRankingSelected();

signals:
    void rowsChanged();

private:
    bool hasRanking() const;

    CourseParam courseParam;
    QVariantList rows;
    int score = 0;
    int markedScore = 0;
    bool isPractice = false;
    bool isYomiMode = false;
};
