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
    VersusBanner {
        x: -(1 - root.presence) * root.width - radius
        y: root.height / 2 - height - 90
        badge: root.logic.Me
    }
    VersusBanner {
        x: root.width - width + radius + (1 - root.presence) * root.width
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
