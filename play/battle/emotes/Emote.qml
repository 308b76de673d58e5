import QtQuick
import Tessaro.Engine
import Tessaro.Play

Item {
    id: root

    required property EmoteLogic logic
    readonly property real progress: logic.Clips.Progress
    // In from the edge within about 300 ms, then drifting.
    readonly property real travelled: 1 - Math.pow(1 - progress, 8)

    Picture {
        // From wholly beyond the edge to a margin clear of it.
        readonly property real fromEdge: (width + Theme.margin) * root.travelled - width

        objectName: root.logic.IsMine ? "myEmote" : "opponentsEmote"
        x: root.logic.IsMine ? fromEdge : root.width - width - fromEdge
        y: root.height * (1 - root.logic.Altitude) - height - 90 * root.progress
        width: 160
        height: width
        source: root.logic.Icon
        mirror: !root.logic.IsMine
        rotation: 14 * Math.sin(root.progress * 14) * (1 - root.progress)
        opacity: Math.min(1, 5 * (1 - root.progress))
    }
}
