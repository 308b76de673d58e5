import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A button with its icon above a short caption, for rows of three or four.
Button {
    id: root

    property string captionKey
    property string glyph

    objectName: captionKey
    height: 140
    color: Theme.card
    labelKey: captionKey

    Column {
        anchors.centerIn: parent
        width: parent.width - 16

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.glyph
            size: 58
            color: root.shownTextColor
        }
        Label {
            width: parent.width
            height: 44
            key: root.captionKey
            size: Theme.textSmall
            bold: true
            fit: true
            color: root.shownTextColor
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
