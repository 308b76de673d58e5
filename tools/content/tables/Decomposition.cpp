/*
 * Flattens the nested groups of a drawing into parts by walking down to the first letters or
 * childless groups, rejoining split components on the way and gathering leftover strokes into one
 * unnamed part. Chunks are built from these parts by dividing large ones and merging lone strokes,
 * while the radical is found by a separate walk over the whole tree. Kaku lists stay sorted and
 * free of duplicates wherever pieces are joined.
 */
#include "tools/content/tables/Decomposition.h"

#include <algorithm>

namespace content {
namespace {

constexpr std::size_t MAX_KAKUS_NEVER_DIVIDED = 3;
constexpr std::size_t MAX_INTERLOCKED_KAKUS = 9;
constexpr std::size_t MAX_KAKUS_IN_CHUNK = 8;

/// Components outside Unicode carry a catalogue number, such as "CDP-8BB8".
bool isLetter(const KanjiVgGroup& group)
{
    return !group.Element.isEmpty() && group.Element.size() <= 2;
}

void addKakus(Kakus& kakus, const Kakus& more)
{
    kakus.insert(kakus.end(), more.begin(), more.end());
    std::ranges::sort(kakus);
    kakus.erase(std::ranges::unique(kakus).begin(), kakus.end());
}

void join(KanjiVgGroup& whole, const KanjiVgGroup& piece)
{
    addKakus(whole.Kakus, piece.Kakus);
    whole.Children.insert(whole.Children.end(), piece.Children.begin(), piece.Children.end());
    // Clearing the part number marks the component as whole, so PartsOf keeps it; a third piece
    // still joins, as only the child's own number is tested.
    whole.Part = 0;
}

void collectParts(const KanjiVgGroup& group, std::vector<KanjiVgGroup>& parts)
{
    for (const KanjiVgGroup& child : group.Children) {
        const auto isSameComponent = [&](const KanjiVgGroup& part) {
            return child.Part > 1 && part.Element == child.Element && part.Number == child.Number;
        };
        // Searched from the end, so that a piece joins the nearest earlier component of the same
        // element and number.
        const auto earlier = std::find_if(parts.rbegin(), parts.rend(), isSameComponent);
        if (!isLetter(child) && !child.Children.empty())
            collectParts(child, parts);
        else if (earlier != parts.rend())
            join(*earlier, child);
        else if (!child.Kakus.empty())
            parts.push_back(child);
    }
}

void collectRadical(const KanjiVgGroup& group, const QString& tradition, KanjiVgGroup& radical)
{
    // The first marked group wins; after that only later pieces of it add kaku, and only if it was
    // itself a numbered piece.
    if (group.Radical == tradition && radical.Kakus.empty())
        radical = group;
    else if (group.Element == radical.Element && group.Number == radical.Number && group.Part > 1 && radical.Part > 0)
        addKakus(radical.Kakus, group.Kakus);
    for (const KanjiVgGroup& child : group.Children)
        collectRadical(child, tradition, radical);
}

} // namespace

std::vector<KanjiVgGroup> PartsOf(const KanjiVgGroup& group)
{
    std::vector<KanjiVgGroup> parts;
    collectParts(group, parts);
    // A fragment whose other strokes lie inside another part is not the letter that it is labelled as.
    std::erase_if(parts, [](const KanjiVgGroup& part) { return part.Part > 0; });

    // Kaku 1 to 8 with parts 1-3 and 4-6 leave 7 and 8 as one part.
    KanjiVgGroup rest;
    rest.Kakus = group.Kakus;
    for (KanjiVgGroup& part : parts) {
        std::erase_if(rest.Kakus, [&](int kaku) { return std::ranges::count(part.Kakus, kaku) > 0; });
        if (!isLetter(part))
            part.Element.clear();
    }
    // A lone part that covers everything is only a wrapper, so the parts within it count.
    if (parts.size() == 1 && rest.Kakus.empty())
        return PartsOf(parts.front());
    if (!parts.empty() && !rest.Kakus.empty())
        parts.push_back(rest);
    std::ranges::sort(parts, {}, &KanjiVgGroup::Kakus);
    return parts;
}

std::vector<Kakus> ChunksOf(const KanjiVgGroup& group)
{
    const std::vector<KanjiVgGroup> parts = PartsOf(group);
    // Parts without a position overlap or interlock, as in 来 or 重. The box of 国 often has none either.
    const bool standApart = std::ranges::any_of(
        group.Children, [](const KanjiVgGroup& child) { return !child.Position.isEmpty() || child.Element == u"囗"; });
    if (parts.empty() || group.Kakus.size() <= (standApart ? MAX_KAKUS_NEVER_DIVIDED : MAX_INTERLOCKED_KAKUS))
        return {group.Kakus};

    std::vector<Kakus> chunks;
    for (const KanjiVgGroup& part : parts) {
        for (const Kakus& chunk :
             part.Kakus.size() > MAX_KAKUS_IN_CHUNK ? ChunksOf(part) : std::vector<Kakus>{part.Kakus}) {
            // Lone kaku join a neighbour: parts of 1, 3, 1 and 4 kaku become chunks of 5 and 4.
            if (!chunks.empty() && (chunk.size() == 1 || chunks.back().size() == 1))
                addKakus(chunks.back(), chunk);
            else
                chunks.push_back(chunk);
        }
    }
    return chunks;
}

KanjiVgGroup RadicalOf(const KanjiVgGroup& letter)
{
    KanjiVgGroup radical;
    for (const char* tradition : {"general", "tradit", "nelson", "jis"}) {
        if (radical.Kakus.empty())
            collectRadical(letter, QLatin1StringView(tradition), radical);
    }
    return radical;
}

} // namespace content
