#include "core/questions/Markup.h"

#include "engine/Text.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace Markup {
namespace {

// In the order of `Kind`.
constexpr QStringView OPENERS = u"[({";
constexpr QStringView CLOSERS = u"])}";
constexpr QStringView EMPTY_GROUP = u"br";
constexpr QStringView PUNCTUATION = u"。、！.,!";

bool isBracket(QChar letter)
{
    return OPENERS.contains(letter) || CLOSERS.contains(letter);
}

/// The group that `text` starts with. Groups do not nest, so the next bracket has to be its closer.
std::optional<Group> leadingGroup(QStringView text)
{
    const qsizetype kind = OPENERS.indexOf(text.front());
    if (kind < 0)
        return std::nullopt;
    const auto* closer = std::find_if(text.begin() + 1, text.end(), isBracket);
    if (closer == text.end() || *closer != CLOSERS[kind])
        return std::nullopt;

    Group group;
    group.Type = static_cast<Kind>(kind);
    group.Whole = QStringView(text.begin(), closer + 1);
    const QStringView content(text.begin() + 1, closer);
    if (content == EMPTY_GROUP)
        return group;
    if (content.indexOf(u',') != 1)
        return std::nullopt;
    group.Kanji = content.first(1);
    group.Yomi = content.sliced(2);
    return group;
}

/// Follows a sentence letter by letter. Unlike the parser, which passes over whatever is no group, it says why.
class FormatCheck {
public:
    explicit FormatCheck(const QString& text) : text(text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            switch (text[i].unicode()) {
            case u'[':
            case u'(': open(i); break;
            case u']':
            case u')': close(text[i]); break;
            case u',': passComma(); break;
            case u'［':
            case u'］': report(u"NG char found."_s); break;
            default: (isPastComma ? yomi : kanji) += text[i];
            }
        }
        compareCounts();
    }

    QStringList Faults;

private:
    void report(const QString& message) { Faults << message + u" question_string:"_s + text; }

    void open(qsizetype index)
    {
        if (isInGroup)
            report(u"Parenthesis format error."_s);
        if (text[index] == u'[') {
            const QString letter = text.mid(index + 1, 1);
            if (blankKanji.contains(letter))
                report(u"Duplicate Kanji Letters found."_s);
            blankKanji << letter;
            isInBlank = true;
        }
        if (index + 1 == text.size())
            report(u"Format error."_s);
        if (text.mid(index + 2, 1) != u',')
            report(u"Comma index error."_s);
        ++openers;
        kanji.clear();
        yomi.clear();
        isPastComma = false;
        isInGroup = true;
    }

    void close(QChar closer)
    {
        if (isInBlank && closer != u']')
            report(u"Parenthesis type mismatch."_s);
        if (!isInGroup)
            report(u"Parenthesis format error."_s);
        if (kanji.size() > 1)
            Faults << u"kanji_letter too long. kanji:%1, yomi:%2, question_string:%3"_s.arg(kanji, yomi, text);
        ++closers;
        isInBlank = false;
        isInGroup = false;
    }

    void passComma()
    {
        ++commas;
        isPastComma = true;
    }

    void compareCounts()
    {
        if (openers != closers) {
            Faults << u"Parenthesis num error. question_string:%1, num_open_parentyesis:%2, num_close_parentyesis:%3"_s
                          .arg(text, QString::number(openers), QString::number(closers));
        }
        if (openers != commas) {
            Faults << u"Comma num error. question_string:%1, num_open_parenthesis:%2, num_commas:%3"_s.arg(
                text, QString::number(openers), QString::number(commas));
        }
    }

    QString text;
    QString kanji;
    QString yomi;
    QStringList blankKanji;
    int openers = 0;
    int closers = 0;
    int commas = 0;
    bool isInGroup = false;
    bool isInBlank = false;
    bool isPastComma = false;
};

} // namespace

