import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Panel {
    id: root

    required property QuestionPanelLogic logic

    panel: logic

    Header {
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
    // Above the plate, its tail down at the letters, so that it hides neither the sentence nor my frame: for the two
    // seconds it is shown it may lie over the caption or the battle's score, which stay as they were.
    View {
        readonly property rect frame: root.logic.Aids.FrameRect
        readonly property rect plate: root.logic.PlateRect

        x: Math.max(Theme.gap, Math.min(root.width - width - Theme.gap,
                                        (frame.width > 0 ? frame.x + frame.width / 2 : plate.x + plate.width / 2) - width / 2))
        y: plate.y - height
        width: Math.min(implicitWidth, plate.width)
        of: root.logic.Cycle.Plate ? root.logic.Cycle.Plate.TranslationGuide : null
    }
}
