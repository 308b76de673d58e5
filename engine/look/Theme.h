/// Every colour, typeface, size and duration of the game's look: ink on paper. Sizes are panel units.
#pragma once

#include "engine/Text.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <array>

class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor ground MEMBER ground CONSTANT)
    Q_PROPERTY(QColor groundDeep MEMBER groundDeep CONSTANT)
    Q_PROPERTY(QColor card MEMBER card CONSTANT)
    Q_PROPERTY(QColor line MEMBER line CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)
    Q_PROPERTY(QColor inkSoft MEMBER inkSoft CONSTANT)
    Q_PROPERTY(QColor plate MEMBER plate CONSTANT)
    Q_PROPERTY(QColor indigo MEMBER indigo CONSTANT)
    Q_PROPERTY(QColor indigoDark MEMBER indigoDark CONSTANT)
    Q_PROPERTY(QColor vermilion MEMBER vermilion CONSTANT)
    Q_PROPERTY(QColor blue MEMBER blue CONSTANT)
    Q_PROPERTY(QColor green MEMBER green CONSTANT)
    Q_PROPERTY(QColor gold MEMBER gold CONSTANT)
    Q_PROPERTY(QColor goldPale MEMBER goldPale CONSTANT)
    Q_PROPERTY(QColor goldDeep MEMBER goldDeep CONSTANT)
    Q_PROPERTY(QColor onDark MEMBER onDark CONSTANT)
    Q_PROPERTY(QColor onDarkSoft MEMBER onDarkSoft CONSTANT)
    Q_PROPERTY(QColor disabled MEMBER disabled CONSTANT)
    Q_PROPERTY(QColor outOfReachFace MEMBER outOfReachFace CONSTANT)
    Q_PROPERTY(QColor outOfReachInk MEMBER outOfReachInk CONSTANT)
    Q_PROPERTY(QColor outOfReachGlyph MEMBER outOfReachGlyph CONSTANT)
    Q_PROPERTY(QColor shade MEMBER shade CONSTANT)
    Q_PROPERTY(QColor shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QString uiFont MEMBER uiFont CONSTANT)
    Q_PROPERTY(QString kanjiFont MEMBER kanjiFont CONSTANT)
    Q_PROPERTY(QString iconFont MEMBER iconFont CONSTANT)
    Q_PROPERTY(int textSmall MEMBER textSmall CONSTANT)
    Q_PROPERTY(int textBody MEMBER textBody CONSTANT)
    Q_PROPERTY(int textLarge MEMBER textLarge CONSTANT)
    Q_PROPERTY(int textTitle MEMBER textTitle CONSTANT)
    Q_PROPERTY(int textHuge MEMBER textHuge CONSTANT)
    Q_PROPERTY(int radiusSmall MEMBER radiusSmall CONSTANT)
    Q_PROPERTY(int radius MEMBER radius CONSTANT)
    Q_PROPERTY(int radiusLarge MEMBER radiusLarge CONSTANT)
    Q_PROPERTY(int gap MEMBER gap CONSTANT)
    Q_PROPERTY(int margin MEMBER margin CONSTANT)
    Q_PROPERTY(int cardShadow MEMBER cardShadow CONSTANT)
    Q_PROPERTY(int markWeight MEMBER markWeight CONSTANT)
    Q_PROPERTY(int touchSize MEMBER touchSize CONSTANT)
    Q_PROPERTY(int balloonTail MEMBER balloonTail CONSTANT)
    Q_PROPERTY(int balloonTailInset MEMBER balloonTailInset CONSTANT)
    Q_PROPERTY(int headerHeight MEMBER headerHeight CONSTANT)
    Q_PROPERTY(int dialogWidth MEMBER dialogWidth CONSTANT)
    Q_PROPERTY(int quickMs MEMBER quickMs CONSTANT)
    Q_PROPERTY(int normalMs MEMBER normalMs CONSTANT)
    Q_PROPERTY(int slowMs MEMBER slowMs CONSTANT)

