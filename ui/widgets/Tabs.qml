pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A switch between a few choices, each named by a text key, which is also its object name.
Card {
    id: root

    property var keys: []
    property int current: 0
    property color accent: Theme.vermilion
    // Each tab is as wide as its name in bold with room on both sides, and what room is left is shared alike, so that
    // a long name keeps clear of its neighbours and of the bar's rounded ends; names too long for the bar are all set
    // one size smaller.
    readonly property real room: width - 24
    // Read again as the measures come, as they come after the bar.
    readonly property var captionWidths: {
        const widths = [];
        for (let i = 0; i < measures.count; ++i)
            widths.push(measures.itemAt(i) ? measures.itemAt(i).implicitWidth : 0);
        return widths;
    }
    readonly property var shares: Controls.tabWidths(captionWidths, room, tabPadding)
    readonly property var tabWidths: shares.widths
    readonly property int textSize: Math.floor(Theme.textBody * shares.scale)
    readonly property int tabPadding: keys.length > 4 ? 14 : 24

    function tabX(index) {
        let x = 12;
        for (let i = 0; i < index; ++i)
            x += tabWidths[i] || 0;
        return x;
    }

    signal chosen(int index)

    height: Theme.touchSize
    radius: height / 2
    border.width: 2
    border.color: Theme.line

    Repeater {
        id: measures
        model: root.keys

        Label {
            required property string modelData
            visible: false
            key: modelData
            bold: true
        }
    }
    Rectangle {
        property real place: root.tabX(root.current)

        x: place
        y: 12
        width: root.tabWidths[root.current] || 0
        height: parent.height - 24
        radius: height / 2
        visible: root.current >= 0 && root.current < root.keys.length
        color: root.accent

        Behavior on place { NumberAnimation { duration: Theme.normalMs; easing.type: Easing.OutCubic } }
        Behavior on width { NumberAnimation { duration: Theme.normalMs; easing.type: Easing.OutCubic } }
    }
    Repeater {
        model: root.keys

        Pressable {
            id: tab

            required property int index
            required property string modelData

            objectName: modelData
            x: root.tabX(index)
            width: root.tabWidths[index] || 0
            height: root.height
            labelKey: modelData
            sound: "Switched"
            scale: pressed ? 0.94 : 1
            onClicked: root.chosen(index)

            Label {
                anchors.fill: parent
                anchors.margins: 16
                anchors.leftMargin: root.tabPadding
                anchors.rightMargin: root.tabPadding
                key: tab.modelData
                size: root.textSize
                bold: tab.index === root.current
                color: tab.index === root.current ? Theme.onDark : Theme.ink
                horizontalAlignment: Text.AlignHCenter

                Behavior on color { ColorAnimation { duration: Theme.quickMs } }
            }
        }
    }
}
