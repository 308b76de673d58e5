import QtQuick

// An area (set contentHeight) that scrolls by drag and by wheel.
Flickable {
    id: root

    clip: true
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    flickableDirection: Flickable.VerticalFlick

    ScrollIndicator { list: root }
}
