import QtQuick
import Tessaro.Engine

// The paper under a writing square. Give it the square's size: the sheet reaches a little beyond.
Item {
    id: root

    property url paper
    property url cornerTag

    Item {
        id: sheet

        anchors.centerIn: parent
        width: root.width * 25 / 24
        height: width

        Rectangle {
            x: sheet.width * 0.004
            y: sheet.width * 0.012
            width: sheet.width
            height: sheet.height
            radius: sheet.width * 0.024
            color: Theme.shadow
        }
        Picture {
            anchors.fill: parent
            // From the width alone: a rich paper is slow to render, and would be rendered for each side that changes.
            sourceSize.width: Math.ceil(sheet.width)
            sourceSize.height: 0
            source: root.width > 0 ? root.paper : ""
        }
        Picture {
            width: sheet.width * 0.14
            height: width
            source: root.cornerTag
        }
    }
}
