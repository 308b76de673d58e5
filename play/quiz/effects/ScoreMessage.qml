import QtQuick
import Tessaro.Engine
import Tessaro.Play

Item {
    id: root

    required property ScoreMessageLogic logic
    readonly property real progress: logic.Clips.Progress

    Label {
        objectName: "scoreMessage"
        x: root.logic.Area.x
        y: root.logic.Area.y - 70 * Math.sqrt(root.progress)
        width: root.logic.Area.width
        height: root.logic.Area.height
        opacity: Math.min(1, 8 * root.progress, 3 * (1 - root.progress))
        text: root.logic.Text
        size: Theme.textTitle
        bold: true
        color: Theme.blue
        style: Text.Outline
        styleColor: Theme.card
        horizontalAlignment: Text.AlignHCenter
    }
}
