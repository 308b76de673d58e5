import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root
    required property ToolSelectDialogLogic logic
    dialog: logic
    titleKey: "SHOP_TITLE"
    cardWidth: 1000
    padding: 36

    Item {
        width: parent.width
        height: tabs.height

        Tabs {
            id: tabs
            width: 520
            keys: ["SHOP_PENS", "SHOP_PAPERS"]
            current: root.logic.TabIndex
            onChosen: index => root.logic.OnTabChosen(index)
        }
        TotalCoinDisplay {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    Rectangle {
        width: parent.width
        height: carousel.height
        radius: Theme.radius
        color: Theme.ground

        View {
            id: carousel
            width: parent.width
            of: root.logic.Scroller
        }
    }
    // Large enough to show what a pen's head and width do: the letter is what the coins buy.
    View {
        objectName: "toolPreview"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(560, root.maxContentHeight - 760)
        height: width
        of: root.logic.Preview
    }
    Button {
        width: parent.width
        key: "CUSTOMIZE_APPLY"
        color: Theme.vermilion
        onClicked: root.logic.ApplySelectedToolsAndClose()
    }
}
