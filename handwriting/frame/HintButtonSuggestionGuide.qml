import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting

Item {
    id: root

    required property HintButtonSuggestionGuideLogic logic
    property real bob
    // Where the owner gives it less room than the text wants, the text breaks into lines as even as a balanced label's
    // (the logic measures them), and the balloon narrows to them. In a narrow column its owner makes it compact: the
    // small text size and narrower sides.
    readonly property bool narrow: logic.IsCompact
    readonly property real side: logic.Side
    readonly property real textWidth: logic.TextWidth(label.markup, width - 2 * side)
    readonly property real textHeight: logic.TextHeight(label.markup, textWidth)
    readonly property real bobHeight: logic.BobHeight

    implicitWidth: logic.TextWidth(label.markup, Infinity) + 2 * side
    implicitHeight: textHeight + Theme.gap / 2 + balloon.tailLength + bobHeight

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
            height: root.textHeight
            key: root.logic.Key
            size: root.narrow ? Theme.textSmall : Theme.textBody
            color: Theme.onDark
            bold: true
            wrapMode: Text.Wrap
            balanced: true
            horizontalAlignment: Text.AlignHCenter
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.logic.IsOpen
            onClicked: root.logic.CloseIfNotClosed()
            onDoubleClicked: root.logic.CloseIfNotClosed()
        }
    }
}
