import QtQuick
import Tessaro.Ui

// The root of a dialog that lays itself out over the whole stage: the shade, the clips, and no taps while closing.
// What goes in `backdrop`, such as confetti, plays over the shade and behind the card.
Item {
    id: root

    required property DialogLogic dialog
    // Whether a tap beside the dialog closes it.
    property bool dismissible: true
    property bool shaded: true
    // A round part of the stage the shade leaves in sight, in the stage's units (see BackgroundShade).
    property alias shadeWindow: shade.window
    default property alias content: body.data
    property alias backdrop: behind.data

    visible: dialog.IsOnScreen

    BackgroundShade {
        id: shade
        objectName: "dialogShade"
        anchors.fill: parent
        visible: root.shaded
        opacity: root.dialog.Clips.Presence
        onClicked: if (root.dismissible) root.dialog.Dismiss()
    }
    Item {
        id: behind
        anchors.fill: parent
    }
    Item {
        id: body
        anchors.fill: parent
        opacity: root.dialog.Clips.Presence
        scale: 0.92 + 0.08 * root.dialog.Clips.Presence
    }
    TapBlocker {
        anchors.fill: parent
        visible: !root.dialog.TakesInput || root.dialog.Clips.Presence < 1
    }
}
