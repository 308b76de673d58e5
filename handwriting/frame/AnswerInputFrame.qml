import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting

// Children are laid on the writing square, and move, scale and fade with its paper.
Item {
    id: root

    required property AnswerInputFrameLogic logic
    default property alias displayParts: parts.data
    readonly property real side: logic.Side

    visible: logic.IsShown

    children: Item {
        objectName: "writingSquare"
        x: root.logic.Center.x - width / 2
        y: root.logic.Center.y - height / 2
        width: root.side
        height: root.side
        scale: root.logic.Scale

        PaperSheet {
            anchors.fill: parent
            opacity: root.logic.BackgroundOpacity
            paper: root.logic.Paper
            cornerTag: root.logic.CornerTag
        }
        DrawSurfaceView {
            anchors.fill: parent
            of: root.logic.Surface
        }
        Item {
            id: parts

            anchors.fill: parent
            opacity: root.logic.BackgroundOpacity
        }
    }
}
