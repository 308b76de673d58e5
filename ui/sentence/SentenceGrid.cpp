#include "ui/sentence/SentenceGrid.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct LayoutRule {
    int LettersInLine;
    float BracketSize;
};

// In the order of `PlateLayoutType`.
constexpr std::array<LayoutRule, 7> LAYOUT_RULES{
    {{12, 0.9f}, {17, 1.4f}, {15, 0.9f}, {17, 0.9f}, {11, 0.9f}, {7, 1.4f}, {10, 0.9f}}};

constexpr float VIEW_WIDTH_SHARE = 0.91f;
constexpr float VIEW_HEIGHT_SHARE = 0.9f;
constexpr float PLAIN_LETTER_SIZE = 0.9f;
/// The width of a bracket cell, in plain letters.
constexpr float BRACKET_SPACING = 1.2f;
/// The most that a kanji's reading widens its cell, in its sizes.
constexpr float WIDEST_READING = 1.6f;
/// The extra room for the English layout's large readings, in line heights.
constexpr float ENGLISH_LEADING = 0.3f;
/// A line's letters and the readings above them, in letter sizes, so that readings never touch the line above.
constexpr float LETTERS_AND_READINGS = 1.6f;

LayoutRule ruleOf(PlateLayoutType layout)
{
    const auto index = static_cast<std::size_t>(layout);
    return LAYOUT_RULES[index < LAYOUT_RULES.size() ? index : 0];
}

} // namespace

int SentenceGrid::GetNumMaxLettersInLine(PlateLayoutType layout)
{
    return ruleOf(layout).LettersInLine;
}

SentenceGrid::SentenceGrid(const QString& markup, PlateLayoutType layout, int maxLines, int balancedLines,
                           const Markup::Phrasing& phrasing)
    : layoutType(layout), numMaxLines(maxLines)
{
    const int lettersInLine = GetNumMaxLettersInLine(layout);
    Markup::BalancedLines broken;
    if (balancedLines > 0)
        broken = Markup::BalanceLines(markup, lettersInLine, balancedLines, phrasing);
    else
        broken.Lines = Markup::BreakIntoLines(markup, lettersInLine);
    const QStringList& lines = broken.Lines;
    splitsAWord = broken.SplitsAWord;
    isCutShort = lines.size() > maxLines;
    numLines = std::min(static_cast<int>(lines.size()), maxLines);

    qsizetype consumed = 0;
    int textPosition = 0;
    for (int line = 0; line < numLines; ++line) {
        int column = 0;
        const auto add = [&](Markup::Kind kind, QStringView letter, QStringView yomi) {
            textPosition += static_cast<int>(letter.size());
            cells.append({kind, letter.toString(), yomi.toString(), column, line, line * lettersInLine + column + 1,
                          textPosition});
            ++column;
        };
        const auto addPlain = [&](QStringView text) {
            for (qsizetype i = 0; i < text.size();) {
                // A letter outside the basic plane, such as an emoji in a player's own sentence, is one cell.
                const bool isPair = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
                const qsizetype length = isPair ? 2 : 1;
                add(Markup::Kind::Shown, text.sliced(i, length), {});
                i += length;
            }
        };
        const Markup::Sentence sentence = Markup::Parse(lines[line]);
        for (const Markup::Group& group : sentence.Groups) {
            addPlain(group.Before);
            if (!group.Kanji.isEmpty())
                add(group.Type, group.Kanji, group.Yomi);
        }
        addPlain(sentence.Tail);

        consumed += lines[line].size();
        if (QStringView(markup).mid(consumed).startsWith(Markup::NEW_LINE_TAG)) {
            consumed += Markup::NEW_LINE_TAG.size();
            textPosition += static_cast<int>(Markup::NEW_LINE_TAG.size());
        }
    }
}

