/// The grammar of question sentences: plain text with bracket groups that pair one kanji with its reading, as in
/// `(夏,なつ)は[海,うみ]で(泳,およ)ぐ。` Sentences also arrive in links and from other players, so any text is
/// accepted: brackets that do not form a group are plain text.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace Markup {

constexpr QStringView NEW_LINE_TAG = u"<br>";
/// Separates phrases; laid out as an empty cell.
constexpr QChar WORD_DELIMITER = u'^';
/// In the reading of a blank: the model letter stays in view while the player writes.
constexpr QStringView PERMANENT_HINT = u"PH";

enum class Kind {
    Blank,    ///< `[海,うみ]`: to be written, or to be read.
    Shown,    ///< `(海,うみ)`: the conversion for display decides how it is shown.
    Furigana, ///< `{海,うみ}`: shown with its reading above it.
};

/// Views into the parsed text.
struct Group {
    Kind Type = Kind::Shown;
    QStringView Before; ///< The plain text since the previous group.
    QStringView Whole;  ///< With its brackets.
    QStringView Kanji;  ///< One letter, or none in the empty group `(br)`.
    QStringView Yomi;
};

struct Sentence {
    std::vector<Group> Groups;
    QStringView Tail; ///< The plain text after the last group.
    bool HasStrayBracket = false;
};

/// The result points into `text`.
Sentence Parse(QStringView text);
QString Write(Kind kind, QStringView kanji, QStringView yomi);
/// Appends to plain text, in which a delimiter is a blank and blanks never come in pairs.
void AppendPlain(QString& plain, QStringView text);

/// The markup cut into the lines of a plate that is `lettersInLine` cells wide. A line ends at a line tag or when it is
/// full, one cell early if the next line would otherwise open with punctuation.
QStringList BreakIntoLines(QStringView text, int lettersInLine);
/// Where the phrases of a text begin, as indexes into its letters: the text with each group as its kanji, each with
/// the reading that its group gives it (`readings`, empty for a plain letter). Nothing when it cannot tell.
using Phrasing = std::function<std::optional<QList<qsizetype>>(const QString& letters, const QStringList& readings)>;
/// The same in exactly `numLines` lines of about equal length, as a long sentence reads best: breaks fall between
/// phrases, after a space or punctuation; inside a word only when nothing else fits. No line opens with punctuation or
/// a small kana, and no letter stands alone on a line. With no `phrasing` the kinds of letters tell where words end:
/// kana after a kanji are its okurigana, and a run of kana goes on until a particle. Where that many lines cannot hold
/// the text, or the line tags ask for more, it breaks as above.
QStringList BreakIntoBalancedLines(QStringView text, int lettersInLine, int numLines, const Phrasing& phrasing = {});

struct BalancedLines {
    QStringList Lines;
    /// Whether a line had to break inside a word, as no breaking between words gave that many lines.
    bool SplitsAWord = false;
};
/// The same, and whether it splits a word.
BalancedLines BalanceLines(QStringView text, int lettersInLine, int numLines, const Phrasing& phrasing = {});

/// What an author got wrong in a sentence, one message a fault.
QStringList CheckFormat(const QString& text);

} // namespace Markup
