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
    // On the plate's lower rim, its tail up at the letters: above the plate it would hide the battle's score. It stops
    // short of my frame, rising onto the plate where the gap is narrow, and keeps between the buttons on the frame's
    // upper corners, in two lines if it must.
    View {
        readonly property rect frame: root.logic.Aids.FrameRect
        readonly property real room: frame.width - root.logic.Aids.ButtonSize
        readonly property real underPlate: root.logic.PlateRect.y + root.logic.PlateRect.height - Theme.gap

        x: (room > 0 ? frame.x + frame.width / 2 : root.logic.PlateRect.x + root.logic.PlateRect.width / 2) - width / 2
        // The frame's paper reaches a 48th of its side beyond it, and the balloon bobs down by its bob.
        y: room > 0 ? Math.min(underPlate, frame.y - frame.width / 48 - height - 14) : underPlate
        width: room > 0 ? Math.min(implicitWidth, room) : implicitWidth
        of: root.logic.Cycle.Plate ? root.logic.Cycle.Plate.TranslationGuide : null
    }
}
