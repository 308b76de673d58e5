import QtQuick
import Tessaro.Engine

// What a list shows in place of rows: that it is loading, is empty, or failed.
Column {
    id: root

    property string key
    property string text: key ? qsTrId(key) : ""
    property string icon: "inbox"
    property bool loading: false

    width: parent ? parent.width - 2 * Theme.margin : 0
    spacing: Theme.gap

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.loading
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: 180
        radius: 90
        visible: !root.loading
        color: Theme.groundDeep

        Icon {
            anchors.centerIn: parent
            name: root.icon
            size: 100
        }
    }
    Label {
        width: parent.width
        text: root.text
        color: Theme.inkSoft
        balanced: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
