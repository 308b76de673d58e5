pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root
    required property AvatarPartColorSelectDialogLogic logic
    // No title bar of its own: it belongs to the editor, which stays in sight under it with the avatar it colours.
    dialog: logic
    cardWidth: 700

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: Theme.gap

        Repeater {
            model: root.logic.Swatches.length

            Pressable {
                id: swatch
                required property int index

                objectName: "color" + index
                width: 170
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
        width: parent.width
        key: "OK"
        onClicked: root.logic.ApplySelectedColorAndClose()
    }
}
