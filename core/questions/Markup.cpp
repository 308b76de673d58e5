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

/// Letters that may not open a line: closing punctuation, the long-vowel mark and the small kana.
constexpr QStringView NO_LINE_START = u"。、！？」』）.,!?)ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
/// Particles that end a phrase: a word that follows one is the likeliest place for a break.
constexpr QStringView PARTICLES = u"はがをにでとへもの";

struct LineCell {
    qsizetype Start = 0;
    qsizetype End = 0;
    bool IsBreakAfter = false; ///< A space, a phrase delimiter or punctuation.
    bool IsKana = false;
    bool IsParticle = false;
    bool IsKanji = false; ///< Or a group, which holds one.
    bool IsNoLineStart = false;
};

std::vector<LineCell> cellsOf(QStringView text)
{
    std::vector<LineCell> cells;
    for (qsizetype i = 0; i < text.size();) {
        const std::optional<Group> group = leadingGroup(text.sliced(i));
        const bool isPair = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
        const qsizetype length = group ? group->Whole.size() : isPair ? 2 : 1;
        const QChar letter = text[i];
        const bool isKana = !group && letter >= u'\u3041' && letter <= u'\u30FA';
        cells.push_back({.Start = i,
                         .End = i + length,
                         .IsBreakAfter = !group && (letter.isSpace() || letter == WORD_DELIMITER ||
                                                    PUNCTUATION.contains(letter) || letter == u'？'),
                         .IsKana = isKana,
                         .IsParticle = !group && PARTICLES.contains(letter),
                         .IsKanji = group || (!isKana && letter >= u'\u3400'),
                         .IsNoLineStart = !group && NO_LINE_START.contains(letter)});
        i += length;
    }
    return cells;
}

/// Where the lines of one paragraph start, in cells, for `numLines` lines: the least uneven lengths and the most
/// natural breaks. Empty when no such breaking exists.
std::vector<std::size_t> balancedStarts(const std::vector<LineCell>& cells, int lettersInLine, int numLines)
{
    constexpr double NO_BREAK = std::numeric_limits<double>::infinity();
    // How much a break costs, in squared cells of unevenness.
    constexpr double AFTER_A_PHRASE = 0;
    constexpr double AFTER_A_PARTICLE = 1.5;
    constexpr double BEFORE_A_WORD = 5;
    constexpr double WITHIN_A_WORD = 10;

    const std::size_t count = cells.size();
    const auto lines = static_cast<std::size_t>(numLines);
    const double target = static_cast<double>(count) / numLines;
    const auto breakCost = [&](std::size_t start) {
        if (start == 0)
            return 0.0;
        if (cells[start].IsNoLineStart)
            return NO_BREAK;
        if (cells[start - 1].IsBreakAfter)
            return AFTER_A_PHRASE;
        if (!cells[start - 1].IsKana || !cells[start].IsKanji)
            return WITHIN_A_WORD;
        return cells[start - 1].IsParticle ? AFTER_A_PARTICLE : BEFORE_A_WORD;
    };
    const auto lineCost = [&](std::size_t from, std::size_t to) {
        const std::size_t length = to - from;
        const std::size_t minLength = count > 1 ? 2 : 1;
        if (length > static_cast<std::size_t>(lettersInLine) || length < minLength)
            return NO_BREAK;
        const double uneven = static_cast<double>(length) - target;
        return uneven * uneven + breakCost(from);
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

} // namespace

QStringList BreakIntoBalancedLines(QStringView text, int lettersInLine, int numLines)
{
    const QStringList greedy = BreakIntoLines(text, lettersInLine);
    QList<QStringView> paragraphs;
    for (qsizetype start = 0;;) {
        const qsizetype tag = text.indexOf(NEW_LINE_TAG, start);
        paragraphs << text.sliced(start, (tag < 0 ? text.size() : tag) - start);
        if (tag < 0)
            break;
        start = tag + NEW_LINE_TAG.size();
    }
    if (numLines < greedy.size() || numLines < paragraphs.size() || lettersInLine < 1)
        return greedy;

    // Each paragraph gets the lines it needs, and the rest go one by one to the one whose lines are longest.
    std::vector<std::vector<LineCell>> cells;
    std::vector<int> shares;
    for (const QStringView paragraph : paragraphs) {
        cells.push_back(cellsOf(paragraph));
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

    QStringList lines;
    for (std::size_t p = 0; p < cells.size(); ++p) {
        if (cells[p].empty()) {
            lines << QString();
            continue;
        }
        const std::vector<std::size_t> starts = balancedStarts(cells[p], lettersInLine, shares[p]);
        if (starts.empty())
            return greedy;
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const qsizetype begin = cells[p][starts[k]].Start;
            const qsizetype end = k + 1 < starts.size() ? cells[p][starts[k + 1]].Start : paragraphs[p].size();
            lines << paragraphs[p].sliced(begin, end - begin).toString();
        }
    }
    return lines;
}

QStringList CheckFormat(const QString& text)
{
    return FormatCheck(text).Faults;
}

} // namespace Markup
