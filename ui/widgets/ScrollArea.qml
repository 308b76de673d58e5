import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// An area (set contentHeight) that scrolls by drag and by wheel; its content, `width: parent.width`, keeps clear of the
// scroll indicator's gutter. A list of rows of one height sets `rowPitch`, a row and the space under it, and a height
// of whole rows (Controls.wholeRows): it comes to rest with no row cut at its top.
Flickable {
    id: root

    property real rowPitch: 0

    clip: true
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    flickableDirection: Flickable.VerticalFlick
    contentWidth: width - indicator.gutter
    leftMargin: indicator.inset
    rightMargin: indicator.inset
    onMovementEnded: {
        if (rowPitch <= 0)
            return
        const rest = Controls.restingOffset(contentY - originY, rowPitch, contentHeight - height)
        if (Math.abs(rest - (contentY - originY)) < 0.5)
            return
        settle.to = originY + rest
        settle.start()
    }
    onMovementStarted: settle.stop()

    NumberAnimation {
        id: settle
        target: root
        property: "contentY"
        duration: Theme.quickMs
        easing.type: Easing.OutCubic
    }
    ScrollIndicator {
        id: indicator
        list: root
    }
}
