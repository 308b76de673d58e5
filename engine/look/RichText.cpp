#include "engine/look/RichText.h"

#include "engine/Text.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const QRegularExpression TAG(uR"re(<(?:color="?(#[0-9A-Fa-f]{6}|[a-z]+)([0-9A-Fa-f]{2})?"?|(/color)|/?[biu]|br)>)re"_s);
/// Invisible, and breaks a tag when it follows the "<".
constexpr QChar WORD_JOINER(0x2060);

RichText::PhraseFinder& phraseFinder()
{
    static RichText::PhraseFinder finder;
    return finder;
}

/// Kana, kanji and their punctuation, between which a line may otherwise break anywhere.
bool isJapanese(QChar letter)
{
    return letter.unicode() >= 0x3000 && letter.unicode() < 0xA000;
}

/// A short phrase that ends a sentence ("出ます。", "なります。") goes with the phrase before it, so that no line holds
/// it alone, and a phrase of one letter with the phrase after it, so that no line ends with it; a short quoted name
/// (「表からえらぶ」) is one phrase, as a short item of a list up to its comma is (書いた線、), and a short list of
/// words set apart by "・".
void joinShortPhrases(const QString& letters, QList<qsizetype>& starts)
{
    constexpr qsizetype SHORT_ENDING = 4;
    constexpr qsizetype SHORT_QUOTE = 10;
    constexpr qsizetype SHORT_ITEM = 6;
    constexpr qsizetype LONGEST_JOINED = 10;
    constexpr qsizetype SHORT_LIST = 12;
    const auto isPunctuation = [](QChar letter) { return letter.unicode() >= 0x3000 && letter.unicode() < 0x3040; };
    for (qsizetype open = letters.indexOf(u'「'); open >= 0; open = letters.indexOf(u'「', open + 1)) {
        const qsizetype close = letters.indexOf(u'」', open);
        if (close > open && close - open - 1 <= SHORT_QUOTE)
            starts.removeIf([&](qsizetype start) { return start > open && start <= close; });
    }
    // What a comma ends after another comma, a stop or the run's start, where it is short, is read as one: an item of
    // a list, or a short clause.
    for (qsizetype comma = 0, begin = 0; comma < letters.size(); ++comma) {
        if (QStringView(u"。！？").contains(letters[comma]))
            begin = comma + 1;
        if (!QStringView(u"、，").contains(letters[comma]))
            continue;
        if (comma - begin <= SHORT_ITEM)
            starts.removeIf([&](qsizetype start) { return start > begin && start < comma; });
        begin = comma + 1;
    }
    // A short list of words set apart by "・" (なまえ・アバター・記録が) is one phrase, from its first word to the
    // phrase that holds its last, so that a line breaks before or after it rather than after a "・" or inside a word
    // that the finder split. Its first word begins after a sign, a particle or the run's start.
    for (qsizetype dot = letters.indexOf(u'・'); dot > 0; dot = letters.indexOf(u'・', dot + 1)) {
        qsizetype lastDot = dot;
        for (qsizetype next = letters.indexOf(u'・', dot + 1); next > lastDot + 1;
             next = letters.indexOf(u'・', next + 1)) {
            if (std::ranges::any_of(QStringView(letters).sliced(lastDot + 1, next - lastDot - 1), isPunctuation))
                break;
            lastDot = next;
        }
        const auto startsList = [&](qsizetype at) {
            return at == 0 || isPunctuation(letters[at - 1]) ||
                   (starts.contains(at) && QStringView(u"はがをにでへともやの").contains(letters[at - 1]));
        };
        qsizetype begin = dot - 1;
        while (begin > 0 && !startsList(begin))
            --begin;
        const auto after = std::ranges::find_if(starts, [&](qsizetype start) { return start > lastDot + 1; });
        const qsizetype end = after == starts.end() ? letters.size() : *after;
        const bool isList = !isPunctuation(letters[dot - 1]) && lastDot + 1 < letters.size() &&
                            !isPunctuation(letters[lastDot + 1]) && letters[lastDot + 1] != u'・';
        if (isList && end - begin <= SHORT_LIST)
            starts.removeIf([&](qsizetype start) { return start > begin && start < end; });
        dot = lastDot;
    }
    // A phrase of one letter, as a word that the finder does not know may leave, goes with the phrase after it.
    for (qsizetype i = 0; i < starts.size();) {
        const qsizetype begin = i == 0 ? 0 : starts[i - 1];
        const qsizetype letterCount = std::count_if(letters.begin() + begin, letters.begin() + starts[i],
                                                    [&](QChar c) { return !isPunctuation(c); });
        if (letterCount == 1 && !isPunctuation(letters[starts[i] - 1]))
            starts.removeAt(i);
        else
            ++i;
    }
    for (qsizetype end = 0; end <= letters.size(); ++end) {
        if (end < letters.size() && !QStringView(u"。！？").contains(letters[end]))
            continue;
        const auto last = std::ranges::find_if(starts.rbegin(), starts.rend(), [&](qsizetype s) { return s < end; });
        if (last == starts.rend())
            continue;
        const qsizetype count =
            std::count_if(letters.begin() + *last, letters.begin() + end, [&](QChar c) { return !isPunctuation(c); });
        const qsizetype start = *last;
        // Not an opening bracket that a Latin name follows; only where the phrase before it is of this sentence, and
        // not where the two together would be so long a run that the line before it breaks short.
        const qsizetype sentence = letters.first(end).lastIndexOf(QRegularExpression(u"[。！？]"_s), start - 1);
        const auto before =
            std::ranges::find_if(starts.rbegin(), starts.rend(), [&](qsizetype s) { return s < start; });
        const qsizetype beforeStart = std::max(before == starts.rend() ? 0 : *before, sentence + 1);
        // A phrase that ends in a particle (ここから, 画面に) leaves its sentence open: it is no predicate.
        const QStringView ending = QStringView(letters).sliced(start, end - start);
        const bool isOpen = ending.endsWith(u"から") || ending.endsWith(u"まで") || ending.endsWith(u"より") ||
                            (!ending.isEmpty() && QStringView(u"へにをではが").contains(ending.back()));
        if (count > 0 && count <= SHORT_ENDING && start - sentence > 2 &&
            start - beforeStart + count <= LONGEST_JOINED && !isOpen)
            starts.removeOne(start);
    }
}

