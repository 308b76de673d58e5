pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A strip with a button for each group of cards, which scrolls sideways when they do not all fit. Each button is a
// whole fingertip high, with room below for its edge.
ListView {
    id: root

    signal chosen(int row)

    height: Theme.touchSize + 16
    orientation: ListView.Horizontal
    leftMargin: Theme.gap
    rightMargin: Theme.gap
    spacing: Theme.gap / 2
    clip: true

    delegate: CardButton {
        id: button

        required property var modelData

        objectName: "jump_" + modelData.name
        // A grade's badge is drawn wide enough that its name reads at the theme's small size.
        width: Math.max(modelData.caption ? 126 : 276,
                        (root.width - 2 * Theme.gap + root.spacing) / Math.max(root.count, 1) - root.spacing)
        height: Theme.touchSize
        radius: Theme.radiusSmall
        // A group without cards lies flat as every control out of reach does, its name and badge easy to read.
        enabled: modelData.row >= 0
        label: modelData.caption || modelData.name
        onClicked: root.chosen(modelData.row)

        Picture {
            anchors.fill: parent
            anchors.margins: 8
            source: button.modelData.captionImage
        }
        Label {
            anchors.fill: parent
            anchors.margins: 10
            text: button.modelData.caption || (button.modelData.captionImage ? "" : button.modelData.name)
            bold: true
            fit: true
            color: button.enabled ? Theme.indigo : Theme.outOfReachInk
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