Sentence Parse(QStringView text)
{
    Sentence sentence;
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < text.size();) {
        std::optional<Group> group = leadingGroup(text.sliced(i));
        if (!group) {
            sentence.HasStrayBracket |= isBracket(text[i++]);
            continue;
        }
        group->Before = text.sliced(plainStart, i - plainStart);
        sentence.Groups.push_back(*group);
        plainStart = i += group->Whole.size();
    }
    sentence.Tail = text.sliced(plainStart);
    return sentence;
}

QString Write(Kind kind, QStringView kanji, QStringView yomi)
{
    const auto bracket = static_cast<qsizetype>(kind);
    return OPENERS[bracket] + kanji.toString() + u',' + yomi.toString() + CLOSERS[bracket];
}

void AppendPlain(QString& plain, QStringView text)
{
    for (const QChar letter : text) {
        if (letter != u' ' && letter != WORD_DELIMITER)
            plain += letter;
        else if (!plain.endsWith(u' '))
            plain += u' ';
    }
}

QStringList BreakIntoLines(QStringView text, int lettersInLine)
{
    QStringList lines;
    qsizetype lineStart = 0;
    qsizetype previousCell = 0;
    int cells = 0;
    const auto endLine = [&](qsizetype end, qsizetype nextStart) {
        lines << text.sliced(lineStart, end - lineStart).toString();
        lineStart = nextStart;
    };

    for (qsizetype i = 0; i < text.size();) {
        if (text.sliced(i).startsWith(NEW_LINE_TAG)) {
            endLine(i, i + NEW_LINE_TAG.size());
            i = lineStart;
            cells = 0;
            continue;
        }
        if (cells >= std::max(1, lettersInLine)) {
            const bool carriesLastCell = PUNCTUATION.contains(text[i]) && cells > 1;
            const qsizetype cut = carriesLastCell ? previousCell : i;
            endLine(cut, cut);
            cells = carriesLastCell ? 1 : 0;
        }
        const std::optional<Group> group = leadingGroup(text.sliced(i));
        previousCell = i;
        // A letter outside the basic plane is one cell, never cut in two.
        const bool isPair = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
        i += group ? group->Whole.size() : isPair ? 2 : 1;
        ++cells;
    }
    if (lineStart < text.size())
        endLine(text.size(), text.size());
    return lines;
}

