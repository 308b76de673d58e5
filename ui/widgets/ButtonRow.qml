import QtQuick
import Tessaro.Engine

// A row as wide as its parent, shared evenly among its visible children.
Row {
    function share(): void {
        const count = visibleChildren.length
        for (let i = 0; i < count; ++i)
            visibleChildren[i].width = (width - spacing * (count - 1)) / count
    }

    width: parent ? parent.width : 0
    spacing: Theme.gap
    onWidthChanged: share()
    onVisibleChildrenChanged: share()
    Component.onCompleted: share()
}
