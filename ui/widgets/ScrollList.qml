import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A list that recycles its rows and scrolls by drag and by wheel. With `restsAtRows` it comes to rest at a row's start,
// rows of any height, so that no row is cut at its top; `showRow` brings a row whole into sight that way. A row is
// `rowWidth` wide, the list's width short of the scroll indicator's gutter.
ListView {
    id: root

    property bool restsAtRows: false
    readonly property real rowWidth: width - indicator.gutter
    leftMargin: indicator.inset
    rightMargin: indicator.inset

    function showRow(index: int): void {
        resting.Show(index)
    }

    clip: true
    maximumFlickVelocity: 9000
    flickDeceleration: 4000
    reuseItems: true
    footer: restsAtRows ? spare : null

    RowResting {
        id: resting
        list: root
        enabled: root.restsAtRows
    }
    // As tall as the room that the resting leaves under the last row.
    Component {
        id: spare
        Item {}
    }
    ScrollIndicator {
        id: indicator
        list: root
    }
}
