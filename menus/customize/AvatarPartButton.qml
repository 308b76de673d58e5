import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Item {
    id: root
    required property AvatarPartButtonLogic logic

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.ground
        opacity: 0.5
    }
    CardButton {
        objectName: root.logic.Item.Type
        anchors.fill: parent
        visible: !root.logic.IsBlank
        color: Theme.ground
        selected: root.logic.IsFocused
        labelKey: visible ? "AVATAR_PART_" + root.logic.Item.Type : ""
        onClicked: root.logic.OnClicked()

        AvatarDisplay {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: tag.visible ? -tag.height * 0.4 : 0
            width: parent.width * 0.8
            height: width
            logic: root.logic.Preview
        }
        PriceTag {
            id: tag
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 2
            visible: !root.logic.Item.IsOwned
            price: root.logic.Item.Price
            affordable: root.logic.Item.IsAffordable
        }
    }
}
