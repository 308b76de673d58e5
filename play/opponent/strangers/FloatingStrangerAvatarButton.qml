import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

// A face in a bubble, with a pen badge to say that it will write.
Item {
    id: root

    required property FloatingStrangerAvatarButtonLogic logic

    TapBlocker {
        x: root.logic.BlockedArea.x
        y: root.logic.BlockedArea.y
        width: root.logic.BlockedArea.width
        height: root.logic.BlockedArea.height
    }
    Pressable {
        id: bubble
        objectName: "stranger"
        labelKey: "SHOW_SAMPLE_STROKE_INPUT"
        x: root.logic.Center.x - width / 2
        y: root.logic.Center.y - height / 2
        width: 0.7 * root.logic.Side
        height: width

        DrivenBy {
            button: root.logic
            face: bubble
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: bubble.pressed ? Theme.goldPale : Theme.card
            border.color: Theme.green
            border.width: 5
        }
        View {
            anchors.fill: parent
            anchors.margins: 0.1 * bubble.width
            of: root.logic.Avatar
        }
        Rectangle {
            x: 0.72 * bubble.width
            y: 0.66 * bubble.height
            width: 0.38 * bubble.width
            height: width
            radius: width / 2
            color: Theme.green
            visible: root.logic.IsInteractable

            Icon {
                anchors.centerIn: parent
                name: "edit"
                size: 0.25 * bubble.width
                color: Theme.onDark
            }
        }
    }
}
