pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// The rows are named "choice0", "choice1" and so on.
Dialog {
    id: root

    required property SelectionListScrollerDialogLogic logic

    dialog: logic
    titleKey: logic.TitleKey
    cardWidth: 840
    padding: Theme.gap
    // All the rows, or the card covers the screen and the list takes its room down to the foot in whole rows.
    wantedContentHeight: list.rowsHeight

    ScrollList {
        id: list
        // Rows of one height.
        readonly property real rowPitch: Theme.touchSize
        // The rows all of the choices take; a list that holds them all does not scroll.
        readonly property real rowsHeight: root.logic.Values.length * Theme.touchSize

        objectName: "choices"
        width: parent.width
        height: Math.min(rowsHeight, Controls.wholeRows(root.maxContentHeight, rowPitch))
        interactive: rowsHeight > height
        model: root.logic.Values
        Component.onCompleted: positionViewAtIndex(root.logic.CurrentIndex, ListView.Center)

        delegate: Pressable {
            id: row

            required property int index
            required property string modelData
            readonly property bool isCurrent: index === root.logic.CurrentIndex

            objectName: "choice" + index
            width: list.rowWidth
            height: Theme.touchSize
            label: RichText.ToPlainText(modelData)
            sound: "Switched"
            onClicked: root.logic.OnSelected(index)
            Accessible.role: Accessible.RadioButton
            Accessible.checked: isCurrent

            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: Theme.radius
                color: row.pressed ? Theme.groundDeep : row.isCurrent ? Theme.ground : "transparent"
            }
            Icon {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: row.isCurrent ? "check_circle" : "radio_button_unchecked"
                color: row.isCurrent ? Theme.vermilion : Theme.disabled
            }
            RichLabel {
                anchors.fill: parent
                anchors.leftMargin: Theme.touchSize
                anchors.rightMargin: Theme.gap
                markup: row.modelData
                bold: row.isCurrent
                fit: true
            }
        }
    }
}
