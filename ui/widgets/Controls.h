/// What the shared QML controls need from the game.
#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class Controls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isReleaseMode READ IsReleaseMode CONSTANT)

public:
    /// A SoundEffect by its name; nothing for "".
    Q_INVOKABLE static void playSound(const QString& name);
    Q_INVOKABLE static void commitTyping();

    /// A list of rows that scrolls shows no row cut at its top at rest. It is as tall as the whole rows that fit in
    /// `room`, at least one, each `pitch` apart (a row and the space under it), less the space under the last;
    /// `spacing` is that space.
    Q_INVOKABLE static qreal wholeRows(qreal room, qreal pitch, qreal spacing = 0);
    /// Where a list that has come to `offset` rests: at the start of the nearest row, `pitch` apart from 0. Its end,
    /// `end`, is rounded up to a row's start, so that the last rows stand under a whole row, with room to spare.
    Q_INVOKABLE static qreal restingOffset(qreal offset, qreal pitch, qreal end);
    /// Where a list of rows of any height rests when its top, `top`, has come into the row that starts at `start`,
    /// the next one starting at `next`: at the nearer of the two, or at `next` when `onward` (a row brought into sight
    /// from below keeps its place and the row cut above it goes).
    Q_INVOKABLE static qreal restingRowStart(qreal top, qreal start, qreal next, bool onward = false);

    /// Whether a dialog's card, `cardHeight` tall with all it would show, covers the whole screen, `screenHeight`,
    /// instead: where it would leave less than a touch target's height above and below it, through which only slivers
    /// of the screen's bars would peek past its edges, or where it would not fit between a gap below the things along
    /// the screen's top that reach `headerFoot` down and the bar of ways, `overMenuBar`, or the margin above the foot.
    static bool coversScreen(qreal cardHeight, qreal screenHeight, bool overMenuBar = false, qreal headerFoot = 0);
    /// Where a dialog's card stands on the screen it is open over, and how much room it gives its rows. `room` holds
    /// the screen's `screenWidth` and `screenHeight`; the card's `titleHeight`, `padding` around its rows and
    /// `rowsWidth` (its own width, or that of the rows of a dialog under it, which it covers whole); the height its
    /// rows take, `rowsHeight`; and the height they would take in full, `wantedHeight`, or 0 where they give none;
    /// `alwaysCoversScreen` for one that covers the screen whatever its rows; and the screen's `overMenuBar` and
    /// `headerFoot`. The card `coversScreen` where what it would show in full fits no card (see above): it is then
    /// the whole screen, its rows spread across it. Any other card stands in the middle of the room between the
    /// margins, or over the home screen above its bar of ways, and over a screen with a header, as the quiz screen,
    /// in the middle of the room under the margin, but no higher than a gap below the header's things; rows that then
    /// reach past that room have it reach the screen's edges, `edgeToEdge`, at its rows' width, so
    /// that no end of the bar peeks under its edge, nor a sliver of the header's things above it; but rows too tall for
    /// the room above the bar make a `sheet`, a card across the screen's width that rises from its foot, over the bar
    /// whole, as tall as its rows with its title, its padding above them and the margin of the screen's foot as its
    /// own under them, no higher than a card's top may stand (rows taller than that reach the screen's edges). A card
    /// that covers the screen, or reaches its edges, gives its rows the room down to its own foot (`contentRoom`,
    /// under its title and padding); a sheet, the same room, so that a list that fills the room it is given grows past
    /// it; one above the bar, the room above it. What is returned: `coversScreen`, `edgeToEdge`, `sheet`, the card's
    /// `width`, `height`, `radius` and `centerOffset` (how far below the screen's middle its middle stands), its rows'
    /// `rowsLeft` and `rowsWidth` on it, and `contentRoom`.
    Q_INVOKABLE static QVariantMap placeCard(const QVariantMap& room);
    /// The highest a dialog's card stands on a screen whose header's things reach `headerFoot` down: the margin from
    /// the top, or a gap below those things, so that it leaves no sliver of them above its edge.
    Q_INVOKABLE static qreal cardTop(qreal headerFoot);
    /// How much room the home screen has to spare on a screen `screenHeight` tall, by which its parts grow: 0 on the
    /// lowest stage, 1 on a phone, more on a tall one.
    Q_INVOKABLE static qreal homeRoominess(qreal screenHeight);
    /// How tall the bar of ways along the home screen's foot stands on a screen `screenHeight` tall: taller by the
    /// home screen's roominess.
    Q_INVOKABLE static qreal menuBarHeight(qreal screenHeight);
    /// The room a dialog's card keeps below it on a screen `screenHeight` tall: the margin, as above it, or over the
    /// bar of ways, `overMenuBar`, the bar's height and a gap, so that the card ends above the bar rather than across
    /// it, standing in the middle of the screen above the bar.
    Q_INVOKABLE static qreal cardRoom(qreal screenHeight, bool overMenuBar);

    /// How a bar of tabs shares `room` among captions `captions` wide, each with `padding` on both sides: every tab
    /// as wide as its caption and its padding, and the room left shared alike; or, where the captions do not fit,
    /// each caption's text made smaller by one scale for the whole bar, so that no tab's text is smaller than another's
    /// and every caption keeps its padding, down to the small text size. `scale` is that scale, `widths` the tabs'.
    Q_INVOKABLE static QVariantMap tabWidths(const QList<qreal>& captions, qreal room, qreal padding);

    /// The one scale for the captions of a row of buttons, each `captions` wide on one line at its size, in `rooms` as
    /// wide: 1 where every caption fits; else the largest at which they all fit on one line, where that keeps them at
    /// the small text size or above; else 1 again, and a caption too wide breaks between its words at its size. So a
    /// row never sets one caption on two lines beside others on one that could all have shared one line.
    Q_INVOKABLE static qreal rowCaptionScale(const QList<qreal>& captions, const QList<qreal>& rooms);
    /// The whole size a caption of `textSize` is set at in a row of that `scale`: its own at 1, else the scaled size,
    /// never below the small text size unless its own is.
    Q_INVOKABLE static int rowCaptionSize(int textSize, qreal scale);

    static bool IsReleaseMode();
};
