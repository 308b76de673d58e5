import QtQuick
import Tessaro.Engine
import Tessaro.Play

Item {
    id: root

    required property BattleStartDisplayLogic logic
    readonly property real presence: logic.Clips.Presence

    objectName: "versusCard"

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
        opacity: root.presence
    }
    // Both cards settle whole on the screen, an edge's width in from its sides.
    readonly property int edge: 24

    VersusBanner {
        objectName: "versusBanner"
        x: root.edge - (1 - root.presence) * root.width
        width: root.width - 2 * root.edge
        y: root.height / 2 - height - 90
        badge: root.logic.Me
    }
    VersusBanner {
        objectName: "versusBanner"
        x: root.width - width - root.edge + (1 - root.presence) * root.width
        width: root.width - 2 * root.edge
        y: root.height / 2 + 90
        badge: root.logic.Opponent
        mirrored: true
    }
    VersusMark {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -12
        size: 190
        opacity: root.presence
        scale: 3 - 2 * root.presence
    }
}