/// A short note in fullwidth brackets, as a licence's name after what it covers ("OpenSSL（Apache 2.0）"), stays on
/// one line with the word before it: the opening bracket binds to what follows it, as it always does, and to what
/// comes before it as well, unless the two together would make a run too long to break well.
QString keepNotes(QString text)
{
    constexpr qsizetype SHORT_NOTE = 16;
    // In the widths of Latin letters, of which a kanji or kana takes two.
    constexpr qsizetype LONGEST_KEPT = 40;
    const auto widthOf = [](QChar letter) {
        const char16_t c = letter.unicode();
        return c == WORD_JOINER ? 0 : isJapanese(letter) || (c >= 0xFF00 && c < 0xFF61) ? 2 : 1;
    };
    // Where a line may break before the note but for the bracket: after a space, or after a comma or a full stop.
    const auto endsARun = [](QChar letter) {
        return letter == u' ' || letter == u'\n' || QStringView(u"、。，！？").contains(letter);
    };
    for (qsizetype open = text.indexOf(u'（'); open >= 0; open = text.indexOf(u'（', open + 1)) {
        const qsizetype close = text.indexOf(u'）', open + 1);
        if (close < 0)
            break;
        const QStringView note = QStringView(text).sliced(open + 1, close - open - 1);
        if (note.size() > SHORT_NOTE || note.contains(u'\n') || note.contains(u'（'))
            continue;
        for (qsizetype i = open + 1; i < close; ++i) {
            if (text[i] == u' ')
                text[i] = QChar::Nbsp;
        }
        qsizetype kept = 0;
        for (qsizetype i = open; i <= close; ++i)
            kept += widthOf(text[i]);
        qsizetype start = open;
        for (; start > 0 && !endsARun(text[start - 1]); --start)
            kept += widthOf(text[start - 1]);
        // A word written against the closing bracket ("（GPL）第3版以降、") goes on with the name the note is of: the
        // three stay on one line where they are short enough.
        qsizetype end = close + 1;
        qsizetype keptOn = kept;
        for (; end < text.size() && !endsARun(text[end]) && text[end] != u'（'; ++end)
            keptOn += widthOf(text[end]);
        const bool goesOn = end > close + 1 && text[close + 1].isLetterOrNumber() && keptOn <= LONGEST_KEPT;
        if (goesOn)
            text.insert(close + 1, WORD_JOINER);
        if (start < open && kept <= LONGEST_KEPT && text[open - 1] != WORD_JOINER)
            text.insert(open++, WORD_JOINER);
    }
    return text;
}