namespace {

/// Letters that may not open a line: closing punctuation, the long-vowel mark and the small kana; and a space or a
/// phrase delimiter, which ends the line before rather than stand as an empty cell at the start of the next.
constexpr QStringView NO_LINE_START = u"。、！？」』）.,!?)ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ ^";
/// Particles that end a phrase when they follow a word: a word that follows one is the likeliest place for a break.
constexpr QStringView PARTICLES = u"はがをにでとへもの";
/// Particles that follow another, as in には and でも.
constexpr QStringView SECOND_PARTICLES = u"はもの";

enum class Script { Other, Kanji, Hiragana, Katakana, Latin };

struct LineCell {
    qsizetype Start = 0;
    qsizetype End = 0;
    bool IsBreakAfter = false; ///< A space, a phrase delimiter or punctuation.
    bool IsParticle = false;
    bool IsObjectMark = false; ///< を, which is never part of a word.
    bool IsNoLineStart = false;
    bool IsPhraseStart = false;  ///< As the phrasing has it.
    Script Kind = Script::Other; ///< A group holds a kanji.
    QChar Letter;                ///< None for a group.
};

Script scriptOf(QChar letter)
{
    if (letter >= u'\u3041' && letter <= u'\u309F')
        return Script::Hiragana;
    if ((letter >= u'\u30A1' && letter <= u'\u30FA') || letter == u'ー')
        return Script::Katakana;
    if (letter == u'々' || letter.isSurrogate() || (letter >= u'\u3400' && letter.isLetter()))
        return Script::Kanji;
    return letter.isLetterOrNumber() ? Script::Latin : Script::Other;
}

/// Also whether the phrasing told where the phrases begin.
std::pair<std::vector<LineCell>, bool> cellsOf(QStringView text, const Phrasing& phrasing)
{
    std::vector<LineCell> cells;
    QString letters;
    QStringList readings;
    std::vector<qsizetype> letterStarts;
    for (qsizetype i = 0; i < text.size();) {
        const std::optional<Group> group = leadingGroup(text.sliced(i));
        const bool isPair = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
        const qsizetype length = group ? group->Whole.size() : isPair ? 2 : 1;
        const QChar letter = text[i];
        cells.push_back({.Start = i,
                         .End = i + length,
                         .IsBreakAfter = !group && (letter.isSpace() || letter == WORD_DELIMITER ||
                                                    PUNCTUATION.contains(letter) || letter == u'？'),
                         .IsParticle = !group && PARTICLES.contains(letter),
                         .IsObjectMark = !group && letter == u'を',
                         .IsNoLineStart = !group && NO_LINE_START.contains(letter),
                         .Kind = group ? Script::Kanji : scriptOf(letter),
                         .Letter = group ? QChar() : letter});
        letterStarts.push_back(letters.size());
        letters += group ? group->Kanji : text.sliced(i, length);
        for (qsizetype k = 0; k < (group ? group->Kanji.size() : length); ++k)
            readings << (group && k == 0 ? group->Yomi.toString() : QString());
        i += length;
    }
    // A text spaced into its own phrases, as a poem is into its verses, breaks only between them: an analyser reads
    // old kana as words of today and cuts a verse where no reader would.
    if (std::ranges::any_of(cells, [](const LineCell& cell) { return cell.Letter == WORD_DELIMITER; })) {
        for (std::size_t i = 1; i < cells.size(); ++i)
            cells[i].IsPhraseStart = cells[i - 1].Letter == WORD_DELIMITER;
        return {cells, true};
    }
    const std::optional<QList<qsizetype>> starts = phrasing ? phrasing(letters, readings) : std::nullopt;
    for (const qsizetype start : starts.value_or(QList<qsizetype>())) {
        const auto found = std::ranges::find(letterStarts, start);
        if (found != letterStarts.end())
            cells[static_cast<std::size_t>(found - letterStarts.begin())].IsPhraseStart = true;
    }
    return {cells, starts.has_value()};
}

/// What a break before `cells[start]` costs, in squared cells of unevenness. A strict breaking never splits a word.
double breakCost(const std::vector<LineCell>& cells, std::size_t start, bool isPhrased, bool isStrict)
{
    constexpr double AFTER_A_PHRASE = 0;
    constexpr double BETWEEN_PHRASES = 1;
    constexpr double AFTER_A_PARTICLE = 1.5;
    constexpr double BEFORE_A_WORD = 5;
    constexpr double IN_A_COMPOUND = 40;
    const double withinAWord = isStrict ? std::numeric_limits<double>::infinity() : 400;

    if (start == 0)
        return 0;
    if (cells[start].IsNoLineStart)
        return std::numeric_limits<double>::infinity();
    const LineCell& before = cells[start - 1];
    const LineCell& after = cells[start];
    if (before.IsBreakAfter || after.Kind == Script::Other)
        return AFTER_A_PHRASE;
    if (isPhrased)
        return after.IsPhraseStart ? BETWEEN_PHRASES : withinAWord;
    // Kana that follow a kanji are its okurigana or its particle; a kana run goes on to its particle. A particle may
    // take another (には, でも), and で begins です and できる.
    const bool isPrefix = (before.Letter == u'お' || before.Letter == u'ご') && after.Kind == Script::Kanji;
    const bool goesOn =
        SECOND_PARTICLES.contains(after.Letter) || (before.Letter == u'で' && u"すき"_s.contains(after.Letter));
    if (before.IsParticle && !goesOn) {
        const bool followsAWord = start >= 2 && cells[start - 2].Kind != Script::Hiragana;
        if (before.IsObjectMark || followsAWord || after.Kind != Script::Hiragana)
            return AFTER_A_PARTICLE;
    }
    if (before.Kind == Script::Hiragana && after.Kind != Script::Hiragana && !isPrefix)
        return BEFORE_A_WORD;
    if (before.Kind == Script::Kanji && after.Kind == Script::Kanji)
        return isStrict ? withinAWord : IN_A_COMPOUND;
    return withinAWord;
}

/// Where the lines of one paragraph start, in cells, for `numLines` lines: the least uneven lengths and the most
/// natural breaks. Empty when no such breaking exists.
std::vector<std::size_t> balancedStarts(const std::vector<LineCell>& cells, int lettersInLine, int numLines,
                                        bool isPhrased, bool isStrict)
{
    constexpr double NO_BREAK = std::numeric_limits<double>::infinity();

    const std::size_t count = cells.size();
    const auto lines = static_cast<std::size_t>(numLines);
    const double target = static_cast<double>(count) / numLines;
    const auto lineCost = [&](std::size_t from, std::size_t to) {
        const std::size_t length = to - from;
        const std::size_t minLength = count > 1 ? 2 : 1;
        if (length > static_cast<std::size_t>(lettersInLine) || length < minLength)
            return NO_BREAK;
        const double uneven = static_cast<double>(length) - target;
        return uneven * uneven + breakCost(cells, from, isPhrased, isStrict);
    };
    // best[k][i]: the cost of the first i cells in k lines; from[k][i]: where the k-th of them starts.
    std::vector<std::vector<double>> best(lines + 1, std::vector<double>(count + 1, NO_BREAK));
    std::vector<std::vector<std::size_t>> from(lines + 1, std::vector<std::size_t>(count + 1, 0));
    best[0][0] = 0;
    for (std::size_t k = 1; k <= lines; ++k) {
        for (std::size_t i = 1; i <= count; ++i) {
            for (std::size_t j = k - 1; j < i; ++j) {
                const double cost = best[k - 1][j] + lineCost(j, i);
                if (cost < best[k][i]) {
                    best[k][i] = cost;
                    from[k][i] = j;
                }
            }
        }
    }
    if (best[lines][count] == NO_BREAK)
        return {};
    std::vector<std::size_t> starts(lines);
    for (std::size_t k = lines, i = count; k > 0; i = from[k][i], --k)
        starts[k - 1] = from[k][i];
    return starts;
}

/// How well a poem's verses share its lines, the least the best.
struct VerseScore {
    bool LeavesAVerseAlone = false;
    int Longest = 0;
    int Spread = 0;
    auto operator<=>(const VerseScore&) const = default;
};

/// Where the lines of a poem spaced into its verses start, in cells, for `numLines` lines that break only between
/// verses: no verse alone on a line between two longer ones where another breaking fits, then the shortest longest
/// line, then the least difference between the longest and the shortest. Empty when no such breaking fits.
std::vector<std::size_t> verseStarts(const std::vector<LineCell>& cells, int lettersInLine, int numLines)
{
    std::vector<std::size_t> verses{0};
    for (std::size_t i = 1; i < cells.size(); ++i) {
        if (cells[i - 1].Letter == WORD_DELIMITER)
            verses.push_back(i);
    }
    const auto lines = static_cast<std::size_t>(numLines);
    if (lines == 0 || lines > verses.size())
        return {};
    // A line's length leaves out the space that ends it.
    const auto lengthOf = [&](std::size_t from, std::size_t to) {
        return static_cast<int>(to - from) - (cells[to - 1].Letter == WORD_DELIMITER ? 1 : 0);
    };
    std::optional<VerseScore> bestScore;
    std::vector<std::size_t> best;
    // Which verses open each line: the first always, and `lines - 1` more chosen in order.
    std::vector<std::size_t> chosen{0};
    const auto score = [&]() -> std::optional<VerseScore> {
        std::vector<int> lengths;
        std::vector<std::size_t> versesOnLine;
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            const std::size_t next = k + 1 < chosen.size() ? chosen[k + 1] : verses.size();
            const std::size_t to = next < verses.size() ? verses[next] : cells.size();
            lengths.push_back(lengthOf(verses[chosen[k]], to));
            versesOnLine.push_back(next - chosen[k]);
        }
        VerseScore result{.Longest = std::ranges::max(lengths), .Spread = 0};
        if (result.Longest > lettersInLine)
            return std::nullopt;
        result.Spread = result.Longest - std::ranges::min(lengths);
        for (std::size_t k = 1; k + 1 < lengths.size(); ++k)
            result.LeavesAVerseAlone |= versesOnLine[k] == 1 && lengths[k] < std::min(lengths[k - 1], lengths[k + 1]);
        return result;
    };
    const auto choose = [&](const auto& self, std::size_t after) -> void {
        if (chosen.size() == lines) {
            const std::optional<VerseScore> found = score();
            if (found && (!bestScore || *found < *bestScore)) {
                bestScore = found;
                best = chosen;
            }
            return;
        }
        for (std::size_t v = after + 1; v + (lines - chosen.size()) <= verses.size(); ++v) {
            chosen.push_back(v);
            self(self, v);
            chosen.pop_back();
        }
    };
    choose(choose, 0);
    std::vector<std::size_t> starts;
    for (const std::size_t v : best)
        starts.push_back(verses[v]);
    return starts;
}

} // namespace

