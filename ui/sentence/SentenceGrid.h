/// Puts a sentence's markup on a grid: which letter goes in which cell, and where the cells lie in a region.
#pragma once

#include "core/questions/Markup.h"
#include "engine/Vec2.h"

#include <QList>
#include <QSizeF>

#include <functional>

enum class PlateLayoutType { DEFAULT, ENGLISH, WIDE, EXTRA_WIDE, SYNMETRIC, PRACTICE, SHOW_FIXED_NOTE };

struct GridCell {
    /// `Shown` is a plain letter.
    Markup::Kind Kind = Markup::Kind::Shown;
    QString Letter;
    QString Yomi;
    int Column = 0;
    int Line = 0;
    /// Counts from 1 over the full grid, so a short line skips numbers.
    int SerialNo = 0;
    /// Counts from 1 over the plain text, line tags included, as word cuts do.
    int TextPosition = 0;

    bool IsBracket() const { return Kind != Markup::Kind::Shown; }
    /// A kanji or blank with a reading to show above it.
    bool HasReading() const { return IsBracket() && !Yomi.isEmpty() && Yomi != Markup::PERMANENT_HINT; }
    /// The letters of the reading as it is shown, without the mark of a hint that stays.
    qsizetype ReadingLength() const
    {
        return Yomi.size() - (Yomi.startsWith(Markup::PERMANENT_HINT) ? Markup::PERMANENT_HINT.size() : 0);
    }
    /// A plain kana or punctuation mark, over which a reading beside it may reach, as ruby overhangs kana. A kanji,
    /// a blank, a space or a Latin letter lends none.
    bool LendsRoomToReadings() const;
};

/// From the region's centre, y up.
struct CellPlace {
    Vec2 Center;
    float Size = 0;
    /// The cell's share of its line.
    float Pitch = 0;
};

struct GridWord {
    QString Text;
    int StartSerialNo = 1;
    int EndSerialNo = 1;
};

class SentenceGrid {
public:
    static constexpr int NUM_MAX_LINES = 3;
    /// The most that each letter of a reading takes of its kanji's size: more than half of it, as in a child's book,
    /// so that a reading reaches the small text size over kanji that a plate's height keeps small.
    static constexpr float READING_LETTER_SHARE = 0.58f;
    /// A blank grows to this many times its size for a moment, with its reading, and the plate leaves room for that.
    static constexpr float ENLARGED_BLANK = 1.4f;
    /// The most that a cell, or a reading that has a neighbour, takes of its share of the line.
    static constexpr float MAX_FILL = 0.96f;
    /// The air that readings of neighbouring words keep between them, in their kanji's sizes.
    static constexpr float READING_CLEARANCE = 0.12f;

    /// How far a reading may reach over a neighbour that lends it room, of this pitch and size: one reading letter,
    /// and where `isShared`, as a reading on the neighbour's other side may reach over it too, no more than that
    /// reading leaves clear of the neighbour: it is `otherNeed` wider than its word, and where it needs more than
    /// half of the neighbour, each has less than half.
    static float OverhangRoom(float pitch, float size, bool isShared, float otherNeed = 0);

    /// How far a reading may reach into the pitch of a neighbour `size` large that has a reading of its own,
    /// `reading` wide: over the margin that a wide cell keeps beside its letter, never over the letter itself, and
    /// clear of its reading; less than nothing where the two readings must share the room between them.
    static float MarginRoom(float pitch, float size, float reading);

    /// How much wider than its word is the reading of the word that begins at cell `from` and reads on by `step` (1 or
    /// -1): what the readings of its cells take past their pitches, `overrunOf` each, over the cells from `from` on
    /// for as long as a cell has a reading, `hasReading`, and it and the next both `join` one word. Both tests are
    /// false past the line's ends.
    static float WordOverrun(qsizetype from, qsizetype step, const std::function<bool(qsizetype)>& hasReading,
                             const std::function<bool(qsizetype)>& joins,
                             const std::function<float(qsizetype)>& overrunOf);

    SentenceGrid() = default;
    /// With `balancedLines` the text is spread evenly over that many lines, if it can be, breaking between the phrases
    /// that `phrasing` finds; else each line is filled. A line holds the layout's letters, or `lettersInLine` where
    /// that is more: a plate that scales its sentence to its width may set it on fewer, longer lines, its cells still
    /// sized by the layout's count before they are scaled.
    SentenceGrid(const QString& markup, PlateLayoutType layout, int maxLines = NUM_MAX_LINES, int balancedLines = 0,
                 const Markup::Phrasing& phrasing = {}, int lettersInLine = 0);

    static int GetNumMaxLettersInLine(PlateLayoutType layout);
    /// The fewest letters a line must hold for the markup to take no more than `numLines` lines, and never fewer than
    /// the layout's; more lines than that where its line tags ask for them.
    static int LettersToFit(const QString& markup, PlateLayoutType layout, int numLines);

    /// In reading order.
    const QList<GridCell>& Cells() const { return cells; }
    int NumLines() const { return numLines; }
    /// Whether text was dropped for want of lines.
    bool IsCutShort() const { return isCutShort; }
    /// Whether balanced lines had to break inside a word.
    bool SplitsAWord() const { return splitsAWord; }
    /// How tall the lines stand, counted in lines that each have a row of readings above their letters: a line
    /// without readings has no such row, as `Place` sets it.
    float LinesTall() const;

    /// One place for every cell. With `readingsAsked` the blanks' readings are the question, hidden under a slot that
    /// takes no more room than the blanks have.
    QList<CellPlace> Place(QSizeF region, bool readingsAsked = false) const;
    /// `cuts` lists the text position of each word's last letter; those that make no sense are ignored.
    GridWord FindWord(int serialNo, const QString& cuts) const;

private:
    QList<GridCell> cells;
    PlateLayoutType layoutType = PlateLayoutType::DEFAULT;
    int numMaxLines = NUM_MAX_LINES;
    int numLines = 0;
    bool isCutShort = false;
    bool splitsAWord = false;
};
