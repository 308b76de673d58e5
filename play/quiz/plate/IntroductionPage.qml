import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

// A page of the introduction's text. A tap anywhere on it goes on; the page itself is the button, and its text says so
// where it first needs saying, so no caption of its own repeats it.
Pressable {
    id: root

    property string text

    objectName: "goNext"
    labelKey: "TAP_TO_GO_ON"

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.pressed ? Qt.darker(Theme.plate, 1.08) : Theme.plate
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
        size: 52
        fit: true
        balanced: true
        lineHeight: 1.15
        wrapMode: Text.Wrap
        color: Theme.onDark
        Accessible.name: root.text
    }
}
