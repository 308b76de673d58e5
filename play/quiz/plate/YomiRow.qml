pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

// One kind of reading of the kanji being practised; a tap speaks it.
Pressable {
    id: root

    /// Spoken as it stands.
    property string yomi
    /// Shown: ReadingsMarkup of the same readings.
    property string shown
    /// The height of every reading at the small and at the body text size, in lines of their natural height.
    readonly property real textHeight: probe.height
    readonly property real bodyHeight: large.height
    /// The owner narrows it where two rows must share little room.
    property real padding: 16
    /// The share of their natural height that the readings' lines keep, where the owner draws them nearer.
    property real pitch: 1
    readonly property list<string> readings: shown.split("、")
    /// The owner sets both rows alike: the body size where both fit it, else the small size.
    property int size: Theme.textBody

    objectName: labelKey
    width: parent.width
    minimumTarget: 0
    sound: "ClickSmall"

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Qt.alpha(Theme.onDark, root.pressed ? 0.24 : 0.1)
    }
    Label {
        id: kind
        x: 14
        width: 84
        height: parent.height
        text: root.label
        size: Theme.textSmall
        bold: true
        fit: true
        color: Theme.goldPale
    }
    // One label a reading, so that a long list wraps after a "、" and never inside a reading, in lines as even as
    // those breaks allow: no wider than the longest of the balanced lines.
    component Readings: Flow {
        id: flow

        property int size: Theme.textSmall
        property real pitch: 1
        property list<string> readings
        property real roomWidth
        readonly property var balance: RichText.BalanceList(flow.readings, "、", Qt.font({
            family: Theme.uiFont,
            pixelSize: flow.size
        }), flow.roomWidth)

        width: Math.min(flow.roomWidth, flow.balance.width + 2)

        Repeater {
            model: flow.readings

            // A line nearer than its natural height keeps its letters in the middle of it.
            Item {
                id: cell

                required property string modelData
                required property int index

                width: reading.implicitWidth
                height: flow.pitch * reading.implicitHeight

                RichLabel {
                    id: reading
                    y: (cell.height - implicitHeight) / 2
                    markup: cell.modelData + (cell.index + 1 < flow.readings.length ? "、" : "")
                    size: flow.size
                    color: Theme.onDark
                }
            }
        }
    }
    Item {
        id: room
        anchors.fill: parent
        anchors.leftMargin: kind.width + Theme.gap
        anchors.rightMargin: speaker.width + Theme.gap
        anchors.topMargin: root.padding
        anchors.bottomMargin: root.padding

        Readings {
            objectName: "readings"
            roomWidth: parent.width
            anchors.verticalCenter: parent.verticalCenter
            readings: root.readings
            size: root.size
            pitch: root.pitch
        }
    }
    Readings {
        id: large
        roomWidth: room.width
        visible: false
        readings: root.readings
        size: Theme.textBody
    }
    Readings {
        id: probe
        roomWidth: room.width
        visible: false
        readings: root.readings
        size: Theme.textSmall
    }
    Icon {
        id: speaker
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        visible: root.yomi !== "-"
        name: "volume_up"
        size: 44
        color: Theme.onDarkSoft
    }
}
