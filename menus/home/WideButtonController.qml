import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Item {
    id: root

    required property WideButtonControllerLogic logic

    Item {
        width: parent.width
        height: pager.visible ? pager.y - Theme.gap : parent.height

        WideButtonColumn { logic: root.logic.ColumnA }
        WideButtonColumn { logic: root.logic.ColumnB }
    }
    Row {
        id: pager
        visible: root.logic.HasPages
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom

        IconButton {
            objectName: "previousPage"
            icon: "chevron_left"
            labelKey: "HOME_PREVIOUS"
            sound: "Swoosh"
            enabled: root.logic.CanSlideToLeft
            onClicked: root.logic.SlideToLeft()
        }
        Label {
            objectName: "page"
            width: 260
            height: Theme.touchSize
            text: root.logic.PageText
            size: Theme.textLarge
            bold: true
            color: Theme.indigo
            horizontalAlignment: Text.AlignHCenter
        }
        IconButton {
            objectName: "nextPage"
            icon: "chevron_right"
            labelKey: "HOME_NEXT"
            sound: "Swoosh"
            enabled: root.logic.CanSlideToRight
            onClicked: root.logic.SlideToRight()
        }
    }
}
