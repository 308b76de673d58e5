import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Panel {
    id: root

    required property QuestionPanelLogic logic

    panel: logic

    Header {
        id: header
        caption: root.logic.Caption
        hasBack: !root.logic.IsBattle
        onBackClicked: if (root.logic.IsBackButtonEnabled) root.logic.OnBackPressed()

        TotalCoinDisplay {}
    }
    View {
        anchors.fill: parent
        of: root.logic.Mode
    }
    View {
        objectName: "questionPlate"
        x: root.logic.PlateRect.x
        y: root.logic.PlateRect.y
        width: root.logic.PlateRect.width
        height: root.logic.PlateRect.height
        of: root.logic.Cycle.Plate
    }
    Views {
        anchors.fill: parent
        of: root.logic.Objects
    }
    // Under the plate, its tail up at the letters, where my frame leaves it room.
    View {
        readonly property rect room: root.logic.Aids.TranslationGuideRoom

        x: room.x + (room.width - width) / 2
        y: room.y
        width: Math.min(implicitWidth, room.width)
        of: room.width > 0 && root.logic.Cycle.Plate ? root.logic.Cycle.Plate.TranslationGuide : null
    }
}
