/// A cross of five kanji with a hidden centre: each outer kanji forms a word with it, read either from the centre
/// outwards or from the outer kanji inwards.
#pragma once

#include <QStringList>

#include <array>
#include <optional>

/// How many of the four words begin with the centre (PRE) and how many end with it (POST).
enum class ForLetterPuzzleType { NONE, PRE2_POST2, PRE3_POST1, PRE1_POST3, PRE4_POST0, PRE0_POST4 };

struct PuzzleLayout {
    ForLetterPuzzleType Type;
    /// Stands in the markup as the reading of the centre blank.
    QStringView Tag;
    /// For the top, left, right and bottom word: whether it begins with the centre.
    std::array<bool, 4> BeginsWithCentre;
};

namespace FourWordPuzzle {

constexpr QStringView TAG_PREFIX = u"<ar";
constexpr std::array<PuzzleLayout, 5> LAYOUTS{{
    {ForLetterPuzzleType::PRE2_POST2, u"<ar22>", {false, false, true, true}},
    {ForLetterPuzzleType::PRE3_POST1, u"<ar31>", {false, true, true, true}},
    {ForLetterPuzzleType::PRE1_POST3, u"<ar13>", {false, false, false, true}},
    {ForLetterPuzzleType::PRE4_POST0, u"<ar40>", {true, true, true, true}},
    {ForLetterPuzzleType::PRE0_POST4, u"<ar04>", {false, false, false, false}},
}};

/// The layout whose tag occurs in the text.
std::optional<PuzzleLayout> FindLayout(QStringView text);

/// The markup of a random puzzle, given the kanji that can follow and that can precede the centre in a word.
/// Nothing when they are fewer than four together.
std::optional<QString> Compose(const QString& centre, QStringList followers, QStringList leaders);

/// The top, left, right and bottom word of a puzzle's markup; nothing when the text is no puzzle.
std::optional<QStringList> ReadWords(QStringView markup);

} // namespace FourWordPuzzle