/// Joins the letters of each phrase, so that a line breaks only between phrases; a phrase longer than a line still
/// breaks where it must. A short note in brackets stays with its word, as `keepNotes` keeps it.
QString keepPhrases(const QString& given)
{
    const QString text = keepNotes(given);
    if (!phraseFinder())
        return text;
    QString kept;
    qsizetype run = 0;
    const auto isLatin = [](QChar letter) { return letter.unicode() < 0x80 && letter.isLetterOrNumber(); };
    const auto flush = [&](qsizetype end) {
        if (run == end)
            return;
        // A Latin word written against the run ("IDで") is asked about with it, so that the particle after it stays
        // with it; its own letters are already kept.
        qsizetype lead = 0;
        while (lead < run && isLatin(text[run - lead - 1]))
            ++lead;
        const QString letters = text.mid(run - lead, end - run + lead);
        std::optional<QList<qsizetype>> starts =
            letters.size() > 1 ? phraseFinder()(letters) : std::optional<QList<qsizetype>>{};
        if (starts)
            joinShortPhrases(letters, *starts);
        for (qsizetype i = lead; i < letters.size(); ++i) {
            if (i > 0 && starts && !starts->contains(i))
                kept += WORD_JOINER;
            kept += letters[i];
        }
    };
    // A number written inside a run ("第3版") is one of its letters, so that its phrase holds it.
    const auto inRun = [&](qsizetype i) {
        return isJapanese(text[i]) || (i > run && text[i].unicode() < 0x80 && text[i].isDigit());
    };
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && inRun(i))
            continue;
        flush(i);
        if (i < text.size())
            kept += text[i];
        run = i + 1;
    }
    return kept;
}

/// A short quoted name ("New course", “Pick from a list”) is kept on one line, as a short 「…」 is.
QString keepQuotes(QString text)
{
    constexpr qsizetype SHORT_QUOTE = 24;
    const std::pair<QChar, QChar> quotes[] = {{u'\u201C', u'\u201D'}, {u'\u2018', u'\u2019'}, {u'"', u'"'}};
    for (const auto& [opening, closing] : quotes) {
        for (qsizetype open = text.indexOf(opening); open >= 0;) {
            const qsizetype close = text.indexOf(closing, open + 1);
            if (close < 0)
                break;
            // A closing quote that is an apostrophe ("anybody else’s") is no end of a name.
            const bool isApostrophe = closing == u'\u2019' && close + 1 < text.size() && text[close + 1].isLetter();
            if (isApostrophe) {
                open = text.indexOf(opening, close + 1);
                continue;
            }
            if (close - open - 1 <= SHORT_QUOTE && !text.mid(open + 1, close - open - 1).contains(u'\n')) {
                for (qsizetype i = open + 1; i < close; ++i) {
                    if (text[i] == u' ')
                        text[i] = QChar::Nbsp;
                }
            }
            open = text.indexOf(opening, close + 1);
        }
    }
    return text;
}

/// The last two words of each line of three or more words are kept together, so that no line ends a paragraph with
/// one word alone, unless the two are too long to move to a line of their own without leaving the line before short.
/// Tags and <br> are understood, so that the same rule holds for a text with tags.
QString keepLastWords(const QString& text)
{
    constexpr qsizetype LONGEST_ENDING = 24;
    static const QRegularExpression LINE_BREAK(u"\n|<br>"_s);
    QString kept = text;
    qsizetype lineStart = 0;
    while (lineStart <= kept.size()) {
        const QRegularExpressionMatch lineBreak = LINE_BREAK.match(kept, lineStart);
        const qsizetype lineEnd = lineBreak.hasMatch() ? lineBreak.capturedStart() : kept.size();
        // Spaces between the words of this line, outside tags.
        QList<qsizetype> spaces;
        qsizetype visibleEnd = lineStart;
        for (qsizetype i = lineStart; i < lineEnd;) {
            const QRegularExpressionMatch tag =
                TAG.match(kept, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (tag.hasMatch()) {
                i = tag.capturedEnd();
                continue;
            }
            if (kept[i] == u' ')
                spaces.append(i);
            else if (!kept[i].isSpace())
                visibleEnd = i + 1;
            ++i;
        }
        while (!spaces.isEmpty() && spaces.last() >= visibleEnd)
            spaces.removeLast();
        if (spaces.size() >= 2) {
            const qsizetype before = spaces[spaces.size() - 2];
            const QString ending = kept.mid(before + 1, visibleEnd - before - 1).remove(TAG);
            // Kept together, the two would leave what comes before them alone on a line of its own: worth it only
            // where that is no shorter than the last word, which would otherwise be the one alone.
            const QString leading = kept.mid(lineStart, before - lineStart).remove(TAG).trimmed();
            const QString last = kept.mid(spaces.last() + 1, visibleEnd - spaces.last() - 1).remove(TAG);
            if (ending.size() <= LONGEST_ENDING && leading.size() >= last.size())
                kept[spaces.last()] = QChar::Nbsp;
        }
        if (!lineBreak.hasMatch())
            break;
        lineStart = lineBreak.capturedEnd();
    }
    return kept;
}

QString styledLiteral(const QString& text)
{
    // Styled text folds every space, a no-break one too, into a plain space; only its entity holds.
    return keepPhrases(keepQuotes(text).toHtmlEscaped().remove(WORD_JOINER))
        .replace(u'\n', u"<br>"_s)
        .replace(QChar::Nbsp, u"&nbsp;"_s);
}

QString styledTag(const QRegularExpressionMatch& tag)
{
    if (tag.hasCaptured(3))
        return u"</font>"_s;
    if (!tag.hasCaptured(1))
        return tag.captured();
    // We write alpha last, Qt first.
    QString color = tag.captured(1);
    if (color.startsWith(u'#'))
        color.insert(1, tag.captured(2));
    return u"<font color=\"%1\">"_s.arg(color);
}

/// The runs of a text set otherwise than its font, such as its bold words.
using Formats = QList<QTextLayout::FormatRange>;

/// The runs of `formats` within `length` letters from `start`, counted from there.
Formats formatsIn(const Formats& formats, qsizetype start, qsizetype length)
{
    Formats within;
    for (QTextLayout::FormatRange range : formats) {
        const qsizetype from = std::max<qsizetype>(range.start, start);
        const qsizetype to = std::min<qsizetype>(range.start + range.length, start + length);
        if (to <= from)
            continue;
        range.start = static_cast<int>(from - start);
        range.length = static_cast<int>(to - from);
        within << range;
    }
    return within;
}

struct Wrapped {
    int Lines = 0;
    qreal Height = 0;
};

/// How the text wraps at `width`, as a text item wraps it: at word boundaries, or anywhere in a word too long.
Wrapped wrap(const QString& text, const QFont& font, qreal width, qreal lineHeight, const Formats& formats = {})
{
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    Wrapped wrapped;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++wrapped.Lines;
        wrapped.Height += line.height() * lineHeight;
    }
    layout.endLayout();
    return wrapped;
}

