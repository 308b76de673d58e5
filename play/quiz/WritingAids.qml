pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Item {
    id: root

    required property WritingAidsLogic logic

    component CornerButton: IconButton {
        id: face

        required property PushButtonLogic button
        required property rect place

        x: place.x
        y: place.y
        width: Math.max(1, place.width)
        // A stroke in progress disables it; it should not blink with every stroke.
        opacity: 1
        minimumTarget: 0

        DrivenBy {
            button: face.button
            face: face
        }
    }

    CornerButton {
        id: erase
        objectName: "erase"
        button: root.logic.EraseButton
        place: root.logic.EraseRect
        labelKey: "ERASE_LETTER"

        Picture {
            anchors.centerIn: parent
            width: erase.iconSize
            height: width
            scale: erase.pressed ? 0.88 : 1
            path: "UiImages/Eraser.svg"
        }
    }
    CornerButton {
        id: hint
        objectName: "hint"
        button: root.logic.HintButton
        place: root.logic.HintRect
        icon: "lightbulb_outline"
        color: Theme.gold
        labelKey: "UI_HINT"
    }
    CornerButton {
        id: library
        objectName: "addToLibrary"
        button: root.logic.AddToLibraryButton
        place: root.logic.AddToLibraryRect
        icon: "bookmark_border"
        labelKey: "SHOW_THIS_KANJI"
    }

    View {
        readonly property rect room: root.logic.EraseGuideRoom

        x: room.x
        y: root.logic.EraseGuide.Tail & Qt.AlignTop ? room.y : room.y + room.height - height
        width: Math.min(implicitWidth, room.width)
        of: root.logic.EraseGuide
    }
    View {
        readonly property rect room: root.logic.HintGuideRoom

        x: room.x + room.width - width
        y: root.logic.HintGuide.Tail & Qt.AlignTop ? room.y : room.y + room.height - height
        width: Math.min(implicitWidth, room.width)
        of: root.logic.HintGuide
    }
    View {
        // Its tail at the button, a tail's inset from its right side, and the theme's margin off the screen's side.
        x: Math.min(library.x + library.width / 2 + Theme.balloonTailInset, root.width - Theme.margin) - width
        y: library.y + library.height
        of: root.logic.AddToLibraryGuide
    }
}
