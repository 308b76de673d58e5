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

    Part {
        width: root.width * root.myShare
        height: root.height
        fullWidth: root.width
        color: Theme.blue
    }
    Part {
        x: root.width - width
        width: root.width * root.opponentsShare
        height: root.height
        fullWidth: root.width
        color: Theme.vermilion
    }
    Rectangle {
        x: root.width * root.myShare - width / 2
        width: 6
        height: root.height
        visible: root.myShare + root.opponentsShare > 0.98 && Math.min(x, root.width - x) > 2.6 * root.textSize
        color: Theme.card
    }
    Label {
        x: root.radius * 0.7
        height: root.height
        text: root.myScore
        size: root.textSize
        bold: true
        color: Theme.onDark
    }
    Label {
        x: root.width - width - root.radius * 0.7
        height: root.height
        text: root.opponentsScore
        size: root.textSize
        bold: true
        color: Theme.onDark
    }
}