struct EvenLines {
    /// A pixel to spare each, so that a line wrapped at it keeps all its letters.
    QList<qreal> Widths;
    /// How many runs that no line breaks each line holds.
    QList<qsizetype> Runs;
    /// How many lines end on the first words of a sentence of which more than half follows on the next line, and
    /// one more where the paragraph takes a line more than wrapping gives it so as not to leave one.
    int Hanging = 0;
};

/// Where the lines of a paragraph may break, and how wide the text between two such places is, set on one line.
class LineBreaks {
public:
    LineBreaks(const QString& paragraph, const QFont& font, const Formats& formats = {})
        : paragraph(paragraph), layout(paragraph, font)
    {
        layout.setFormats(formats);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        whole = layout.createLine();
        layout.endLayout();
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < paragraph.size(); at = finder.toNextBoundary())
            starts.append(at);
        starts.append(paragraph.size());
    }

    /// Whether the paragraph could be set and has few enough pieces to be balanced.
    bool IsMeasured() const
    {
        constexpr qsizetype MOST_PIECES = 400;
        return whole.isValid() && starts.size() <= MOST_PIECES;
    }
    /// The runs between two places where a line may break.
    std::size_t Pieces() const { return starts.size() - 1; }
    /// The last letter of a piece, without the spaces and joiners after it.
    QChar LastLetter(std::size_t piece) const
    {
        for (qsizetype at = starts[piece + 1]; at > starts[piece]; --at) {
            if (!paragraph[at - 1].isSpace() && paragraph[at - 1] != WORD_JOINER)
                return paragraph[at - 1];
        }
        return {};
    }
    /// The first letter of a piece, after the joiners that may begin it.
    QChar FirstLetter(std::size_t piece) const
    {
        for (qsizetype at = starts[piece]; at < starts[piece + 1]; ++at) {
            if (paragraph[at] != WORD_JOINER)
                return paragraph[at];
        }
        return {};
    }
    /// The width of the pieces from `from` up to `to`, without the spaces that end them.
    qreal Width(std::size_t from, std::size_t to) const
    {
        qsizetype end = starts[to];
        while (end > starts[from] && paragraph[end - 1].isSpace())
            --end;
        return whole.cursorToX(end) - whole.cursorToX(starts[from]);
    }

private:
    const QString& paragraph;
    QTextLayout layout;
    QTextLine whole;
    /// Where a line may start, and the end of the text.
    QList<qsizetype> starts{0};
};

/// How many pieces each line holds, and what those lines cost.
struct LineChoice {
    QList<qsizetype> Counts;
    qreal Cost = 0;
};

