pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// Two rows that share the height they are given.
Column {
    id: root

    required property KanjiReadingsLogic logic

    component Reading: Rectangle {
        id: row

        property string key
        property string yomi
        property color accent

        signal speak

        width: root.width
        height: (root.height - root.spacing) / 2
        radius: Theme.radius
        color: Theme.ground

        Label {
            id: caption
            x: Theme.gap
            y: 12
            key: row.key
            size: Theme.textSmall
            bold: true
            color: row.accent
        }
        RichLabel {
            objectName: row.key + "_text"
            anchors { left: caption.left; right: speaker.left; top: caption.bottom; bottom: parent.bottom; bottomMargin: 10 }
            markup: row.yomi
            size: Math.min(Theme.textTitle, row.height * 0.32)
            kanji: true
            bold: true
            fit: true
            wrapMode: Text.Wrap
        }
        IconButton {
            id: speaker
            objectName: row.key + "_speak"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 96
            enabled: row.yomi !== "-"
            icon: "volume_up"
            iconColor: row.accent
            labelKey: "CARD_LISTEN"
            sound: ""
            onClicked: row.speak()
        }
    }

    spacing: 16

    Reading {
        key: "CARD_ON_YOMI"
        yomi: root.logic.OnYomiText
        accent: Theme.blue
        onSpeak: root.logic.SpeakOnYomi()
    }
    Reading {
        key: "CARD_KUN_YOMI"
        yomi: root.logic.KunYomiText
        accent: Qt.darker(Theme.vermilion, 1.15)
        onSpeak: root.logic.SpeakKunYomi()
    }
}
