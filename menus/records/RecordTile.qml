import QtQuick
import Tessaro.Engine

// One total of the overview: an icon, what is counted, and the count with its unit.
Rectangle {
    id: root

    property string key
    property string unitKey
    property int count
    property alias icon: glyph.name
    property alias accent: glyph.color
    // A mark's text, or none.
    property string badgeKey
    property string badgeName

    objectName: key
    readonly property int baseHeight: 132

    height: baseHeight + (badge.visible && !badge.isBeside ? badge.height + 12 : 0)
    radius: Theme.radius
    color: Theme.ground

    Icon {
        id: glyph
        x: 22
        anchors.verticalCenter: parent.verticalCenter
        size: 72
    }
    Label {
        x: 112
        y: 12
        width: parent.width - x - 12
        height: 44
        key: root.key
        size: Theme.textSmall
        fit: true
        color: Theme.inkSoft
    }
    Label {
        id: number
        objectName: "count"
        x: 112
        y: 46
        text: root.count
        size: 52
        bold: true
    }
    Label {
        id: unit
        anchors.left: number.right
        anchors.leftMargin: 10
        anchors.baseline: number.baseline
        text: qsTrId(root.unitKey).trim()
        size: Theme.textSmall
    }
    // A mark such as "New best!" stands on the count's line, at the tile's right and clear of the count; a count too
    // long for it to stand beside puts it on a line of its own under the count, and the tile grows to hold it.
    Rectangle {
        id: badge

        readonly property real rightX: root.width - width - 16
        readonly property bool isBeside: unit.x + unit.contentWidth + Theme.gap <= rightX

        objectName: root.badgeName
        x: isBeside ? rightX : number.x
        y: isBeside ? number.y + number.height / 2 - height / 2 : root.baseHeight - 12
        width: tag.contentWidth + 28
        height: 44
        radius: 22
        visible: root.badgeKey !== ""
        color: Theme.vermilion

        Label {
            id: tag
            anchors.centerIn: parent
            key: root.badgeKey
            size: Theme.textSmall
            bold: true
            color: Theme.onDark
        }
    }
}
