pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

// My avatar in the corner, and beside it one bead for every question.
Item {
    id: root

    required property TrainingModeLogic logic
    readonly property int maxBeads: 15
    readonly property int beads: Math.min(logic.NumQuestions, maxBeads)
    readonly property bool wide: width > 0.7 * height

    View {
        id: avatar
        objectName: "myAvatar"
        x: Theme.margin
        y: parent.height - height - Theme.gap
        // Where the screen is wide the frame may reach down beside it, a fifth of the width from the side.
        width: Math.min(260, 0.13 * root.height, root.wide ? 0.2 * root.width - Theme.margin - Theme.gap / 2 : 260)
        height: width
        of: root.logic.Avatar
    }
    Card {
        anchors.left: avatar.right
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: avatar.verticalCenter
        // Under a frame that reaches into the row, level with my avatar's foot.
        anchors.verticalCenterOffset: root.wide ? (avatar.height - height) / 2 + Theme.gap / 2 : Theme.gap
        width: row.width + 2 * Theme.gap
        height: 72
        radius: height / 2
        visible: root.beads > 1

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 14

            Repeater {
                model: root.beads

                Rectangle {
                    required property int index
                    readonly property int reached: root.logic.NumFinished * root.beads / Math.max(1, root.logic.NumQuestions)

                    width: 30
                    height: width
                    radius: width / 2
                    color: index < reached ? Theme.indigo : index === reached ? Theme.gold : Theme.line

                    Behavior on color { ColorAnimation { duration: Theme.slowMs } }
                }
            }
        }
    }
}
