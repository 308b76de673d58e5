import QtQuick
import Tessaro.Engine

// Shows every object of a list over this item's whole area, sorted by their sorting layers.
Item {
    property alias of: repeater.model

    Repeater {
        id: repeater

        View {
            required property SceneObject item

            anchors.fill: parent
            of: item
            z: item ? item.Depth : 0
        }
    }
}
