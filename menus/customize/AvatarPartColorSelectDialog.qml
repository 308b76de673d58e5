pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

// No title bar of its own: it belongs to the editor, whose avatar stays in sight through the shade that dims the rest
// as for any dialog, stands over its card and takes each colour as it is tapped.
DialogShell {
    id: root

    required property AvatarPartColorSelectDialogLogic logic
    readonly property rect clear: logic.ClearArea
    readonly property rect place: logic.CardPlace(Qt.size(column.width + 2 * Theme.margin, card.height),
                                                  Qt.size(width, height))

    dialog: logic
    shadeWindow: clear

    content: Card {
        id: card
        objectName: "colorCard"
        x: root.place.x
        y: root.place.y
        width: root.place.width
        height: column.height + 2 * Theme.margin
        radius: Theme.radiusLarge

        TapBlocker { anchors.fill: parent }
        Column {
            id: column
            x: (card.width - width) / 2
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
