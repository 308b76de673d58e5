import QtQuick
import Tessaro.Engine
import Tessaro.Play

Item {
    id: root

    required property EmoteLogic logic
    readonly property real progress: logic.Clips.Progress
    // In within about 300 ms, then drifting.
    readonly property real travelled: 1 - Math.pow(1 - progress, 8)
    readonly property real floorY: logic.Floor
    readonly property real band: Math.max(0, floorY - logic.Ceiling)

    Picture {
        // The opponent's from wholly beyond the screen's edge to a margin inside it.
        readonly property real fromEdge: (width + Theme.margin) * root.travelled - width
        readonly property real rise: Math.max(0, Math.min(90, root.band - height))

        objectName: root.logic.IsMine ? "myEmote" : "opponentsEmote"
        x: root.logic.IsMine ? root.logic.Start + root.logic.Drift * root.travelled : root.width - width - fromEdge
        y: root.floorY - height - rise * root.progress
        width: Math.max(64, Math.min(root.logic.Widest, 0.85 * root.band))
        height: width
        source: root.logic.Icon
        mirror: !root.logic.IsMine
        rotation: 14 * Math.sin(root.progress * 14) * (1 - root.progress)
        scale: root.logic.IsMine ? 0.6 + 0.4 * root.travelled : 1
        opacity: Math.min(1, 5 * (1 - root.progress), 4 * root.travelled)
    }
}