QStringList BreakIntoBalancedLines(QStringView text, int lettersInLine, int numLines, const Phrasing& phrasing)
{
    return BalanceLines(text, lettersInLine, numLines, phrasing).Lines;
}

BalancedLines BalanceLines(QStringView text, int lettersInLine, int numLines, const Phrasing& phrasing)
{
    const QStringList greedyLines = BreakIntoLines(text, lettersInLine);
    QList<QStringView> paragraphs;
    for (qsizetype start = 0;;) {
        const qsizetype tag = text.indexOf(NEW_LINE_TAG, start);
        paragraphs << text.sliced(start, (tag < 0 ? text.size() : tag) - start);
        if (tag < 0)
            break;
        start = tag + NEW_LINE_TAG.size();
    }
    const BalancedLines greedy{greedyLines, greedyLines.size() > paragraphs.size()};
    if (numLines < greedyLines.size() || numLines < paragraphs.size() || lettersInLine < 1)
        return greedy;

    // Each paragraph gets the lines it needs, and the rest go one by one to the one whose lines are longest.
    std::vector<std::vector<LineCell>> cells;
    std::vector<bool> isPhrased;
    std::vector<int> shares;
    for (const QStringView paragraph : paragraphs) {
        auto [paragraphCells, phrased] = cellsOf(paragraph, phrasing);
        cells.push_back(std::move(paragraphCells));
        isPhrased.push_back(phrased);
        shares.push_back(std::max(1, static_cast<int>((cells.back().size() + lettersInLine - 1) / lettersInLine)));
    }
    const auto lengthPerLine = [&](std::size_t p) { return static_cast<double>(cells[p].size()) / shares[p]; };
    for (int spare = numLines - static_cast<int>(std::accumulate(shares.begin(), shares.end(), 0)); spare > 0;
         --spare) {
        std::size_t longest = 0;
        for (std::size_t p = 1; p < cells.size(); ++p) {
            if (lengthPerLine(p) > lengthPerLine(longest))
                longest = p;
        }
        if (lengthPerLine(longest) < 2)
            break;
        ++shares[longest];
    }

    BalancedLines balanced;
    for (std::size_t p = 0; p < cells.size(); ++p) {
        if (cells[p].empty()) {
            balanced.Lines << QString();
            continue;
        }
        const bool isPoem =
            std::ranges::any_of(cells[p], [](const LineCell& cell) { return cell.Letter == WORD_DELIMITER; });
        std::vector<std::size_t> starts = isPoem
                                              ? verseStarts(cells[p], lettersInLine, shares[p])
                                              : balancedStarts(cells[p], lettersInLine, shares[p], isPhrased[p], true);
        if (starts.empty()) {
            starts = balancedStarts(cells[p], lettersInLine, shares[p], isPhrased[p], false);
            balanced.SplitsAWord = true;
        }
        if (starts.empty())
            return greedy;
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const qsizetype begin = cells[p][starts[k]].Start;
            const qsizetype end = k + 1 < starts.size() ? cells[p][starts[k + 1]].Start : paragraphs[p].size();
            balanced.Lines << paragraphs[p].sliced(begin, end - begin).toString();
        }
    }
    return balanced;
}

QStringList CheckFormat(const QString& text)
{
    return FormatCheck(text).Faults;
}

} // namespace Markup
