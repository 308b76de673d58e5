pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Item {
    id: root
    required property ToolSelectScrollerLogic logic

    readonly property int buttonSize: logic.Compact ? 150 : 190
    readonly property int tagHeight: 50
    // The tool in the middle is half as large again, with its price tag across its lower edge: the band holds both.
    readonly property real bandHeight: 1.5 * (buttonSize + tagHeight)
    readonly property var items: logic.Items
    readonly property var centered: items[Math.max(0, list.currentIndex)]

    // A compact carousel leaves its caption to the dialog, which sets it beside the sample.
    implicitHeight: list.height + (caption.visible ? caption.height : 0)

    Component.onCompleted: list.currentIndex = logic.SelectedIndex

    Connections {
        target: root.logic

        function onCenterRequested(index: int): void { list.glideTo(index) }
    }
    // A mouse wheel turns the other way than the list runs.
    MouseArea {
        property int turned: 0

        anchors.fill: list
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            turned += wheel.angleDelta.x + wheel.angleDelta.y
            list.glideTo(list.currentIndex - Math.trunc(turned / 120))
            turned %= 120
        }
    }
    ScrollList {
        id: list

        function glideTo(index: int): void {
            highlightMoveDuration = Theme.slowMs
            currentIndex = Math.max(0, Math.min(index, count - 1))
        }

        objectName: "toolList"
        width: parent.width
        height: root.bandHeight
        orientation: ListView.Horizontal
        spacing: 66
        model: root.logic.Count
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (width - root.buttonSize) / 2
        preferredHighlightEnd: (width + root.buttonSize) / 2
        highlightMoveDuration: 0
        highlightMoveVelocity: -1
        // The shop writes its sample in the tool that comes to rest in the middle.
        onCurrentIndexChanged: if (!moving) root.logic.OnToolCentered(currentIndex)
        onMovementEnded: root.logic.OnToolCentered(currentIndex)

        delegate: Item {
            id: cell
            required property int index

            readonly property var tool: root.items[index]
            readonly property real distance: Math.abs(x + width / 2 - list.contentX - list.width / 2) / width

            width: root.buttonSize
            height: list.height

            ToolButton {
                anchors.centerIn: parent
                width: root.buttonSize
                height: width
                scale: 1.5 - 0.5 * Math.min(cell.distance, 1)
                tool: cell.tool
                tagHeight: root.tagHeight
                icon: root.logic.IconOf(cell.index)
                selected: cell.index === root.logic.SelectedIndex
                onClicked: root.logic.OnToolClicked(cell.index, cell.distance)
            }
        }
    }
    Column {
        id: caption
        y: list.height
        visible: !root.logic.Compact
        width: parent.width
        bottomPadding: Theme.gap

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            key: "TOOL_" + root.centered.Type
            size: Theme.textLarge
            bold: true
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            key: list.currentIndex === root.logic.SelectedIndex ? "SHOP_CHOSEN"
                 : root.centered.IsOwned ? "SHOP_TAP_TO_CHOOSE"
                 : root.centered.IsAffordable ? "SHOP_TAP_TO_BUY" : "SHOP_SAVE_UP"
            size: Theme.textSmall
            color: Theme.inkSoft
        }
    }
}
