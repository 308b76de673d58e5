pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Menus

Item {
    id: root

    required property TextureTestLogic logic

    clip: true

    Grid {
        id: grid
        columns: Math.ceil(root.logic.TextureScale.width)

        Repeater {
            model: grid.columns * Math.ceil(root.logic.TextureScale.height)

            Picture {
                width: root.width / root.logic.TextureScale.width
                height: root.height / root.logic.TextureScale.height
                path: root.logic.Texture
                fillMode: Image.Stretch
            }
        }
    }
}
