/// Which letters of a course were answered without failing, by question number, and what that is worth.
#pragma once

#include "core/progress/BattleRecord.h"

#include <QMap>

class AnswerRecords {
public:
    void Record(int questionNo, bool wasCorrect) { flags[questionNo].append(wasCorrect); }
    /// A question with nothing recorded, such as one that was only traced, counts as correct.
    bool IsCorrect(int questionNo) const { return !flags.value(questionNo).contains(false); }

    /// In percent.
    int GetScore(int numQuestions) const;
    static int GetTrainingCoins(int score, bool isYomiMode);
    int GetBattleCoins(BattleRecord::Result result) const;

private:
    QMap<int, QList<bool>> flags;
};
