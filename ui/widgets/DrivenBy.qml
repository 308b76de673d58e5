import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// Put in any Pressable, it makes that the face of a PushButton:
//     IconButton { id: erase; icon: "undo"; DrivenBy { button: root.logic.EraseButton; face: erase } }
Item {
    id: root

    required property PushButtonLogic button
    required property Pressable face
    readonly property ClipPlayer clips: button.Clips
    readonly property real shrunk: clips.Clip === "Shrink" ? clips.Progress : clips.Clip === "DisappearAfterShrink" ? 1 : 0

    Binding { target: root.face; property: "enabled"; value: root.button.IsInteractable }
    Binding { target: root.face; property: "scale"; value: root.clips.Presence * (1 - 0.35 * root.shrunk) }
    Binding { target: root.face; property: "sound"; value: "" }
    Binding {
        target: root.face
        property: "visible"
        value: root.button.IsActive && root.clips.Presence > 0
    }
    Connections {
        target: root.face

        function onClicked(): void {
            root.button.OnClicked()
        }
    }
}
