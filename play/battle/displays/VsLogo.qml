import QtQuick
import Tessaro.Play

Item {
    id: root

    required property VsLogoLogic logic

    VersusMark {
        objectName: "vsLogo"
        x: root.logic.Area.x + (root.logic.Area.width - width) / 2
        y: root.logic.Area.y + (root.logic.Area.height - height) / 2
        size: Math.max(1, root.logic.Area.height * 0.8)
        opacity: root.logic.Clips.Presence
        scale: 2 - opacity
        visible: opacity > 0
    }
}
