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
/// A line's letters and the readings above them, in letter sizes, so that readings never touch the line above: the
/// letters' row keeps only a little air under them, so that the height the readings take is theirs, not the gaps'.
constexpr float LETTERS_AND_READINGS = 1.52f;
/// Of that, the row of readings, which a line without readings does without.
constexpr float READING_ROW = 0.55f;
constexpr float LETTERS_ROW = LETTERS_AND_READINGS - READING_ROW;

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

int SentenceGrid::LettersToFit(const QString& markup, PlateLayoutType layout, int numLines)
{
    int letters = GetNumMaxLettersInLine(layout);
    // No line holds more letters than the markup has.
    for (const int most = std::max(letters, static_cast<int>(markup.size()));
         letters < most && Markup::BreakIntoLines(markup, letters).size() > numLines;)
        ++letters;
    return letters;
}

SentenceGrid::SentenceGrid(const QString& markup, PlateLayoutType layout, int maxLines, int balancedLines,
                           const Markup::Phrasing& phrasing, int lettersInLine)
    : layoutType(layout), numMaxLines(maxLines)
{
    lettersInLine = std::max(lettersInLine, GetNumMaxLettersInLine(layout));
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

bool GridCell::LendsRoomToReadings() const
{
    if (Kind != Markup::Kind::Shown || Letter.size() != 1)
        return false;
    const char16_t c = Letter[0].unicode();
    const auto within = [c](char16_t from, char16_t to) { return from <= c && c <= to; };
    // Kana, the prolonged sound mark and the middle dot among them, and the punctuation of Japanese text; not the
    // iteration mark or the closing mark, which stand for kanji.
    return within(u'\u3041', u'\u309F') || within(u'\u30A0', u'\u30FF') || within(u'\uFF66', u'\uFF9F') ||
           within(u'\u3001', u'\u3004') || within(u'\u3008', u'\u3011') || within(u'\u3014', u'\u301F') ||
           within(u'\uFF01', u'\uFF0F') || within(u'\uFF1A', u'\uFF20') || within(u'\uFF3B', u'\uFF40') ||
           within(u'\uFF5B', u'\uFF65');
}

float SentenceGrid::OverhangRoom(float pitch, float size, bool isShared, float otherNeed)
{
    const float oneLetter = READING_LETTER_SHARE * size;
    const float free = pitch - READING_CLEARANCE * size;
    return std::max(0.0f, std::min(oneLetter, isShared ? std::max(free / 2, free - std::max(0.0f, otherNeed)) : pitch));
}

float SentenceGrid::MarginRoom(float pitch, float size, float reading)
{
    const float clearance = READING_CLEARANCE * size;
    const float free = (pitch - reading) / 2;
    return std::max(-clearance / 2, std::min((pitch - size) / 2, free - clearance));
}

float SentenceGrid::WordOverrun(qsizetype from, qsizetype step, const std::function<bool(qsizetype)>& hasReading,
                                const std::function<bool(qsizetype)>& joins,
                                const std::function<float(qsizetype)>& overrunOf)
{
    float overrun = 0;
    for (qsizetype i = from; hasReading(i); i += step) {
        overrun += overrunOf(i);
        if (!joins(i) || !joins(i + step))
            break;
    }
    return overrun;
}

float SentenceGrid::LinesTall() const
{
    std::vector<bool> reads(static_cast<std::size_t>(numLines), false);
    for (const GridCell& cell : cells) {
        if (cell.Line >= 0 && cell.Line < numLines && cell.HasReading())
            reads[static_cast<std::size_t>(cell.Line)] = true;
    }
    float tall = 0;
    for (const bool hasReadings : reads)
        tall += (LETTERS_ROW + (hasReadings ? READING_ROW : 0)) / LETTERS_AND_READINGS;
    return tall;
}

QList<CellPlace> SentenceGrid::Place(QSizeF region, bool readingsAsked) const
{
    if (numLines == 0)
        return {};
    const LayoutRule rule = ruleOf(layoutType);
    const bool isEnglish = layoutType == PlateLayoutType::ENGLISH;
    const auto columns = static_cast<float>(rule.LettersInLine);
    const float viewWidth = VIEW_WIDTH_SHARE * static_cast<float>(region.width());
    float lineHeight = VIEW_HEIGHT_SHARE * static_cast<float>(region.height()) / static_cast<float>(numMaxLines);
    // An enlarged blank keeps clear of the readings on the line below.
    const auto isBlank = [](const GridCell& cell) { return cell.Kind == Markup::Kind::Blank; };
    const bool hasBlank = std::ranges::any_of(cells, isBlank);
    const float blankGrowth = (ENLARGED_BLANK - 1) * rule.BracketSize / 2;
    const float lineShare = LETTERS_AND_READINGS + (hasBlank ? blankGrowth : 0);
    const float tallest = numLines > 1 ? lineHeight / lineShare : lineHeight;
    const float baseSize = std::min(tallest, viewWidth / columns);
    // However tall the region, a sentence that its width keeps small stays one block, not lines adrift on the plate.
    // The English layout's large readings keep their room.
    if (numLines > 1 && !isEnglish)
        lineHeight = std::min(lineHeight, lineShare * baseSize);

    // A letter stands one of its own sizes from the next, as type is set; only a blank to be written, and the English
    // layout's large kanji, get a wider cell. Kanji side by side that each have a reading stand together as one word,
    // their readings set together over it. A reading wider than its word reaches over the kana beside it, as ruby
    // does, one reading letter at most and never so far as to meet the reading on the kana's other side; it reaches
    // over no kanji, blank or space, nor past the line's head, though over the air that a blank keeps beside its box.
    // Only what cannot reach over its neighbours widens the word, shared between its kanji and its ends as ruby
    // typesetting does, so that no single gap opens in the text around it. The lines start together, their block in the
    // middle. A reading question's blanks show their kanji, as a word of the sentence.
    const auto isWide = [&](const GridCell& cell) {
        return (isBlank(cell) && !readingsAsked) || (cell.IsBracket() && isEnglish);
    };
    const auto sizeOf = [&](const GridCell& cell, float cellSize) {
        return cellSize * (cell.IsBracket() ? rule.BracketSize : PLAIN_LETTER_SIZE);
    };
    const auto pitchOf = [&](const GridCell& cell, float cellSize) {
        return isWide(cell) ? BRACKET_SPACING * cellSize : sizeOf(cell, cellSize);
    };
    // The readings that take room: a reading question hides its blanks' readings under one slot a line.
    const auto hasReading = [&](const GridCell& cell) {
        return cell.HasReading() && !(readingsAsked && isBlank(cell));
    };
    const auto readingOf = [&](const GridCell& cell, float cellSize) {
        return static_cast<float>(cell.ReadingLength()) * READING_LETTER_SHARE * sizeOf(cell, cellSize) / MAX_FILL;
    };
    // The pitch of each of a line's cells, in their order, and the room left before and after it.
    struct Step {
        float Lead = 0;
        float Pitch = 0;
        float Trail = 0;
    };
    const auto stepsOf = [&](const QList<const GridCell*>& line, float cellSize) {
        const qsizetype count = line.size();
        QList<Step> steps;
        for (const GridCell* cell : line)
            steps.append({0, pitchOf(*cell, cellSize), 0});
        const auto readsAt = [&](qsizetype i) { return i >= 0 && i < count && hasReading(*line[i]); };
        const auto joinsAt = [&](qsizetype i) { return readsAt(i) && !isWide(*line[i]); };
        // How far a reading beside the cell at `j` may reach over it, from the side away from `beyond`; less than
        // nothing where the cell has a reading of its own, which the reading keeps clear of.
        const auto roomOver = [&](qsizetype j, qsizetype beyond) {
            const GridCell& cell = *line[j];
            if (hasReading(cell))
                return MarginRoom(steps[j].Pitch, sizeOf(cell, cellSize), readingOf(cell, cellSize));
            if (!cell.LendsRoomToReadings())
                return 0.0f;
            const auto overrunOf = [&](qsizetype i) { return readingOf(*line[i], cellSize) - steps[i].Pitch; };
            return OverhangRoom(steps[j].Pitch, sizeOf(cell, cellSize), readsAt(beyond),
                                WordOverrun(beyond, beyond - j, readsAt, joinsAt, overrunOf));
        };
        for (qsizetype first = 0; first < count;) {
            if (!hasReading(*line[first])) {
                ++first;
                continue;
            }
            qsizetype end = first + 1;
            while (joinsAt(first) && joinsAt(end))
                ++end;
            float base = 0;
            float reading = 0;
            for (qsizetype i = first; i < end; ++i) {
                base += steps[i].Pitch;
                reading += readingOf(*line[i], cellSize);
            }
            const float before = first > 0 ? roomOver(first - 1, first - 2) : 0;
            const float after = end < count ? roomOver(end, end + 1) : 0;
            // Centred where both sides lend enough, else further over the side that lends more.
            const float need = reading - base - std::min(0.0f, before) - std::min(0.0f, after);
            const float lentBefore = std::max(0.0f, before);
            const float lentAfter = std::max(0.0f, after);
            float overBefore = std::min(need / 2, lentBefore);
            float overAfter = std::min(need - overBefore, lentAfter);
            overBefore = std::min(need - overAfter, lentBefore);
            const float rest = std::clamp(need - overBefore - overAfter, 0.0f, (WIDEST_READING - 1) * base);
            if (rest > 0 && end == count) {
                // At the line's end the room comes after the word, where nothing follows it.
                steps[end - 1].Trail += rest;
            } else if (rest > 0) {
                // As ruby sets a base narrower than its reading: the room is shared between the word's kanji, and half
                // as much at each of its ends, so that no gap opens beside it; at the line's head the word keeps its
                // place.
                const float head = first == 0 ? 0 : 1;
                const float share = rest / (head + 2 * static_cast<float>(end - first - 1) + 1);
                steps[first].Lead += head * share;
                for (qsizetype i = first; i + 1 < end; ++i)
                    steps[i].Trail += 2 * share;
                steps[end - 1].Trail += share;
            }
            first = end;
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
    // Where each cell stands across the block, the lines starting together: its centre and its pitch.
    QList<QList<std::pair<float, float>>> spans(numLines);
    for (int line = 0; line < numLines; ++line) {
        float left = -blockWidth / 2;
        const QList<Step> steps = stepsOf(lines[line], cellSizes[static_cast<std::size_t>(line)]);
        for (const Step& step : steps) {
            left += step.Lead;
            spans[line].append({left + step.Pitch / 2, step.Pitch});
            left += step.Pitch + step.Trail;
        }
    }

    // A line is as tall as its letters, and has a row for readings above them only where it has readings, so that
    // every line stands as far below what is above it as the next. A line with a blank leaves the blank room to
    // grow where the line beside it has letters, or their readings, across from the blank. The block is in the
    // middle.
    std::vector<float> centres(static_cast<std::size_t>(numLines));
    if (isEnglish) {
        // Its large readings take room from the lines below the first.
        const float top = lineHeight * static_cast<float>(numLines) / 2;
        for (int line = 0; line < numLines; ++line) {
            const float offset = ENGLISH_LEADING * lineHeight;
            if (line == 1)
                lineHeight += offset;
            centres[static_cast<std::size_t>(line)] = offset + top - (static_cast<float>(line) + 0.5f) * lineHeight;
        }
    } else {
        const auto holds = [&](int line, const auto& test) { return std::ranges::any_of(lines[line], test); };
        const auto readsAbove = [&](int line) {
            return holds(line, [](const GridCell* cell) { return cell->HasReading(); });
        };
        const auto growsToward = [&](int from, int to) {
            for (qsizetype i = 0; i < lines[from].size(); ++i) {
                if (!isBlank(*lines[from][i]))
                    continue;
                const auto [centre, pitch] = spans[from][i];
                const float size = sizeOf(*lines[from][i], cellSizes[static_cast<std::size_t>(from)]);
                const float reach = std::max(pitch, ENLARGED_BLANK * size) / 2;
                for (qsizetype j = 0; j < lines[to].size(); ++j) {
                    const GridCell& other = *lines[to][j];
                    if (other.Letter.trimmed().isEmpty())
                        continue;
                    // A reading reaches over a letter beside its own.
                    const float overhang =
                        hasReading(other) ? READING_LETTER_SHARE * sizeOf(other, cellSizes[std::size_t(to)]) : 0;
                    if (std::abs(spans[to][j].first - centre) < reach + spans[to][j].second / 2 + overhang)
                        return true;
                }
            }
            return false;
        };
        float y = 0;
        for (int line = 0; line < numLines; ++line) {
            if (line > 0) {
                const bool grows = growsToward(line - 1, line) || growsToward(line, line - 1);
                y -= baseSize * (LETTERS_ROW + (readsAbove(line) ? READING_ROW : 0) + (grows ? blankGrowth : 0));
            }
            centres[static_cast<std::size_t>(line)] = y;
        }
        const float top = baseSize * (0.5f + (readsAbove(0) ? READING_ROW : 0));
        const float middle = (top + y - baseSize / 2) / 2;
        for (float& centre : centres)
            centre -= middle;
    }

    QList<CellPlace> places;
    for (int line = 0; line < numLines; ++line) {
        const float cellSize = cellSizes[static_cast<std::size_t>(line)];
        const float y = centres[static_cast<std::size_t>(line)];
        for (qsizetype i = 0; i < lines[line].size(); ++i) {
            const auto [x, pitch] = spans[line][i];
            places.append({{x, y}, sizeOf(*lines[line][i], cellSize), pitch});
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
