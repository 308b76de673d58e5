import QtQuick

// A grid that recycles its cells and scrolls by drag and by wheel.
GridView {
    id: root

    clip: true
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    reuseItems: true

    ScrollIndicator { list: root }
}
