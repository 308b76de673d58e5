import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting

Item {
    id: root

    required property HintButtonSuggestionGuideLogic logic
    readonly property real maxTextWidth: 640
    // From the side to the tail, when that is not in the middle.
    readonly property real tailInset: 60
    property real bob

    implicitWidth: Math.min(label.implicitWidth, maxTextWidth) + 2 * Theme.gap
    implicitHeight: label.implicitHeight + Theme.gap + balloon.tailLength

    SequentialAnimation on bob {
        loops: Animation.Infinite

        NumberAnimation { to: 12; duration: 400; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 400; easing.type: Easing.InOutSine }
    }

    Balloon {
        id: balloon

        objectName: root.logic.Key
        y: tailUp ? root.bob : -root.bob
        width: root.width
        height: root.height
        color: Theme.vermilion
        tailUp: (root.logic.Tail & Qt.AlignTop) !== 0
        tailAt: root.logic.Tail & Qt.AlignHCenter || width <= root.tailInset ? 0.5
              : root.logic.Tail & Qt.AlignRight ? 1 - root.tailInset / width : root.tailInset / width
        opacity: root.logic.Clip.Presence
        scale: 0.8 + 0.2 * root.logic.Clip.Presence

        RichLabel {
            id: label

            anchors.centerIn: parent
            // Narrower when the owner gives it less room than the text wants.
            width: Math.min(implicitWidth, root.maxTextWidth, root.width - 2 * Theme.gap)
            key: root.logic.Key
            color: Theme.onDark
            bold: true
            wrapMode: Text.Wrap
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
