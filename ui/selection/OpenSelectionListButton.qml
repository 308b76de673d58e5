import QtQuick
import Tessaro.Ui

SettingRow {
    required property OpenSelectionListButtonLogic logic

    key: logic.SettingKey
    value: qsTrId(logic.ValueKey)
    onClicked: logic.OnClicked()
}
