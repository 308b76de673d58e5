import QtQuick
import Tessaro.Ui
import Tessaro.Play

Panel {
    id: root

    required property QuestionPanelLogic logic

    panel: logic

    Header {
        titleKey: "APP_TITLE"
        onBackClicked: root.logic.OnBackPressed()
    }
}
