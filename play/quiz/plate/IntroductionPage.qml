import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

// A page of the introduction's text. A tap anywhere on it goes on.
Pressable {
    id: root

    property string text

    objectName: "goNext"
    labelKey: "TAP_TO_GO_ON"

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.plate
    }
    Icon {
        id: emblem
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        name: "brush"
        size: 96
        color: Theme.gold
    }
    Label {
        id: body
        // Our own sentences break between phrases, never inside a word.
        text: RichText.KeepPhrases(root.text)
        anchors.fill: parent
        anchors.margins: 1.5 * Theme.margin
        anchors.topMargin: emblem.y + emblem.height
        anchors.bottomMargin: 3 * Theme.margin
        size: 52
        fit: true
        balanced: true
        lineHeight: 1.15
        wrapMode: Text.Wrap
        color: Theme.onDark
        Accessible.name: root.text
    }
    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        scale: root.pressed ? 0.92 : 1

        Label {
            height: arrow.height
            text: root.label
            bold: true
            color: Theme.goldPale
        }
        Icon {
            id: arrow
            name: "chevron_right"
            color: Theme.goldPale
        }
    }
}
