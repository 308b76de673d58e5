import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting

Item {
    id: root

    required property HintButtonSuggestionGuideLogic logic
    readonly property real maxTextWidth: 640
    property real bob
    // Where the owner gives it less room than the text wants, the text breaks into lines of even length, a letter's
    // width to spare, and the balloon narrows to them. In a narrow column its owner makes it compact: the small text
    // size and narrower sides.
    readonly property bool narrow: logic.IsCompact
    readonly property real side: narrow ? Theme.gap / 2 : Theme.gap
    readonly property real roomForText: Math.min(maxTextWidth, width - 2 * side)
    readonly property real textWidth: {
        const probe = narrow ? unwrappedSmall : unwrapped
        const natural = probe.implicitWidth + 1
        if (natural <= roomForText)
            return natural
        const lines = Math.ceil(natural / Math.max(1, roomForText))
        return Math.min(roomForText, Math.max(natural / lines + probe.font.pixelSize, widestWord + 1))
    }
    // No line breaks inside a word of a text written with spaces, where the room allows it; words that the text keeps
    // together, as the last two, count as one.
    readonly property real widestWord: {
        const words = RichText.KeepParagraph(qsTrId(logic.Key)).split(" ")
        return words.length < 2 ? 0 : Math.max(...words.map(word => metrics.advanceWidth(word)))
    }

    // It bobs within its own rectangle, away from what it points at.
    readonly property real bobHeight: 8

    implicitWidth: Math.min(unwrapped.implicitWidth + 1, maxTextWidth) + 2 * Theme.gap
    implicitHeight: label.implicitHeight + Theme.gap / 2 + balloon.tailLength + bobHeight

    SequentialAnimation on bob {
        loops: Animation.Infinite

        NumberAnimation { to: root.bobHeight; duration: 400; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 400; easing.type: Easing.InOutSine }
    }

    Balloon {
        id: balloon

        objectName: root.logic.Key
        x: root.logic.Tail & Qt.AlignHCenter ? (root.width - width) / 2
         : root.logic.Tail & Qt.AlignRight ? root.width - width : 0
        y: tailUp ? root.bob : root.bobHeight - root.bob
        width: root.textWidth + 2 * root.side
        height: root.height - root.bobHeight
        color: Theme.vermilion
        tailUp: (root.logic.Tail & Qt.AlignTop) !== 0
        tailAt: root.logic.Tail & Qt.AlignHCenter || width <= Theme.balloonTailInset ? 0.5
              : root.logic.Tail & Qt.AlignRight ? 1 - Theme.balloonTailInset / width : Theme.balloonTailInset / width
        opacity: root.logic.Clip.Presence
        scale: 0.8 + 0.2 * root.logic.Clip.Presence

        RichLabel {
            id: label

            anchors.centerIn: parent
            width: root.textWidth
            key: root.logic.Key
            size: root.narrow ? Theme.textSmall : Theme.textBody
            color: Theme.onDark
            bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        FontMetrics {
            id: metrics
            font: root.narrow ? unwrappedSmall.font : unwrapped.font
        }
        RichLabel {
            id: unwrapped
            visible: false
            key: root.logic.Key
            bold: true
        }
        RichLabel {
            id: unwrappedSmall
            visible: false
            key: root.logic.Key
            size: Theme.textSmall
            bold: true
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.logic.IsOpen
            onClicked: root.logic.CloseIfNotClosed()
            onDoubleClicked: root.logic.CloseIfNotClosed()
        }
    }
}