/// How many of `pieces` pieces each of `lines` lines holds, chosen so that those lines are as long as each other as
/// they can be: the least sum of their squared shortfalls from `width`, where `lineWidth(from, to)` is the width of
/// the pieces from `from` up to `to` set on one line, and it grows as a line takes more pieces, and of
/// `breakCost(from, to)` for each line but the last. A line of more than one piece never runs past `width`, and one
/// of a single piece only where `allowsOneAlone` and `allowsOverflow` let it. No counts where no choice is allowed.
LineChoice leastShortfallLines(std::size_t pieces, int lines, qreal width,
                               const std::function<qreal(std::size_t, std::size_t)>& lineWidth,
                               bool allowsOneAlone = true, bool allowsOverflow = false,
                               const std::function<qreal(std::size_t, std::size_t)>& breakCost = {})
{
    constexpr qreal NONE = std::numeric_limits<qreal>::infinity();
    // cost[k][i]: the least cost of the first `i` pieces in `k` lines, the last of them from `from[k][i]`.
    std::vector<std::vector<qreal>> cost(lines + 1, std::vector<qreal>(pieces + 1, NONE));
    std::vector<std::vector<std::size_t>> from(lines + 1, std::vector<std::size_t>(pieces + 1, 0));
    cost[0][0] = 0;
    for (int k = 1; k <= lines; ++k) {
        for (std::size_t i = 1; i <= pieces; ++i) {
            for (std::size_t j = i; j-- > 0;) {
                const bool isAlone = i - j == 1;
                const qreal line = lineWidth(j, i);
                if (line > width && !(isAlone && allowsOverflow))
                    break;
                if (cost[k - 1][j] == NONE || (isAlone && !allowsOneAlone))
                    continue;
                const qreal shortfall = std::max(0.0, width - line);
                const qreal lineCost = shortfall * shortfall + (breakCost && i < pieces ? breakCost(j, i) : 0.0);
                if (cost[k - 1][j] + lineCost < cost[k][i]) {
                    cost[k][i] = cost[k - 1][j] + lineCost;
                    from[k][i] = j;
                }
            }
        }
    }
    LineChoice choice;
    if (cost[lines][pieces] == NONE)
        return choice;
    choice.Cost = cost[lines][pieces];
    for (std::size_t i = pieces, k = lines; k > 0; i = from[k][i], --k)
        choice.Counts.prepend(qsizetype(i - from[k][i]));
    return choice;
}

/// The width of each line that holds `counts` pieces, no wider than `width`, with a pixel to spare.
QList<qreal> widthsOf(const QList<qsizetype>& counts, qreal width,
                      const std::function<qreal(std::size_t, std::size_t)>& lineWidth)
{
    QList<qreal> widths;
    std::size_t start = 0;
    for (const qsizetype count : counts) {
        const std::size_t end = start + std::size_t(count);
        widths.append(std::min(width, std::ceil(lineWidth(start, end)) + 1));
        start = end;
    }
    return widths;
}

bool endsSentence(QChar letter)
{
    return QStringView(u"。！？.!?").contains(letter);
}

bool closesPhrase(QChar letter)
{
    return endsSentence(letter) || QStringView(u"、，」）,").contains(letter);
}

/// Whether a line that ends after piece `to - 1` ends on a closed phrase: after a stop or a comma, or after a closing
/// bracket that nothing continues, as a word written against it does ("（GPL）第3版以降、", "（CC BY 3.0）で").
bool closesPhraseAt(const LineBreaks& breaks, std::size_t to)
{
    const QChar last = breaks.LastLetter(to - 1);
    if (!QStringView(u"」）").contains(last))
        return closesPhrase(last);
    return to >= breaks.Pieces() || !breaks.FirstLetter(to).isLetterOrNumber();
}

/// How much of a sentence begun on a line that ends after piece `to - 1` follows on the next: the share of its
/// width, nothing where no sentence begins on the line after a stop, or where the line ends on a closed phrase.
qreal hangingShare(const LineBreaks& breaks, std::size_t from, std::size_t to)
{
    if (closesPhraseAt(breaks, to))
        return 0;
    for (std::size_t stop = to - 1; stop > from; --stop) {
        if (!endsSentence(breaks.LastLetter(stop - 1)))
            continue;
        std::size_t end = to;
        while (end < breaks.Pieces() && !endsSentence(breaks.LastLetter(end)))
            ++end;
        const qreal begun = breaks.Width(stop, to);
        const qreal rest = breaks.Width(to, std::min(end + 1, breaks.Pieces()));
        return rest / std::max(begun + rest, qreal(1));
    }
    return 0;
}

/// What a line that ends after piece `to - 1` costs beyond its shortfall, in squares of the font's size: most where
/// the line ends on the first words or phrases of a sentence begun on it ("…消えます。記録を", "…a stage. Each",
/// "…here? These short"), which read as left hanging, the more of the sentence that still follows on the next line;
/// in Japanese, also a little after a particle and more after any other phrase, where a full stop or a comma costs
/// nothing. A sentence left hanging whole costs as much as a line of `width` left empty.
qreal breakCost(const LineBreaks& breaks, std::size_t from, std::size_t to, qreal em, qreal width)
{
    constexpr qreal AFTER_PARTICLE = 0.25;
    constexpr qreal AFTER_PHRASE = 1;
    const QChar last = breaks.LastLetter(to - 1);
    if (closesPhraseAt(breaks, to))
        return 0;
    qreal cost = !isJapanese(last) && !closesPhrase(last)            ? 0
                 : QStringView(u"はがをにでへともや").contains(last) ? AFTER_PARTICLE
                                                                     : AFTER_PHRASE;
    return cost * em * em + width * width * hangingShare(breaks, from, to);
}

