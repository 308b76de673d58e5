import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A list that recycles its rows and scrolls by drag and by wheel. With `restsAtRows` it comes to rest at a row's start,
// rows of any height, so that no row is cut at its top; `showRow` brings a row whole into sight that way.
ListView {
    id: root

    property bool restsAtRows: false
    // The row last brought into sight, kept there while rows take their heights, until the list is moved.
    property int shownRow: -1
    // Room under the last row, so that the list's end is a row's start too.
    property real spareFoot: 0

    function showRow(index: int): void {
        shownRow = index
        placeShownRow()
    }
    function placeShownRow(): void {
        if (shownRow < 0 || shownRow >= count || moving)
            return
        positionViewAtIndex(shownRow, ListView.Contain)
        if (restsAtRows)
            restAt(restingContentY(true))
    }
    function restAt(to: real): void {
        const end = originY + contentHeight - height + bottomMargin
        if (to > end + 0.5)
            spareFoot += to - end
        contentY = to
    }
    // Where the list rests from where it is; `onward`, the row cut at the top goes rather than comes whole.
    function restingContentY(onward: bool): real {
        // Past the end the last rows stand under the first whole row, with no more room to spare than that.
        const end = originY + contentHeight - spareFoot - height + bottomMargin
        return rowStartAt(Math.min(contentY, end), onward || contentY > end)
    }
    function rowStartAt(at: real, onward: bool): real {
        const top = at + topMargin
        const row = itemAt(0, top)
        if (!row) {
            // In the space under a row: the next one starts just below.
            const below = itemAt(0, top + spacing)
            return below ? below.y - topMargin : at
        }
        return Controls.restingRowStart(top, row.y, row.y + row.height + spacing, onward) - topMargin
    }

    clip: true
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    reuseItems: true
    footer: restsAtRows ? spare : null
    onMovementEnded: {
        if (!restsAtRows)
            return
        const rest = restingContentY(false)
        if (Math.abs(rest - contentY) < 0.5)
            return
        const end = originY + contentHeight - height + bottomMargin
        if (rest > end + 0.5)
            spareFoot += rest - end
        settle.to = rest
        settle.start()
    }
    onMovementStarted: {
        settle.stop()
        shownRow = -1
    }
    // Once the rows that changed the height have been laid out.
    // qmllint disable
    onContentHeightChanged: Qt.callLater(placeShownRow)
    // qmllint enable

    Component {
        id: spare
        // qmllint disable
        Item { height: root.spareFoot }
        // qmllint enable
    }
    NumberAnimation {
        id: settle
        target: root
        property: "contentY"
        duration: Theme.quickMs
        easing.type: Easing.OutCubic
    }
    ScrollIndicator { list: root }
}

