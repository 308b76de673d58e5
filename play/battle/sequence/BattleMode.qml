import QtQuick
import Tessaro.Engine
import Tessaro.Play

Item {
    id: root

    required property BattleModeLogic logic

    View {
        anchors.fill: parent
        of: root.logic.Gauge
    }
}
