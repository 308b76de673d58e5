pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Item {
    id: root

    required property WritingAidsLogic logic
    readonly property rect frame: logic.FrameRect
    // From a balloon's side to its tail.
    readonly property int tailInset: 60

    component CornerButton: IconButton {
        id: face

        required property PushButtonLogic button
        required property point corner

        x: Math.max(Theme.gap / 2, Math.min(corner.x - width / 2, root.width - width - Theme.gap / 2))
        y: corner.y - height / 2
        width: Math.max(1, root.logic.ButtonSize)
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
        corner: Qt.point(root.frame.left, root.frame.top)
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
        corner: Qt.point(root.frame.right, root.frame.top)
        icon: "lightbulb_outline"
        color: Theme.gold
        labelKey: "UI_HINT"
    }
    CornerButton {
        id: library
        objectName: "addToLibrary"
        button: root.logic.AddToLibraryButton
        corner: Qt.point(root.frame.right, root.frame.bottom)
        icon: "bookmark_border"
        labelKey: "SHOW_THIS_KANJI"
    }

    View {
        x: erase.x + erase.width / 2 - root.tailInset
        y: erase.y - height
        of: root.logic.EraseGuide
    }
    View {
        x: hint.x + hint.width / 2 + root.tailInset - width
        y: hint.y - height
        of: root.logic.HintGuide
    }
    View {
        x: library.x + library.width / 2 + root.tailInset - width
        y: library.y + library.height
        of: root.logic.AddToLibraryGuide
    }
}