public:
    static constexpr QColor ground{0xF4, 0xEC, 0xDA};
    static constexpr QColor groundDeep{0xE9, 0xDF, 0xC7};
    static constexpr QColor card{0xFF, 0xFD, 0xF7};
    static constexpr QColor line{0xDD, 0xD2, 0xB9};
    static constexpr QColor ink{0x1F, 0x1D, 0x1B};
    static constexpr QColor inkSoft{0x67, 0x5F, 0x52};
    static constexpr QColor plate{0x45, 0x42, 0x3C}; // behind a sentence
    static constexpr QColor indigo{0x24, 0x41, 0x6B};
    static constexpr QColor indigoDark{0x1A, 0x30, 0x52};
    static constexpr QColor vermilion{0xCF, 0x44, 0x27}; // the opponent, and the main action
    static constexpr QColor blue{0x2F, 0x62, 0xA8};      // me
    static constexpr QColor green{0x4F, 0x7F, 0x3B};
    static constexpr QColor gold{0xE2, 0xA9, 0x2B};
    static constexpr QColor goldPale{0xF6, 0xE2, 0xA8};
    static constexpr QColor goldDeep{0x7A, 0x56, 0x00}; // gold as text on paper, 5:1 even on pale gold
    static constexpr QColor onDark{0xFF, 0xFF, 0xFF};
    static constexpr QColor onDarkSoft{0xD5, 0xDC, 0xE8};
    static constexpr QColor disabled{0xB9, 0xB1, 0xA0};
    /// A control out of reach is never faded: it lies flat on a face of the deep ground inside a muted outline (line),
    /// its text and icons in an ink a step softer than ink that still reads at 6.9:1 on that face, and its pictures
    /// in full colour. Where it opens later, a lock says so.
    static constexpr QColor outOfReachFace = groundDeep;
    static constexpr QColor outOfReachInk{0x4E, 0x47, 0x3C};
    /// An icon out of reach that stands alone, with no face to lie flat on (a page arrow, a flat round button): it
    /// is plainly off by its faintness, yet still a shape at 3:1 on the ground, its deep face and a card.
    static constexpr QColor outOfReachGlyph{0x85, 0x7D, 0x6E};
    static constexpr QColor shade{0x15, 0x12, 0x0E, 0x99};
    static constexpr QColor shadow{0x3A, 0x2C, 0x10, 0x26};

    /// A model stroke shown as a guide or replayed: the one to write now in gold, the others in pale gold.
    static constexpr QColor hintCurrent = gold;
    static constexpr QColor hintOther = goldPale;
    /// Marks where the gold kaku starts, on its own head.
    static constexpr QColor hintStart = goldDeep;
    /// The parts of a kanji taken apart, each in its own colour. The first is that of a hint; neighbours differ in hue
    /// and in lightness, so that even two parts side by side never read as one.
    static constexpr std::array<QColor, 15> partColors{{
        hintCurrent,
        blue,
        vermilion,
        green,
        goldDeep,
        {0x7E, 0x4A, 0x8C}, // plum
        {0x2C, 0x7C, 0x80}, // teal
        {0x8B, 0x5A, 0x2B}, // chestnut
        {0xC2, 0x57, 0x7A}, // rose
        indigo,
        {0x8A, 0x94, 0x2E}, // moss
        {0x5B, 0x8F, 0xCF}, // sky
        {0xB8, 0x6E, 0x1F}, // ochre
        {0x3E, 0x6B, 0x4F}, // pine
        {0x5A, 0x62, 0x70}, // slate
    }};

    /// The avatar's colours, nine for each of its categories in the order of AvatarPartColor: hair, eyes, skin and
    /// glasses. They are the palette's inks and those of the parts; skin keeps its own tones, from fair to deep.
    static constexpr QColor ash{0xC9, 0xC3, 0xB8};
    static constexpr std::array<QColor, 36> avatarColors{{
        // hair
        ink,
        partColors[7],
        ash,
        gold,
        partColors[12],
        partColors[13],
        vermilion,
        partColors[11],
        partColors[8],
        // eyes
        ink,
        blue,
        partColors[11],
        vermilion,
        partColors[12],
        partColors[6],
        partColors[8],
        partColors[5],
        green,
        // skin
        {0xF8, 0xE1, 0xCB},
        {0xEF, 0xC6, 0x8E},
        {0xFF, 0xE0, 0xDE},
        {0xFF, 0xDB, 0xB6},
        {0xEA, 0xC4, 0x9C},
        {0xBB, 0x71, 0x53},
        {0xF1, 0xA1, 0x8B},
        {0x94, 0x60, 0x39},
        {0x55, 0x32, 0x1A},
        // glasses
        ink,
        indigo,
        ash,
        partColors[7],
        vermilion,
        partColors[8],
        gold,
        green,
        partColors[5],
    }};

    /// The grade badges, from the first grade to the last: each of the palette's inks, green, blue, indigo and
    /// vermilion, and then its deep step, four fifths of it with a fifth of ink; last the plate and the ink. No hue
    /// comes from outside the palette, and every one carries card-white text at 4.5:1 or more. The levels take every
    /// other step, the palette's inks themselves.
    static constexpr std::array<QColor, 10> gradeColors{{
        green,
        {0x45, 0x6B, 0x35}, // deep green
        blue,
        {0x2C, 0x54, 0x8C}, // deep blue
        indigo,
        {0x23, 0x3A, 0x5B}, // deep indigo
        vermilion,
        {0xAC, 0x3C, 0x25}, // deep vermilion
        plate,
        ink,
    }};

    static inline const QString uiFont = u"Noto Sans CJK JP"_s;
    /// Textbook forms, for kanji that are being learnt.
    static inline const QString kanjiFont = u"Klee One"_s;
    static inline const QString iconFont = u"Material Icons"_s;

    static constexpr int textSmall = 30;
    static constexpr int textBody = 38;
    static constexpr int textLarge = 46;
    static constexpr int textTitle = 58;
    static constexpr int textHuge = 88;
    static constexpr int radiusSmall = 16;
    static constexpr int radius = 30;
    static constexpr int radiusLarge = 48;
    static constexpr int gap = 24;
    static constexpr int margin = 48;
    /// How far a card's shadow reaches under its foot.
    static constexpr int cardShadow = 6;
    /// The weight of a mark drawn on a sentence: an underline, the ring of a box or a reading's slot asked for.
    static constexpr int markWeight = 6;
    /// A touch target's least side.
    static constexpr int touchSize = 120;
    /// How far a speech balloon's tail reaches out of its body, and how far from the body's side a tail stands when
    /// it is not in the middle.
    static constexpr int balloonTail = 24;
    static constexpr int balloonTailInset = 60;
    static constexpr int headerHeight = 180;
    static constexpr int dialogWidth = 940;

    static constexpr int quickMs = 150;
    static constexpr int normalMs = 220;
    static constexpr int slowMs = 300;
    static constexpr float quickSeconds = quickMs / 1000.0f;
    static constexpr float normalSeconds = normalMs / 1000.0f;
    static constexpr float slowSeconds = slowMs / 1000.0f;
    /// How long a tint takes to go back into the ink: so short that the eye sees the tint, then the ink, and hardly
    /// ever the dark mix of the two between.
    static constexpr float tintFadeSeconds = 0.1f;
};
