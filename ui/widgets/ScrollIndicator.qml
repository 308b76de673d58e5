import QtQuick
import Tessaro.Engine

// Shows that a list goes on, and where in it one is, along the list's right edge. Its gutter, the theme's gap along
// that edge, is for it alone: an area, a list or a grid that scrolls keeps its content clear of it (`gutter`), whether
// it shows or not, so that the content keeps its measure as it comes to scroll. One that scrolls across, or one that
// knows it never scrolls (not `interactive`), has no gutter. The content stands centred in the list's width, the
// gutter's room taken half from each side (`inset`); the indicator stands in the right half, clear of the content.
Rectangle {
    required property Flickable list
    readonly property real gutter: list.flickableDirection === Flickable.HorizontalFlick || !list.interactive ? 0
                                                                                                            : Theme.gap
    readonly property real inset: gutter / 2

    objectName: "scrollIndicator"
    parent: list
    x: list.width - width
    y: Math.min(Math.max(list.visibleArea.yPosition, 0) * list.height, list.height - height)
    width: 8
    height: Math.max(list.visibleArea.heightRatio * list.height, 60)
    radius: 4
    visible: list.visibleArea.heightRatio < 0.999
    opacity: list.moving ? 0.6 : 0.25
    color: Theme.inkSoft
}
