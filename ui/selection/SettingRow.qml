import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A row of a settings card: a caption, perhaps a value, and an arrow that says it leads somewhere.
Pressable {
    id: root

    property string key
    property string value
    property string icon: "chevron_right"

    objectName: key
    width: parent ? parent.width : 0
    implicitHeight: Theme.touchSize
    label: value ? caption.text + ": " + value : caption.text
    sound: "Switched"

    Rectangle {
        anchors.fill: parent
        visible: root.pressed
        radius: Theme.radiusSmall
        color: Theme.groundDeep
    }
    Label {
        id: caption
        x: Theme.gap
        width: valueLabel.x - x - Theme.gap
        height: parent.height
        key: root.key
        fit: true
    }
    Label {
        id: valueLabel
        anchors.right: arrow.left
        width: root.value ? 0.42 * parent.width : 0
        height: parent.height
        text: root.value
        elide: Text.ElideMiddle
        bold: true
        fit: true
        color: Theme.blue
        horizontalAlignment: Text.AlignRight
    }
    Icon {
        id: arrow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        color: Theme.inkSoft
    }
}
