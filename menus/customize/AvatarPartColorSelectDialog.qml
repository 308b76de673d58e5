pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

// No title bar of its own: it belongs to the editor, whose avatar stays in sight and unshaded beside its card, and
// takes each colour as it is tapped.
DialogShell {
    id: root

    required property AvatarPartColorSelectDialogLogic logic
    readonly property rect clear: logic.ClearArea
    readonly property point place: logic.CardPlace(Qt.size(card.width, card.height), Qt.size(width, height))

    dialog: logic
    shaded: false

    // The shade around the avatar, in four pieces; a tap on any, or on the avatar, steps back.
    backdrop: [
        Repeater {
            model: [
                Qt.rect(0, 0, root.width, root.clear.y),
                Qt.rect(0, root.clear.y + root.clear.height, root.width, root.height - root.clear.y - root.clear.height),
                Qt.rect(0, root.clear.y, root.clear.x, root.clear.height),
                Qt.rect(root.clear.x + root.clear.width, root.clear.y, root.width - root.clear.x - root.clear.width,
                        root.clear.height)
            ]

            BackgroundShade {
                required property rect modelData

                objectName: "colorShade"
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                opacity: root.logic.Clips.Presence
                onClicked: root.logic.Dismiss()
            }
        },
        TapBlocker {
            x: root.clear.x
            y: root.clear.y
            width: root.clear.width
            height: root.clear.height
            onClicked: root.logic.Dismiss()
        }
    ]

    content: Card {
        id: card
        objectName: "colorCard"
        x: root.place.x
        y: root.place.y
        width: swatches.width + 2 * Theme.margin
        height: column.height + 2 * Theme.margin
        radius: Theme.radiusLarge

        TapBlocker { anchors.fill: parent }
        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            spacing: Theme.gap

            Grid {
                id: swatches
                columns: 5
                spacing: Theme.gap

                Repeater {
                    model: root.logic.Swatches.length

                    Pressable {
                        id: swatch
                        required property int index

                        objectName: "color" + index
                        width: 140
                        height: width
                        label: qsTrId("AVATAR_COLOR") + " " + (index + 1)
                        sound: "Selected"
                        scale: pressed ? 0.92 : 1
                        onClicked: root.logic.OnSwatchClicked(index)

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: 8
                            border.color: Theme.vermilion
                            opacity: swatch.index === root.logic.SelectedIndex ? 1 : 0

                            Behavior on opacity { NumberAnimation { duration: Theme.quickMs } }
                        }
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 16
                            radius: width / 2
                            color: root.logic.Swatches[swatch.index]
                            border.width: 3
                            border.color: Qt.darker(color, 1.2)
                        }
                    }
                }
            }
            Button {
                objectName: "applyColor"
                width: swatches.width
                key: "OK"
                onClicked: root.logic.ApplySelectedColorAndClose()
            }
        }
    }
}
