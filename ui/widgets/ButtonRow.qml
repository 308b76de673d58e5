import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A row as wide as its parent, shared evenly among its visible children, whose captions it sets alike: all on one
// line at one size where they fit there (Controls.rowCaptionScale), else each at its own size.
Row {
    id: root

    readonly property real captionScale: {
        const captions = []
        const rooms = []
        for (let i = 0; i < visibleChildren.length; ++i) {
            const child = visibleChildren[i]
            if (child.captionWidth === undefined || child.text === "")
                continue
            captions.push(child.captionWidth)
            rooms.push(child.captionRoom)
        }
        return Controls.rowCaptionScale(captions, rooms)
    }

    function share(): void {
        const count = visibleChildren.length
        for (let i = 0; i < count; ++i)
            visibleChildren[i].width = (width - spacing * (count - 1)) / count
        scaleCaptions()
    }
    function scaleCaptions(): void {
        for (let i = 0; i < children.length; ++i) {
            if (children[i].captionScale !== undefined)
                children[i].captionScale = captionScale
        }
    }

    width: parent ? parent.width : 0
    spacing: Theme.gap
    onWidthChanged: share()
    onVisibleChildrenChanged: share()
    onCaptionScaleChanged: scaleCaptions()
    Component.onCompleted: share()
}
