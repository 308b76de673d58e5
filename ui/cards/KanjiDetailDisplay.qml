import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Item {
    id: root

    required property KanjiDetailDisplayLogic logic

    opacity: logic.Clips.Presence

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: 0.6
    }
    Pressable {
        objectName: "kanjiPopup"
        anchors.fill: parent
        labelKey: "UI_CLOSE"
        sound: ""
        onClicked: if (root.logic.IsShown) root.logic.Hide()
    }
    Card {
        x: Theme.gap
        y: Theme.headerHeight + Theme.gap - 40 * (1 - root.logic.Clips.Presence)
        width: parent.width - 2 * Theme.gap
        height: content.height + 64
        radius: Theme.radiusLarge

        Column {
            id: content
            x: 32
            y: 32
            width: parent.width - 64
            spacing: Theme.gap

            Row {
                spacing: Theme.gap

                View {
                    id: square
                    width: 420
                    height: width
                    of: root.logic.Square
                }
                View {
                    width: content.width - square.width - Theme.gap
                    height: square.height
                    of: root.logic.Readings
                }
            }
            Label {
                objectName: "meaning"
                width: parent.width
                visible: text !== ""
                text: root.logic.Readings.TranslationText
                size: Theme.textLarge
                bold: true
                color: Theme.indigo
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                width: parent.width
                key: "CARD_ADD_TO_LIBRARY"
                icon: "bookmark_border"
                color: Theme.green
                onClicked: root.logic.AddKanjiToMyLibrary()
            }
        }
    }
}
