import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// The root of a screen's view: the paper ground, the slide in and out, and the shade that blocks taps.
Item {
    id: root

    required property PanelLogic panel
    default property alias content: body.data

    visible: panel.IsOnScreen

    Item {
        x: (1 - root.panel.Clips.Presence) * width
        width: root.width
        height: root.height

        Rectangle {
            x: -width
            width: Theme.gap / 2
            height: parent.height
            color: Theme.shadow
        }
        Ground { anchors.fill: parent }
        TapBlocker { anchors.fill: parent }
        Item {
            id: body
            anchors.fill: parent
        }
    }
    TapBlocker {
        anchors.fill: parent
        visible: root.panel.Clips.IsPlaying
    }
    View {
        anchors.fill: parent
        of: root.panel.Shade
    }
}
