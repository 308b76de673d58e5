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
        // From wholly behind its starting line to a margin clear of it.
        readonly property real fromEdge: (width + Theme.margin) * root.travelled - width
        readonly property real rise: Math.max(0, Math.min(90, root.band - height))

        objectName: root.logic.IsMine ? "myEmote" : "opponentsEmote"
        x: root.logic.IsMine ? root.logic.Start + fromEdge : root.width - width - fromEdge
        y: root.floorY - height - rise * root.progress
        width: Math.max(64, Math.min(160, 0.85 * root.band))
        height: width
        source: root.logic.Icon
        mirror: !root.logic.IsMine
        rotation: 14 * Math.sin(root.progress * 14) * (1 - root.progress)
        opacity: Math.min(1, 5 * (1 - root.progress), 4 * root.travelled)
    }
}
