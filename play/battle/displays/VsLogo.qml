import QtQuick
import Tessaro.Play

Item {
    id: root

    required property VsLogoLogic logic

    VersusMark {
        objectName: "vsLogo"
        x: root.logic.Area.x + (root.logic.Area.width - width) / 2
        // Its letters in the middle of its area, which holds them whole.
        y: root.logic.Area.y
        height: root.logic.Area.height
        verticalAlignment: Text.AlignVCenter
        size: Math.max(1, root.logic.Area.height * 0.8)
        opacity: root.logic.Clips.Presence
        scale: 2 - opacity
        visible: opacity > 0
    }
}
