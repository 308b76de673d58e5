import QtQuick
import Tessaro.Engine

// An SVG or bitmap, rendered for the size at which it is shown. Give it a width and a height.
Image {
    // A resource path, such as "Sprites/Coin.svg"; or set `source`.
    property string path

    source: path ? "qrc:/data/" + path : ""
    sourceSize.width: Math.max(1, Math.ceil(width))
    sourceSize.height: Math.max(1, Math.ceil(height))
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
