/*
 * Groups the grade's kanji by weak score, gathers candidates from the worst score down, then
 * shuffles in the library's kanji and takes one course's worth.
 */
#include "menus/courses/WeakLetters.h"

#include "core/ParamTable.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/LetterUtils.h"
#include "core/settings/SettingManager.h"
#include "engine/Random.h"

QStringList PickWeakLetters(Grade grade)
{
    constexpr int WORST_SCORE = 3;
    constexpr int WANTED = ParamTable::NumLettersInWeakLetterCourse;
    const SettingManager& settings = SettingManager::Instance();

    QHash<int, QStringList> byScore;
    for (const QChar kanji : KanjiGradeManager::Instance().GetAllLettersInGrade(grade))
        byScore[settings.GetKanjiWeakScore(kanji, false)].append(kanji);

    QStringList candidates;
    // Scores 3, 2 and 1 join as whole groups until there are enough; a score of 0 never counts.
    for (int score = WORST_SCORE; score > 0 && candidates.size() < WANTED; --score)
        candidates += byScore.value(score);
    if (candidates.size() < WANTED)
        return {};

    // Added after the size check, so library kanji alone never make a course, and first always has
    // enough to take.
    candidates += LetterUtils::SplitLetters(settings.GetMyLibraryKanjiLetters(grade));
    Random::Instance().Shuffle(candidates);
    return candidates.first(WANTED);
}
