pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine

// A switch between a few choices, each named by a text key, which is also its object name.
Card {
    id: root

    property var keys: []
    property int current: 0
    property color accent: Theme.vermilion
    readonly property real tabWidth: (width - 24) / Math.max(keys.length, 1)

    signal chosen(int index)

    height: Theme.touchSize
    radius: height / 2
    border.width: 2
    border.color: Theme.line

    Rectangle {
        property real place: root.current

        x: 12 + place * root.tabWidth
        y: 12
        width: root.tabWidth
        height: parent.height - 24
        radius: height / 2
        visible: root.current >= 0 && root.current < root.keys.length
        color: root.accent

        Behavior on place { NumberAnimation { duration: Theme.normalMs; easing.type: Easing.OutCubic } }
    }
    Repeater {
        model: root.keys

        Pressable {
            id: tab

            required property int index
            required property string modelData

            objectName: modelData
            x: 12 + index * root.tabWidth
            width: root.tabWidth
            height: root.height
            labelKey: modelData
            sound: "Switched"
            scale: pressed ? 0.94 : 1
            onClicked: root.chosen(index)

            Label {
                anchors.fill: parent
                anchors.margins: 16
                // Many narrow tabs keep their text at full size rather than shrink one of them.
                anchors.leftMargin: root.keys.length > 4 ? 4 : 16
                anchors.rightMargin: anchors.leftMargin
                key: tab.modelData
                bold: tab.index === root.current
                fit: true
                color: tab.index === root.current ? Theme.onDark : Theme.ink
                horizontalAlignment: Text.AlignHCenter

                Behavior on color { ColorAnimation { duration: Theme.quickMs } }
            }
        }
    }
}
