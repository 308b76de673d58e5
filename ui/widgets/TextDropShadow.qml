import QtQuick
import Tessaro.Engine

// A label with a black shadow below and to its right, for text over a picture.
Label {
    id: root

    Label {
        x: Math.max(2, root.width * 0.01)
        y: Math.max(2, root.height * 0.01)
        z: -1
        width: root.width
        height: root.height
        text: root.text
        font: root.font
        fontSizeMode: root.fontSizeMode
        minimumPixelSize: root.minimumPixelSize
        wrapMode: root.wrapMode
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: root.verticalAlignment
        color: "black"
        Accessible.ignored: true
    }
}
