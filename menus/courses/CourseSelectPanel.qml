import QtQuick
import Tessaro.Ui
import Tessaro.Menus

Panel {
    id: root

    required property CourseSelectPanelLogic logic

    panel: logic

    Header {
        titleKey: "APP_TITLE"
        onBackClicked: root.logic.OnBackPressed()
    }
}
