/*
 * Orders a course's kanji or sentences so that the favoured ones lead, and cuts the sentences to
 * one play. Both public functions hand a list and a way to read an item's progress to one shared
 * sort, which works on its own copy and leaves the course unchanged.
 */
#include "core/questions/MyCoursePicker.h"

#include "core/settings/SettingManager.h"
#include "engine/Random.h"

#include <algorithm>

namespace MyCoursePicker {
namespace {

struct Progress {
    bool IsNew;
    bool IsWeak;
};

bool isFavoured(MyCoursePosePriority priority, Progress progress)
{
    switch (priority) {
    case MyCoursePosePriority::New: return progress.IsNew;
    case MyCoursePosePriority::Weak: return progress.IsWeak;
    case MyCoursePosePriority::NewOrWeak: return progress.IsNew || progress.IsWeak;
    default: return false;
    }
}

template <typename List, typename ProgressOf>
List sortByPriority(List items, const MyCourseParam& course, ProgressOf progressOf)
{
    // Must come before the partition: it mixes the items within both halves, whereas a later
    // shuffle would scatter the favoured ones.
    if (course.PoseOrder == MyCoursePoseOrder::Random)
        Random::Instance().Shuffle(items);
    // Stability keeps the course's order, or the shuffled one, within both halves. A priority that
    // favours nothing leaves the list as it is.
    std::ranges::stable_partition(items,
                                  [&](const auto& item) { return isFavoured(course.PosePriority, progressOf(item)); });
    return items;
}

} // namespace

QStringList SortLettersByPriority(const MyCourseParam& course)
{
    return sortByPriority(course.KanjiSelections, course, [](const QString& kanji) {
        SettingManager& settings = SettingManager::Instance();
        return Progress{.IsNew = !settings.IsKanjiWeakScoreSet(kanji, false),
                        .IsWeak = settings.GetKanjiWeakScore(kanji, false) > 0};
    });
}

QList<QuestionEntry> PickEntries(const MyCourseParam& course)
{
    const auto sorted = sortByPriority(course.MyQuestionEntries, course, [](const MyQuestionEntry& entry) {
        return Progress{.IsNew = entry.QuestionPosedCount == 0, .IsWeak = entry.WeakCount > 0};
    });
    // An imported course may hold any numbers.
    const qsizetype start = std::max(1, course.StartNo) - 1;
    // With 5 sentences, start number 4 and 3 questions, the indexes are 3, 4 and 0. The cap at the
    // list size keeps an entry from being picked twice, and for an empty list the loop never
    // reaches the remainder by zero.
    const qsizetype count = std::min<qsizetype>(sorted.size(), std::max(1, course.NumQuestions));

    QList<QuestionEntry> picked;
    for (qsizetype i = 0; i < count; ++i)
        picked << sorted[(start + i) % sorted.size()];
    return picked;
}

} // namespace MyCoursePicker