/// How many pieces each line holds, as leastShortfallLines chooses them in `lines` lines at `width`, each break
/// weighed by breakCost; where one of those lines cannot help leaving a sentence hanging, in one line more where
/// that costs less, no more than `mostLines` are allowed, and, where `keepsRunsCompany`, the line more leaves no run
/// alone on a line short of half the measure. Nothing where no choice is allowed.
QList<qsizetype> unhungLines(const LineBreaks& breaks, int lines, int mostLines, qreal width, qreal em,
                             const std::function<qreal(std::size_t, std::size_t)>& lineWidth, bool keepsRunsCompany)
{
    const std::size_t pieces = breaks.Pieces();
    const auto costOfBreak = [&](std::size_t from, std::size_t to) { return breakCost(breaks, from, to, em, width); };
    // Whether one of the lines leaves a sentence hanging.
    const auto hangs = [&](const QList<qsizetype>& counts) {
        for (std::size_t line = 0, from = 0; line < std::size_t(counts.size()); from += counts[line++]) {
            const std::size_t to = from + std::size_t(counts[line]);
            if (to < pieces && hangingShare(breaks, from, to) > 0)
                return true;
        }
        return false;
    };
    const LineChoice choice = leastShortfallLines(pieces, lines, width, lineWidth, true, false, costOfBreak);
    if (choice.Counts.isEmpty() || lines >= mostLines || !hangs(choice.Counts))
        return choice.Counts;
    const LineChoice more = leastShortfallLines(pieces, lines + 1, width, lineWidth, true, false, costOfBreak);
    bool leavesOneAlone = false;
    for (std::size_t line = 0, from = 0; keepsRunsCompany && line < std::size_t(more.Counts.size());
         from += more.Counts[line++])
        leavesOneAlone = leavesOneAlone || (more.Counts[line] == 1 && breaks.Width(from, from + 1) <= width / 2);
    return !more.Counts.isEmpty() && !leavesOneAlone && more.Cost < choice.Cost ? more.Counts : choice.Counts;
}

/// The lines of a paragraph broken where its lines may break into as many lines as it takes at `width`, as even as
/// `leastShortfallLines` makes them, a line ending where a phrase reads as closed rather than left open; where those
/// lines cannot help leaving a sentence hanging, in one line more where that costs less and `mostLines` allows it.
EvenLines evenLines(const QString& paragraph, const QFont& font, qreal width, const Formats& formats = {},
                    int mostLines = std::numeric_limits<int>::max())
{
    const int lines = wrap(paragraph, font, width, 1, formats).Lines;
    const LineBreaks breaks(paragraph, font, formats);
    if (!breaks.IsMeasured() || lines < 2)
        return {{width}, {qsizetype(breaks.Pieces())}};
    const auto lineWidth = [&](std::size_t from, std::size_t to) { return breaks.Width(from, to); };
    const qreal em = QFontMetricsF(font).height();
    const std::size_t pieces = breaks.Pieces();
    const QList<qsizetype> counts = unhungLines(breaks, lines, mostLines, width, em, lineWidth, true);
    if (counts.isEmpty())
        return {{width}, {qsizetype(pieces)}};
    int hanging = counts.size() > lines ? 1 : 0;
    for (std::size_t line = 0, from = 0; line + 1 < std::size_t(counts.size()); from += counts[line++])
        hanging += hangingShare(breaks, from, from + counts[line]) > 0.5 ? 1 : 0;
    return {widthsOf(counts, width, lineWidth), counts, hanging};
}

