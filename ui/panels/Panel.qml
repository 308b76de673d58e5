import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// The root of a screen's view: the paper ground, the slide in and out, and the shade that blocks taps.
Item {
    id: root

    required property PanelLogic panel
    default property alias content: body.data

    visible: panel.IsOnScreen

    // Over a screen with a header a dialog's card stands a gap below it, or covers the screen whole.
    readonly property Item screenHeader: {
        const items = body.children
        for (let i = 0; i < items.length; ++i) {
            if (items[i].objectName === "header")
                return items[i]
        }
        return null
    }

    Binding {
        when: root.screenHeader !== null
        target: root.panel
        property: "headerFoot"
        value: root.screenHeader ? root.screenHeader.y + root.screenHeader.height : 0
    }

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
