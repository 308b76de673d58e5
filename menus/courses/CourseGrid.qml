pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

// The courses in columns that scroll sideways. It keeps the active course in sight.
ScrollGrid {
    id: root

    required property CourseSelectPanelLogic panel
    // The height it may take: its rows share it, and it ends under its last row.
    required property real room
    readonly property var buttons: panel.CourseButtons
    readonly property int rows: panel.RowsFor(buttons.length, room)
    readonly property int columns: Math.ceil(buttons.length / rows)
    readonly property int spacing: 20

    function scrollTo(wanted: real, atOnce: bool): void {
        const end = Math.max(columns * cellWidth + rightMargin - width, -leftMargin)
        const target = originX + Math.max(-leftMargin, Math.min(wanted, end))
        glide.stop()
        if (atOnce) {
            contentX = target
            return
        }
        glide.to = target
        glide.start()
    }
    function reveal(atOnce: bool): void {
        const left = Math.floor(panel.ActiveCourseIndex / rows) * cellWidth
        const now = atOnce ? -leftMargin : contentX - originX
        scrollTo(Math.max(left + cellWidth + rightMargin - width, Math.min(now, left - leftMargin)), atOnce)
    }

    objectName: "courseGrid"
    flow: GridView.FlowTopToBottom
    leftMargin: Theme.margin - spacing / 2
    rightMargin: leftMargin
    // A long list shows the edge of a further column; a short one spreads out.
    cellWidth: columns > 4 ? 234 : Math.floor((width - 2 * leftMargin) / Math.max(columns, 1))
    cellHeight: panel.RowHeight(room, rows)
    height: rows * cellHeight
    model: buttons.length
    currentIndex: -1
    onWidthChanged: reveal(true)
    Component.onCompleted: reveal(true)
    onDragStarted: glide.stop()
    // A column comes to rest whole at the left, as the first does, not cut in two.
    onMovementEnded: {
        const end = Math.max(0, columns * cellWidth + leftMargin + rightMargin - width)
        scrollTo(Controls.restingOffset(contentX - originX + leftMargin, cellWidth, end) - leftMargin, false)
    }

    delegate: Item {
        id: cell

        required property int index

        width: root.cellWidth
        height: root.cellHeight

        CourseNavigationButton {
            anchors.fill: parent
            anchors.margins: root.spacing / 2
            // Where the rows are short, as on a tablet, a tap between two buttons still finds the nearer one.
            minimumTarget: Math.min(Theme.touchSize, root.cellHeight)
            slot: root.buttons[cell.index] ?? {}
            lettered: root.panel.ShowsLetters(root.cellHeight)
            selected: cell.index === root.panel.ActiveCourseIndex
            onClicked: root.panel.OnCourseButtonClicked(cell.index)
        }
    }

    NumberAnimation {
        id: glide
        target: root
        property: "contentX"
        duration: 500
        easing.type: Easing.InOutSine
    }
    // Most wheels turn only up and down; a notch turns a column.
    MouseArea {
        parent: root
        z: -1
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const notches = (wheel.angleDelta.x || wheel.angleDelta.y) / 120
            root.scrollTo(root.contentX - root.originX - notches * root.cellWidth, true)
        }
    }
    Connections {
        target: root.panel

        function onActiveCourseShown(isNewList: bool): void {
            root.forceLayout()
            root.reveal(isNewList)
        }
    }
}