/// As evenLines, but for prose in a column of its own: in as many lines as filling each in turn takes, each line but
/// the last as full as it can be, and the last at least a third of the measure, so that the paragraph ends on no
/// stub. As little moves down to the last line as makes it long enough, spread over the lines before it so that none
/// of them breaks well short. Its lines end where a phrase reads as closed, as evenLines weighs them, so that none
/// ends on the first words of a sentence; where those lines cannot help it, one line more where that costs less. A
/// pixel to spare each, so that a line wrapped at it keeps all its letters.
QList<qreal> filledLines(const QString& paragraph, const QFont& font, qreal width,
                         int mostLines = std::numeric_limits<int>::max())
{
    // How much more a last line's every pixel short of a third weighs than a pixel short in a line before it.
    constexpr qreal STUB_WEIGHT = 3;
    // What a line of the column that breaks a sentence early fills of the measure at least, to be full.
    constexpr qreal FULL_LINE = 5.0 / 6;
    const int lines = wrap(paragraph, font, width, 1).Lines;
    const LineBreaks breaks(paragraph, font);
    if (!breaks.IsMeasured() || lines < 2)
        return {width};
    const std::size_t pieces = breaks.Pieces();
    const qreal shortestLast = width / 3;
    // A line as wide as the measure fits it, whatever its letters' widths add up to in floating point.
    const qreal room = width + 0.01;
    const auto lineWidth = [&](std::size_t from, std::size_t to) { return breaks.Width(from, to); };
    // The column fills its measure: a line before the last that ends inside a sentence, though the next piece would
    // fit on it, weighs what it lacks of a full line as a stub does, so that a line breaks short only where the last
    // would be a stub or where a sentence's end leaves it short; the last line falls short only by what it lacks of a
    // third.
    const auto weighedWidth = [&](std::size_t from, std::size_t to) {
        const qreal line = lineWidth(from, to);
        if (line > room)
            return line;
        if (to < pieces) {
            if (endsSentence(breaks.LastLetter(to - 1)) || lineWidth(from, to + 1) > room)
                return line;
            return line - STUB_WEIGHT * std::max(0.0, FULL_LINE * room - line);
        }
        return room - STUB_WEIGHT * std::max(0.0, shortestLast - line);
    };
    const QList<qsizetype> counts =
        unhungLines(breaks, lines, mostLines, room, QFontMetricsF(font).height(), weighedWidth, false);
    if (counts.isEmpty())
        return {width};
    return widthsOf(counts, width, lineWidth);
}

} // namespace

QString RichText::Escape(QString text)
{
    return text.replace(u'<', u"<"_s + WORD_JOINER);
}

QString RichText::Colored(const QString& text, QColor color)
{
    return u"<color=%1>%2</color>"_s.arg(color.name(), Escape(text));
}

void RichText::SetPhraseFinder(PhraseFinder finder)
{
    phraseFinder() = std::move(finder);
}

QString RichText::ToStyledText(const QString& markup)
{
    QString styled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : TAG.globalMatch(markup)) {
        styled += styledLiteral(markup.mid(done, tag.capturedStart() - done)) + styledTag(tag);
        done = tag.capturedEnd();
    }
    return styled + styledLiteral(markup.mid(done));
}

QString RichText::ToStyledParagraph(const QString& markup)
{
    return ToStyledText(keepLastWords(keepQuotes(markup)));
}

QString RichText::KeepPhrases(const QString& text)
{
    return keepPhrases(keepQuotes(text));
}

QString RichText::KeepParagraph(const QString& text)
{
    return keepLastWords(KeepPhrases(text));
}

QString RichText::ToPlainText(QString markup)
{
    return markup.replace(u"<br>"_s, u"\n"_s).remove(TAG).remove(WORD_JOINER);
}

qreal RichText::WidestRun(const QString& text, const QFont& font)
{
    qreal widest = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine whole = layout.createLine();
        layout.endLayout();
        if (!whole.isValid())
            continue;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
        qsizetype start = 0;
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
            qsizetype end = at;
            while (end > start && paragraph[end - 1].isSpace())
                --end;
            widest = std::max(widest, whole.cursorToX(end) - whole.cursorToX(start));
            start = at;
        }
    }
    return widest;
}

namespace {

QVariantMap balance(const QString& text, const Formats& formats, const QFont& font, qreal width, qreal height,
                    qreal lineHeight, int minimumPixelSize, bool fillsMeasure)
{
    QFont sized = font;
    if (height > 0 && font.pixelSize() > 0) {
        int size = font.pixelSize();
        for (; size > std::max(1, minimumPixelSize); --size) {
            sized.setPixelSize(size);
            if (wrap(text, sized, width, lineHeight, formats).Height <= height)
                break;
        }
        sized.setPixelSize(size);
    }
    // A paragraph takes a line more than wrapping gives it only where the height has room for it.
    int spareLines = std::numeric_limits<int>::max();
    if (height > 0) {
        const qreal line = wrap(u"x"_s, sized, width, lineHeight).Height;
        spareLines = line > 0
                         ? int(std::floor((height + 0.01) / line)) - wrap(text, sized, width, lineHeight, formats).Lines
                         : 0;
    }
    QVariantList widths;
    qsizetype start = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        const int wrapped = wrap(paragraph, sized, width, 1, formatsIn(formats, start, paragraph.size())).Lines;
        const int mostLines = spareLines > 0 ? wrapped + 1 : wrapped;
        const QList<qreal> lines =
            fillsMeasure
                ? filledLines(paragraph, sized, width, mostLines)
                : evenLines(paragraph, sized, width, formatsIn(formats, start, paragraph.size()), mostLines).Widths;
        if (lines.size() > wrapped && spareLines != std::numeric_limits<int>::max())
            --spareLines;
        for (const qreal line : lines)
            widths.append(line);
        start += paragraph.size() + 1;
    }
    qreal widest = 0;
    for (const QVariant& line : std::as_const(widths))
        widest = std::max(widest, line.toReal());
    return {{u"widths"_s, widths}, {u"width"_s, widest}, {u"pixelSize"_s, sized.pixelSize()}};
}

} // namespace

