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

    View {
        id: avatar
        objectName: "myAvatar"
        x: Theme.margin
        y: parent.height - height - Theme.gap
        width: Math.min(260, 0.13 * root.height)
        height: width
        of: root.logic.Avatar
    }
    Card {
        anchors.left: avatar.right
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: avatar.verticalCenter
        anchors.verticalCenterOffset: Theme.gap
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
