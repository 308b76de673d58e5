import QtQuick
import Tessaro.Engine

// Two scores that push against each other: mine from the left, the opponent's from the right.
Rectangle {
    id: root

    // Fractions of the width.
    property real myShare: 0
    property real opponentsShare: 0
    property int myScore: 0
    property int opponentsScore: 0
    property int textSize: Theme.textBody

    // A window on a bar of full length, so that the end stays round however little shows.
    component Part: Item {
        id: part

        property color color
        property real fullWidth

        clip: true

        Rectangle {
            x: -part.x
            width: part.fullWidth
            height: part.height
            radius: height / 2
            color: part.color
        }
    }

    radius: height / 2
    color: Theme.inkSoft

    // A side that scored is never narrower than its own count, which would otherwise stand on the other's colour.
    function sideWidth(share, score, countWidth) {
        return Math.min(root.width, Math.max(root.width * share, score > 0 ? countWidth + 2 * mine.x : 0))
    }

    Part {
        width: root.sideWidth(root.myShare, root.myScore, mine.width)
        height: root.height
        fullWidth: root.width
        color: Theme.blue
    }
    Part {
        id: opponents

        x: root.width - width
        width: root.sideWidth(root.opponentsShare, root.opponentsScore, theirs.width)
        height: root.height
        fullWidth: root.width
        color: Theme.vermilion
    }
    Rectangle {
        x: opponents.x - width / 2
        width: 6
        height: root.height
        visible: root.myShare + root.opponentsShare > 0.98 && Math.min(x, root.width - x) > 2.6 * root.textSize
        color: Theme.card
    }
    Label {
        id: mine

        x: root.radius * 0.7
        height: root.height
        text: root.myScore
        size: root.textSize
        bold: true
        color: Theme.onDark
    }
    Label {
        id: theirs

        // Its margin from the right, as the other's from the left.
        x: root.width - width - mine.x
        height: root.height
        text: root.opponentsScore
        size: root.textSize
        bold: true
        color: Theme.onDark
    }
}
