/// A kanji cell with its reading spread above it. In an editor it also wears a frame, a focus ring and a blank mark.
#pragma once

#include "ui/sentence/LayoutPlateElement.h"

class LayoutLetterWithYomigana : public LayoutPlateElement {
    Q_OBJECT
    QML_NAMED_ELEMENT(LayoutLetterWithYomiganaLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(QString YomiganaDisplay MEMBER YomiganaDisplay NOTIFY changed)
    Q_PROPERTY(QColor YomiganaColor MEMBER yomiganaColor NOTIFY changed)
    Q_PROPERTY(float YomiganaWidth READ YomiganaWidth NOTIFY changed)
    /// Of the reading's centre from the kanji's, where it spreads over more room on one side.
    Q_PROPERTY(float YomiganaShift MEMBER yomiganaShift NOTIFY changed)
    Q_PROPERTY(float YomiganaLetterSize READ YomiganaLetterSize NOTIFY changed)
    Q_PROPERTY(float ReadingGlyphShare READ readingGlyphShare CONSTANT)
    Q_PROPERTY(float ReadingDrop MEMBER READING_DROP CONSTANT)
    Q_PROPERTY(float ReadingLetterWidth MEMBER READING_LETTER_WIDTH CONSTANT)
    Q_PROPERTY(bool HasBaseFrame MEMBER hasBaseFrame NOTIFY changed)
    Q_PROPERTY(bool IsFocused READ GetFocus NOTIFY changed)
    Q_PROPERTY(bool IsMarkedAsBlank READ GetIsQuestionBlank NOTIFY changed)

public:
    /// A reading may always spread this wide over its kanji, in the kanji's sizes, however its neighbours crowd it.
    static constexpr float RELATIVE_YOMIGANA_WIDTH_DEFAULT = 1.6f;

    LayoutLetterWithYomigana(LetterLayoutPlate& plate, const GridCell& cell, QColor letterColor)
        : LayoutPlateElement(plate, cell, letterColor), Kanji(cell.Letter), Yomigana(cell.Yomi),
          YomiganaDisplay(cell.Yomi), yomiganaColor(letterColor)
    {
    }

    /// Call it after changing `YomiganaDisplay`.
    void UpdateYomigana() { emit changed(); }
    void SetYomiganaColor(QColor letterColor) { Set(yomiganaColor, letterColor); }
    void SetYomiganaBand(float width, float shift)
    {
        Set(yomiganaWidth, width);
        Set(yomiganaShift, shift);
    }
    float YomiganaWidth() const { return yomiganaWidth; }
    float YomiganaLetterSize() const
    {
        return ReadingLetterSize(static_cast<float>(Rect().width()), yomiganaWidth, YomiganaDisplay.size());
    }
    /// The cell of each of a reading's `count` letters above a kanji `cellWidth` wide, spread over `band`.
    static float ReadingLetterSize(float cellWidth, float band, qsizetype count)
    {
        return std::min(cellWidth * SentenceGrid::READING_LETTER_SHARE,
                        band / static_cast<float>(std::max<qsizetype>(1, count)));
    }
    /// Where its reading's letters stand, on the plate: none without a reading.
    QRectF ReadingRect() const
    {
        if (YomiganaDisplay.isEmpty() || yomiganaWidth <= 0)
            return {};
        const qreal size = YomiganaLetterSize();
        const auto count = static_cast<qreal>(YomiganaDisplay.size());
        const qreal width = count * std::min(yomiganaWidth / count, READING_LETTER_WIDTH * size);
        const qreal bottom = Rect().top() - READING_DROP * Rect().height();
        return {Rect().center().x() + yomiganaShift - width / 2, bottom - size, width, size};
    }
    /// A reading's letters are drawn at this share of their cells.
    static constexpr float READING_GLYPH_SHARE = 0.92f;
    /// A reading's cell is at most this much wider than tall: a short reading keeps together over a wide band.
    static constexpr float READING_LETTER_WIDTH = 1.15f;
    /// The air between a letter and the reading above it, in letter sizes, as `Yomigana` sets it.
    static constexpr float READING_DROP = 0.06f;

    void ShowBaseFrame() { Set(hasBaseFrame, true); }
    void SetFocus(bool focused) { Set(isFocused, focused); }
    bool GetFocus() const { return isFocused; }
    void SetIsQuestionBlank(bool isBlank) { Set(isQuestionBlank, isBlank); }
    bool GetIsQuestionBlank() const { return isQuestionBlank; }

    QString Kanji;
    QString Yomigana;
    QString YomiganaDisplay;

private:
    static float readingGlyphShare() { return READING_GLYPH_SHARE; }

    QColor yomiganaColor;
    float yomiganaWidth = 0;
    float yomiganaShift = 0;
    bool hasBaseFrame = false;
    bool isFocused = false;
    bool isQuestionBlank = false;
};
