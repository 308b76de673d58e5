import QtQuick
import Tessaro.Engine

// Stands above a group of cards: its caption, a rule and the number of its cards.
Item {
    id: root

    property string caption
    property url captionImage
    property int groupSize

    height: 120

    // A grade's badge, wide enough that its name reads at the small text size.
    Picture {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        width: 224
        height: 90
        visible: !root.caption
        source: root.captionImage
        horizontalAlignment: Image.AlignLeft
    }
    Label {
        id: title
        anchors.verticalCenter: parent.verticalCenter
        text: root.caption
        size: Theme.textLarge
        bold: true
        color: Theme.indigo
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: (root.caption ? title.width : picture.paintedWidth) + Theme.gap
        width: count.x - x - Theme.gap
        height: 3
        color: Theme.line
    }
    Label {
        id: count
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        text: qsTrId("CARD_VIEWER_COUNT").replace("{0}", root.groupSize)
        size: Theme.textSmall
        color: Theme.inkSoft
    }
}
