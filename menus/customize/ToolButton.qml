import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A pen or a paper in the carousel, in its full colours, with its price until it is owned.
CardButton {
    id: root

    // A ShopItem.
    required property var tool
    property url icon
    property int tagHeight: 50

    objectName: tool.Type
    labelKey: "TOOL_" + tool.Type

    Picture {
        anchors.fill: parent
        anchors.margins: 12
        source: root.icon
        // For the size it has in the centre.
        sourceSize.width: root.width * 1.5
        sourceSize.height: root.height * 1.5
    }
    PriceTag {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        height: root.tagHeight
        visible: !root.tool.IsOwned
        price: root.tool.Price
        affordable: root.tool.IsAffordable
    }
}
