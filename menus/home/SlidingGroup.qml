import QtQuick
import Tessaro.Ui
import Tessaro.Menus

// Its children slide with a ButtonBase, and take no taps while they move. It spans the screen's width.
Item {
    id: root

    required property ButtonBaseLogic group

    x: group.Direction * (1 - group.Clips.Presence) * width
    width: parent.width
    height: parent.height
    visible: group.IsActive

    TapBlocker {
        anchors.fill: parent
        z: 1
        visible: root.group.Clips.IsPlaying
    }
}
