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

    objectName: key
    height: 132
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
        anchors.left: number.right
        anchors.leftMargin: 10
        anchors.baseline: number.baseline
        text: qsTrId(root.unitKey).trim()
        size: Theme.textSmall
    }
}
