import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting

Item {
    id: root

    required property HintButtonSuggestionGuideLogic logic
    property real bob
    // Where the owner gives it less room than the text wants, the text breaks into lines as even as a balanced label's
    // (the logic measures them), and the balloon narrows to them. Its text is at the body size, as every tip balloon's,
    // unless its owner finds no room for that and makes it compact: the small text size and narrower sides.
    readonly property bool narrow: logic.IsCompact
    readonly property real side: logic.Side
    // A tail on the left or the right side points sideways, at the balloon's middle.
    readonly property bool aside: (logic.Tail & Qt.AlignVCenter) !== 0
    readonly property real asideTail: aside ? Theme.balloonTail : 0
    readonly property real textWidth: logic.TextWidth(label.markup, width - 2 * side - asideTail)
    readonly property real textHeight: logic.TextHeight(label.markup, textWidth)
    readonly property real bobHeight: logic.BobHeight

    implicitWidth: logic.TextWidth(label.markup, Infinity) + 2 * side + asideTail
    implicitHeight: textHeight + Theme.gap / 2 + (aside ? 0 : Theme.balloonTail) + bobHeight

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
        width: root.textWidth + 2 * root.side + root.asideTail
        height: root.height - root.bobHeight
        color: Theme.vermilion
        tailUp: (root.logic.Tail & Qt.AlignTop) !== 0
        tailLeft: root.aside && (root.logic.Tail & Qt.AlignLeft) !== 0
        tailRight: root.aside && (root.logic.Tail & Qt.AlignRight) !== 0
        reachesTip: root.logic.Reach > 0 && !root.aside
        tailTip: Qt.point(width * tailAt, tailUp ? -root.logic.Reach : height + root.logic.Reach)
        tailAt: root.aside || root.logic.Tail & Qt.AlignHCenter || width <= Theme.balloonTailInset ? 0.5
              : root.logic.Tail & Qt.AlignRight ? 1 - Theme.balloonTailInset / width : Theme.balloonTailInset / width
        opacity: root.logic.Clip.Presence
        scale: 0.8 + 0.2 * root.logic.Clip.Presence

        RichLabel {
            id: label

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: balloon.tailRight ? -root.asideTail / 2 : root.asideTail / 2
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
