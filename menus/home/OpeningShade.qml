import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Item {
    id: root

    required property OpeningShadeLogic logic
    readonly property real doorWidth: width / 2 * logic.Clips.Presence

    component Door: Rectangle {
        color: Theme.indigoDark

        TapBlocker { anchors.fill: parent }
    }

    objectName: "openingShade"

    Door {
        width: root.doorWidth
        height: root.height
    }
    Door {
        x: root.width - width
        width: root.doorWidth
        height: root.height
    }
    Picture {
        anchors.centerIn: parent
        width: 300
        height: 300
        path: "Sprites/AppIcon.svg"
        opacity: Math.max(0, 3 * root.logic.Clips.Presence - 2)
    }
}