QList<CellPlace> SentenceGrid::Place(QSizeF region) const
{
    const LayoutRule rule = ruleOf(layoutType);
    const auto columns = static_cast<float>(rule.LettersInLine);
    const float viewWidth = VIEW_WIDTH_SHARE * static_cast<float>(region.width());
    float lineHeight = VIEW_HEIGHT_SHARE * static_cast<float>(region.height()) / static_cast<float>(numMaxLines);
    // An enlarged blank keeps clear of the readings on the line below.
    const bool hasBlank =
        std::ranges::any_of(cells, [](const GridCell& cell) { return cell.Kind == Markup::Kind::Blank; });
    const float lineShare = LETTERS_AND_READINGS + (hasBlank ? (ENLARGED_BLANK - 1) * rule.BracketSize / 2 : 0);
    const float tallest = numLines > 1 ? lineHeight / lineShare : lineHeight;
    const float baseSize = std::min(tallest, viewWidth / columns);
    // However tall the region, a sentence that its width keeps small stays one block, not lines adrift on the plate.
    // The English layout's large readings keep their room.
    if (numLines > 1 && layoutType != PlateLayoutType::ENGLISH)
        lineHeight = std::min(lineHeight, lineShare * baseSize);
    const float top = lineHeight * static_cast<float>(numLines) / 2;

    // A letter stands one of its own sizes from the next, as type is set, and a kanji as far as its reading needs,
    // as a reading is set over its kanji; only a blank, and the English layout's large kanji, always get that wider
    // cell. Kanji side by side that each have a reading stand together as one word: their readings are set together
    // over the run, and only where those do not fit does the run take room, at its ends, never between its kanji.
    // The lines start together, their block in the middle.
    const auto isWide = [&](const GridCell& cell) {
        return cell.Kind == Markup::Kind::Blank || (cell.IsBracket() && layoutType == PlateLayoutType::ENGLISH);
    };
    const auto sizeOf = [&](const GridCell& cell, float cellSize) {
        return cellSize * (cell.IsBracket() ? rule.BracketSize : PLAIN_LETTER_SIZE);
    };
    const auto hasReading = [](const GridCell& cell) {
        return cell.IsBracket() && !cell.Yomi.isEmpty() && cell.Yomi != Markup::PERMANENT_HINT;
    };
    const auto readingOf = [&](const GridCell& cell, float cellSize) {
        return static_cast<float>(cell.Yomi.size()) * READING_LETTER_SHARE * sizeOf(cell, cellSize) / MAX_FILL;
    };
    // The pitch of each of a line's cells, in their order, and the room left before it.
    struct Step {
        float Lead = 0;
        float Pitch = 0;
        float Trail = 0;
    };
    const auto stepsOf = [&](const QList<const GridCell*>& line, float cellSize) {
        QList<Step> steps;
        for (qsizetype i = 0; i < line.size();) {
            const GridCell& cell = *line[i];
            if (isWide(cell) || !hasReading(cell)) {
                steps.append({0, isWide(cell) ? BRACKET_SPACING * cellSize : sizeOf(cell, cellSize), 0});
                ++i;
                continue;
            }
            qsizetype end = i;
            float sizes = 0;
            float readings = 0;
            while (end < line.size() && !isWide(*line[end]) && hasReading(*line[end])) {
                sizes += sizeOf(*line[end], cellSize);
                readings += readingOf(*line[end], cellSize);
                ++end;
            }
            if (end - i == 1) {
                steps.append({0, std::clamp(readings, sizes, WIDEST_READING * sizes), 0});
                ++i;
                continue;
            }
            const float room = std::clamp(readings - sizes, 0.0f, (WIDEST_READING - 1) * sizes);
            for (qsizetype first = i; i < end; ++i)
                steps.append({i == first ? room / 2 : 0, sizeOf(*line[i], cellSize), 0});
            steps.last().Trail = room / 2;
        }
        return steps;
    };
    std::vector<float> cellSizes(static_cast<std::size_t>(numLines));
    QList<QList<const GridCell*>> lines(numLines);
    for (const GridCell& cell : cells) {
        if (cell.Line >= 0 && cell.Line < numLines)
            lines[cell.Line] << &cell;
    }
    float blockWidth = 0;
    for (int line = 0; line < numLines; ++line) {
        const auto brackets = static_cast<float>(
            std::ranges::count_if(cells, [&](const GridCell& cell) { return cell.Line == line && cell.IsBracket(); }));
        const float cellSize = baseSize * columns / (columns + (BRACKET_SPACING - 1) * brackets);
        cellSizes[static_cast<std::size_t>(line)] = cellSize;
        float width = 0;
        for (const Step& step : stepsOf(lines[line], cellSize))
            width += step.Lead + step.Pitch + step.Trail;
        blockWidth = std::max(blockWidth, width);
    }

    QList<CellPlace> places;
    for (int line = 0; line < numLines; ++line) {
        const float cellSize = cellSizes[static_cast<std::size_t>(line)];
        const float offset = layoutType == PlateLayoutType::ENGLISH ? ENGLISH_LEADING * lineHeight : 0;
        if (line == 1)
            lineHeight += offset;
        const float y = offset + top - (static_cast<float>(line) + 0.5f) * lineHeight;

        float left = -blockWidth / 2;
        const QList<Step> steps = stepsOf(lines[line], cellSize);
        for (qsizetype i = 0; i < lines[line].size(); ++i) {
            left += steps[i].Lead;
            places.append({{left + steps[i].Pitch / 2, y}, sizeOf(*lines[line][i], cellSize), steps[i].Pitch});
            left += steps[i].Pitch + steps[i].Trail;
        }
    }
    return places;
}

GridWord SentenceGrid::FindWord(int serialNo, const QString& cuts) const
{
    const auto found = std::ranges::find(cells, serialNo, &GridCell::SerialNo);
    if (found == cells.end())
        return {};

    int previousCut = 0;
    for (const QString& text : cuts.split(u',')) {
        const int cut = text.toInt();
        if (cut > cells.last().TextPosition)
            continue;
        if (cut < found->TextPosition) {
            previousCut = std::max(previousCut, cut);
            continue;
        }
        GridWord word;
        for (const GridCell& cell : cells) {
            if (cell.TextPosition <= previousCut || cell.TextPosition > cut)
                continue;
            if (word.Text.isEmpty())
                word.StartSerialNo = cell.SerialNo;
            word.EndSerialNo = cell.SerialNo;
            word.Text += cell.Letter;
        }
        return word;
    }
    return {};
}
