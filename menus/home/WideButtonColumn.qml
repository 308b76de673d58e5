pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Menus

SlidingGroup {
    id: root

    required property WideButtonColumnLogic logic
    readonly property real pitch: Math.max((height + Theme.gap) / logic.Capacity, Theme.touchSize)
    readonly property var accents: [Theme.indigo, Theme.vermilion, Theme.green, Theme.blue]

    group: logic

    Repeater {
        model: root.logic.Buttons

        WideButton {
            required property int index
            required property var modelData

            x: Theme.margin
            y: index * root.pitch
            width: root.width - 2 * Theme.margin
            height: root.pitch - Theme.gap
            face: modelData
            accent: modelData.accent ?? root.accents[index]
            onClicked: root.logic.OnButtonClicked(index)
        }
    }
}
