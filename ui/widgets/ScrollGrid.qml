import QtQuick

// A grid that recycles its cells and scrolls by drag and by wheel. Its cells share `rowWidth`, the grid's width short
// of the scroll indicator's gutter.
GridView {
    id: root

    readonly property real rowWidth: width - indicator.gutter

    clip: true
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    reuseItems: true

    ScrollIndicator {
        id: indicator
        list: root
    }
}
