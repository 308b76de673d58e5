import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting

Item {
    id: root

    required property CorrectCircleLogic logic

    DrawSurfaceView {
        objectName: "correctCircle"
        x: root.logic.Area.x
        y: root.logic.Area.y
        width: root.logic.Area.width
        height: root.logic.Area.height
        visible: root.logic.IsDrawn
        of: root.logic
    }
}
