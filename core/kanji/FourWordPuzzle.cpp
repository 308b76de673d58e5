/*
 * Builds the markup of a cross puzzle and reads its four words back out. The tag in the centre
 * blank records the layout, so the markup alone is enough for ReadWords. Both functions depend on
 * the same group order: top, left, centre, right, bottom.
 */
#include "core/kanji/FourWordPuzzle.h"

#include "core/questions/Markup.h"
#include "engine/Random.h"
#include "engine/Text.h"

#include <algorithm>

namespace FourWordPuzzle {

std::optional<PuzzleLayout> FindLayout(QStringView text)
{
    // If several tags occur, the order of LAYOUTS decides, not their place in the text.
    const auto layout =
        std::ranges::find_if(LAYOUTS, [&](const PuzzleLayout& each) { return text.contains(each.Tag); });
    return layout == LAYOUTS.end() ? std::nullopt : std::optional(*layout);
}

std::optional<QString> Compose(const QString& centre, QStringList followers, QStringList leaders)
{
    QList<PuzzleLayout> layouts(LAYOUTS.begin(), LAYOUTS.end());
    // Keeps the layouts that the lists can fill, so takeLast below never meets an empty list.
    // Three followers and one leader leave just PRE3_POST1.
    layouts.removeIf([&](const PuzzleLayout& layout) {
        return std::ranges::count(layout.BeginsWithCentre, true) > followers.size() ||
               std::ranges::count(layout.BeginsWithCentre, false) > leaders.size();
    });
    if (layouts.isEmpty())
        return std::nullopt;

    Random& random = Random::Instance();
    const PuzzleLayout layout = random.Pick(layouts);
    // The lists are the function's own copies, so shuffling and taking from them leaves the
    // caller's unchanged. Taking removes the entry, so it is not used for a second arm.
    random.Shuffle(followers);
    random.Shuffle(leaders);
    QStringList arms;
    for (const bool beginsWithCentre : layout.BeginsWithCentre)
        arms << Markup::Write(Markup::Kind::Shown, (beginsWithCentre ? followers : leaders).takeLast(), {});

    // The blanks put the cross in the middle of a plate that is eleven cells wide.
    const QStringList lines{u"     "_s + arms[0],
                            u"    "_s + arms[1] + Markup::Write(Markup::Kind::Blank, centre, layout.Tag) + arms[2],
                            u"     "_s + arms[3]};
    return lines.join(Markup::NEW_LINE_TAG);
}

std::optional<QStringList> ReadWords(QStringView markup)
{
    constexpr std::size_t CENTRE = 2;
    constexpr std::array<std::size_t, 4> ARMS{0, 1, 3, 4};

    const std::optional<PuzzleLayout> layout = FindLayout(markup);
    const std::vector<Markup::Group> groups = Markup::Parse(markup).Groups;
    // The last arm is group 4, so at least five groups are needed before any is indexed.
    if (!layout || groups.size() <= ARMS.back())
        return std::nullopt;

    const QString centre = groups[CENTRE].Kanji.toString();
    QStringList words;
    for (std::size_t i = 0; i < ARMS.size(); ++i) {
        const QString outer = groups[ARMS[i]].Kanji.toString();
        // With "<ar22>" the top and left words are outer + centre, and the right and bottom words
        // are centre + outer.
        words << (layout->BeginsWithCentre[i] ? centre + outer : outer + centre);
    }
    return words;
}

} // namespace FourWordPuzzle
