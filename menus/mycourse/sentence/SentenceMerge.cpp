#include "menus/mycourse/sentence/SentenceMerge.h"

#include "core/questions/Markup.h"

#include <algorithm>

namespace {

/// More than all the neighbours in a sentence can add up to.
constexpr int MATCH_SCORE = 1000;

/// The letters just before and after a group; empty at the ends of the sentence.
std::pair<QStringView, QStringView> neighbours(const Markup::Sentence& sentence, std::size_t index)
{
    const std::vector<Markup::Group>& groups = sentence.Groups;
    const bool isLast = index + 1 == groups.size();
    const QStringView before = groups[index].Before.right(1);
    const QStringView after = (isLast ? sentence.Tail : groups[index + 1].Before).left(1);
    return {before.isEmpty() && index > 0 ? groups[index - 1].Kanji : before,
            after.isEmpty() && !isLast ? groups[index + 1].Kanji : after};
}

} // namespace

QString MergeSentence(const QString& previous, const QString& retyped)
{
    const Markup::Sentence old = Markup::Parse(previous);
    const Markup::Sentence fresh = Markup::Parse(retyped);
    const std::size_t numOld = old.Groups.size();
    const std::size_t numFresh = fresh.Groups.size();

    // A longest common subsequence: best[i][j] scores the old groups from i on against the fresh ones from j on.
    std::vector best(numOld + 1, std::vector(numFresh + 1, 0));
    const auto ifMatched = [&](std::size_t i, std::size_t j) {
        if (old.Groups[i].Kanji != fresh.Groups[j].Kanji)
            return -1;
        const auto [oldBefore, oldAfter] = neighbours(old, i);
        const auto [before, after] = neighbours(fresh, j);
        return MATCH_SCORE + (oldBefore == before ? 1 : 0) + (oldAfter == after ? 1 : 0) + best[i + 1][j + 1];
    };
    for (std::size_t i = numOld; i-- > 0;) {
        for (std::size_t j = numFresh; j-- > 0;)
            best[i][j] = std::max({ifMatched(i, j), best[i + 1][j], best[i][j + 1]});
    }

    QString merged;
    for (std::size_t i = 0, j = 0; j < numFresh; ++j) {
        while (i < numOld && best[i][j] != ifMatched(i, j) && best[i][j] != best[i][j + 1])
            ++i;
        const bool isMatched = i < numOld && best[i][j] == ifMatched(i, j);
        merged.append(fresh.Groups[j].Before).append(isMatched ? old.Groups[i++].Whole : fresh.Groups[j].Whole);
    }
    return merged.append(fresh.Tail);
}
