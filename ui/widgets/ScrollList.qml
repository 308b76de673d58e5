import QtQuick

// A list that recycles its rows and scrolls by drag and by wheel.
ListView {
    id: root

    clip: true
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    reuseItems: true

    ScrollIndicator { list: root }
}