QVariantMap RichText::Balance(const QString& text, const QFont& font, qreal width, qreal height, qreal lineHeight,
                              int minimumPixelSize, bool fillsMeasure)
{
    return balance(text, {}, font, width, height, lineHeight, minimumPixelSize, fillsMeasure);
}

QVariantMap RichText::BalanceMarkup(const QString& markup, const QFont& font, qreal width, qreal height,
                                    qreal lineHeight, int minimumPixelSize, bool fillsMeasure)
{
    // The text as ToStyledParagraph shows it, its bold runs measured bold.
    const QString kept = keepLastWords(keepQuotes(markup));
    QString text;
    Formats formats;
    qsizetype boldFrom = -1;
    const auto literal = [&](const QString& letters) { text += keepPhrases(keepQuotes(letters).remove(WORD_JOINER)); };
    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : TAG.globalMatch(kept)) {
        literal(kept.mid(done, tag.capturedStart() - done));
        done = tag.capturedEnd();
        const QString name = tag.captured();
        if (name == u"<br>")
            text += u'\n';
        else if (name == u"<b>" && boldFrom < 0)
            boldFrom = text.size();
        else if (name == u"</b>" && boldFrom >= 0) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(boldFrom);
            range.length = static_cast<int>(text.size() - boldFrom);
            range.format.setFontWeight(QFont::Bold);
            formats << range;
            boldFrom = -1;
        }
    }
    literal(kept.mid(done));
    return balance(text, formats, font, width, height, lineHeight, minimumPixelSize, fillsMeasure);
}

namespace {

/// How many of the runs each line of `BalanceRuns` holds.
QList<int> balancedRunCounts(const QStringList& runs, const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    QList<qreal> starts{0};
    for (const QString& run : runs)
        starts.append(starts.last() + std::ceil(metrics.horizontalAdvance(RichText::ToPlainText(run))));
    const auto pieces = static_cast<std::size_t>(runs.size());
    const auto lineWidth = [&](std::size_t from, std::size_t to) { return starts[to] - starts[from]; };
    // As many lines as the runs take when each line is filled in turn.
    int lines = pieces > 0 ? 1 : 0;
    for (std::size_t i = 0, start = 0; i < pieces; ++i) {
        if (i > start && lineWidth(start, i + 1) > width) {
            ++lines;
            start = i;
        }
    }
    if (lines < 2)
        return pieces > 0 ? QList<int>{static_cast<int>(pieces)} : QList<int>{};
    // As evenLines chooses, but a run wider than the line stands alone on it, and alone only where it must.
    const auto choose = [&](bool allowsOneAlone) {
        QList<int> counts;
        for (const qsizetype count : leastShortfallLines(pieces, lines, width, lineWidth, allowsOneAlone, true).Counts)
            counts.append(static_cast<int>(count));
        return counts;
    };
    const QList<int> shared = choose(false);
    return shared.isEmpty() ? choose(true) : shared;
}

} // namespace

QVariantList RichText::BalanceRuns(const QStringList& runs, const QFont& font, qreal width)
{
    QVariantList lines;
    qsizetype start = 0;
    for (const int count : balancedRunCounts(runs, font, width)) {
        lines.append(QVariant(runs.mid(start, count)));
        start += count;
    }
    return lines;
}

QVariantMap RichText::BalanceList(const QStringList& items, const QString& separator, const QFont& font, qreal width)
{
    QStringList whole;
    for (const QString& item : items) {
        const QString letters = ToPlainText(item);
        QString joined;
        for (qsizetype i = 0; i < letters.size(); ++i) {
            if (i > 0 && !letters[i].isLowSurrogate())
                joined += WORD_JOINER;
            joined += letters[i];
        }
        whole.append(joined);
    }
    return Balance(whole.join(separator), font, width);
}

int RichText::HangingStarts(const QString& text, const QFont& font, qreal width)
{
    int hanging = 0;
    for (const QString& paragraph : text.split(u'\n'))
        hanging += evenLines(paragraph, font, width).Hanging;
    return hanging;
}

int RichText::LoneRuns(const QString& text, const QFont& font, qreal width)
{
    QList<EvenLines> paragraphs;
    qreal widest = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        paragraphs.append(evenLines(paragraph, font, width));
        for (const qreal line : std::as_const(paragraphs.last().Widths))
            widest = std::max(widest, line);
    }
    if (paragraphs.size() == 1 && paragraphs[0].Widths.size() == 1)
        return 0;
    int lone = 0;
    for (const EvenLines& lines : std::as_const(paragraphs)) {
        for (qsizetype i = 0; i < lines.Runs.size(); ++i)
            lone += lines.Runs[i] == 1 && lines.Widths[i] <= widest / 2 ? 1 : 0;
    }
    return lone;
}
