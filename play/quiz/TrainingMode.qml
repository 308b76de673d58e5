pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

// My avatar in the corner, and beside it one bead for every question, or for a share of them.
Item {
    id: root

    required property TrainingModeLogic logic

    View {
        objectName: "myAvatar"
        x: root.logic.AvatarRect.x
        y: root.logic.AvatarRect.y
        width: root.logic.AvatarRect.width
        height: width
        of: root.logic.Avatar
    }
    Card {
        objectName: "beads"
        x: root.logic.BeadsRect.x
        y: root.logic.BeadsRect.y
        width: root.logic.BeadsRect.width
        height: root.logic.BeadsRect.height
        radius: Math.min(width, height) / 2
        visible: root.logic.Beads > 1

        Grid {
            anchors.centerIn: parent
            columns: root.logic.IsUpright ? 1 : root.logic.Beads
            spacing: root.logic.BeadSpacing

            Repeater {
                model: root.logic.Beads

                Rectangle {
                    required property int index
                    readonly property int reached: root.logic.NumFinished * root.logic.Beads / Math.max(1, root.logic.NumQuestions)

                    width: root.logic.Bead
                    height: width
                    radius: width / 2
                    color: index < reached ? Theme.indigo : index === reached ? Theme.gold : Theme.line

                    Behavior on color { ColorAnimation { duration: Theme.slowMs } }
                }
            }
        }
    }
}
