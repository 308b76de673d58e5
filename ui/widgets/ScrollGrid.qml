import QtQuick

// A grid that recycles its cells and scrolls by drag and by wheel. Its cells share `rowWidth`, the grid's width short
// of the scroll indicator's gutter.
GridView {
    id: root

    readonly property real rowWidth: width - indicator.gutter
    // The whole columns that rowWidth holds, which stand centred in the grid's width.
    readonly property real cellsWidth: Math.max(1, Math.floor(rowWidth / cellWidth)) * cellWidth

    leftMargin: Math.round((width - cellsWidth) / 2)
    rightMargin: width - cellsWidth - leftMargin

    clip: true
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    reuseItems: true

    ScrollIndicator {
        id: indicator
        list: root
    }
}
