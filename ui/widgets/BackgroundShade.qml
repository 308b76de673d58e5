import QtQuick
import Tessaro.Engine

// Dims what lies behind a dialog or a card, and takes its taps. A `window` leaves a round part of it in sight and
// unshaded, such as the avatar a dialog colours; a tap there is a tap on the shade.
TapBlocker {
    id: root

    property rect window: Qt.rect(0, 0, 0, 0)
    readonly property bool windowed: window.width > 0 && window.height > 0
    readonly property real hole: Math.min(window.width, window.height)
    readonly property point middle: Qt.point(window.x + window.width / 2, window.y + window.height / 2)
    // A ring as wide as the way from the window to the farthest corner covers all the rest.
    readonly property real reach: Math.hypot(Math.max(middle.x, width - middle.x), Math.max(middle.y, height - middle.y))

    clip: windowed

    Rectangle {
        anchors.fill: parent
        visible: !root.windowed
        color: Theme.shade
    }
    Rectangle {
        objectName: "shadeWindow"
        visible: root.windowed
        x: root.middle.x - width / 2
        y: root.middle.y - height / 2
        width: root.hole + 2 * root.reach
        height: width
        radius: width / 2
        color: "transparent"
        border.width: root.reach
        border.color: Theme.shade
    }
}
