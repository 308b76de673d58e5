import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Item {
    id: root
    required property AvatarPartButtonLogic logic

    // A place past the last part is left empty, not filled with a blank tile.
    visible: !logic.IsBlank

    CardButton {
        objectName: root.logic.Item.Type
        anchors.fill: parent
        color: Theme.ground
        selected: root.logic.IsFocused
        labelKey: root.logic.IsBlank ? "" : "AVATAR_PART_" + root.logic.Item.Type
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
