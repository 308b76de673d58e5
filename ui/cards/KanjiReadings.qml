pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// Two rows, each as tall as its reading needs at full size, top-aligned in the height they are given; the rest of
// that height stays below them. Where both do not fit, a row that needs less than half keeps its own height and
// the other takes the rest, so that a long reading shrinks only as far as the room makes it.
Column {
    id: root

    required property KanjiReadingsLogic logic
    readonly property real room: height - spacing
    readonly property real onNeeds: onRow.needs
    readonly property real kunNeeds: kunRow.needs

    function share(own: real, other: real): real {
        if (own + other <= room)
            return own
        if (own <= room / 2)
            return own
        if (other <= room / 2)
            return room - other
        return room / 2
    }

    component Reading: Rectangle {
        id: row
        objectName: "readingPlate"

        property string key
        property string yomi
        property color accent

        signal speak
        // The row's height with its reading at full size: the caption, the reading's lines and the padding.
        readonly property real needs: Math.max(caption.y + caption.height + natural.implicitHeight + 10,
                                               speaker.height + 2 * speaker.anchors.rightMargin)

        width: root.width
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
            id: text
            objectName: row.key + "_text"
            anchors { left: caption.left; right: speaker.left; top: caption.bottom; bottom: parent.bottom; bottomMargin: 10 }
            markup: row.yomi
            size: Theme.textTitle
            kanji: true
            bold: true
            fit: true
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignTop
        }
        // The reading unshrunk, measured to set the row's height.
        RichLabel {
            id: natural
            visible: false
            width: text.width
            markup: row.yomi
            size: Theme.textTitle
            kanji: true
            bold: true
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
        id: onRow
        height: root.share(root.onNeeds, root.kunNeeds)
        key: "CARD_ON_YOMI"
        yomi: root.logic.OnYomiText
        accent: Theme.blue
        onSpeak: root.logic.SpeakOnYomi()
    }
    Reading {
        id: kunRow
        height: root.share(root.kunNeeds, root.onNeeds)
        key: "CARD_KUN_YOMI"
        yomi: root.logic.KunYomiText
        accent: Qt.darker(Theme.vermilion, 1.15)
        onSpeak: root.logic.SpeakKunYomi()
    }
}
