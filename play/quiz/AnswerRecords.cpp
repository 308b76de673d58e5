/*
 * Turns the answer flags of each question into a percentage score and into coins for trainings and
 * battles, in whole numbers that are rounded down.
 */
#include "play/quiz/AnswerRecords.h"

#include "core/ParamTable.h"

namespace {

int maxBattleCoins(BattleRecord::Result result)
{
    if (result == BattleRecord::Result::WON)
        return ParamTable::NUM_MAX_COIN_FOR_WON_BATTLE;
    return result == BattleRecord::Result::TIED ? ParamTable::NUM_MAX_COIN_FOR_TIED_BATTLE
                                                : ParamTable::NUM_MAX_COIN_FOR_LOST_BATTLE;
}

} // namespace

int AnswerRecords::GetScore(int numQuestions) const
{
    int correct = 0;
    for (int questionNo = 1; questionNo <= numQuestions; ++questionNo)
        correct += IsCorrect(questionNo) ? 1 : 0;
    const int score = numQuestions > 0 ? 100 * correct / numQuestions : 0;
    // The division drops the fraction, so 2 right of 3 give 66. A 99 is lifted to full marks,
    // which takes at least 100 questions: 199 right of 200 give 99 and so 100.
    return score >= 99 ? 100 : score;
}

int AnswerRecords::GetTrainingCoins(int score, bool isYomiMode)
{
    const int most =
        isYomiMode ? ParamTable::NUM_MAX_COIN_FOR_READING_TRAINING : ParamTable::NUM_MAX_COIN_FOR_WRITING_TRAINING;
    return score * most / 100;
}

int AnswerRecords::GetBattleCoins(BattleRecord::Result result) const
{
    // Battles are paid by the letter: one failed letter costs its own share, while in GetScore it
    // fails the whole question.
    qsizetype letters = 0;
    qsizetype correct = 0;
    for (const QList<bool>& question : flags) {
        letters += question.size();
        correct += question.count(true);
    }
    const qsizetype most = flags.size() * maxBattleCoins(result) / ParamTable::NumOnlineBattleQuestions;
    // Multiplying first keeps the fraction until the end: with 10 coins at most and 3 of 4 letters
    // right, 30 / 4 pays 7.
    return letters > 0 ? static_cast<int>(most * correct / letters) : 0;
}
