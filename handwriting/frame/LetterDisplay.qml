import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting

// The largest square that fits, in the middle of whatever size it is given.
Item {
    id: root

    required property LetterDisplayLogic logic
    readonly property bool hasPaper: String(logic.Paper) !== ""

    implicitWidth: 400
    implicitHeight: 400

    Item {
        objectName: "letterSquare"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height) * (root.hasPaper ? 24 / 25 : 1)
        height: width
        Accessible.role: Accessible.Graphic
        Accessible.name: root.logic.Letter
        onWidthChanged: root.logic.ViewSide = width
        Component.onCompleted: root.logic.ViewSide = width

        PaperSheet {
            anchors.fill: parent
            visible: root.hasPaper
            paper: root.logic.Paper
        }
        DrawSurfaceView {
            anchors.fill: parent
            of: root.logic.Surface
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.logic.IsStrokeTouchEnabled
            onClicked: mouse => root.logic.OnTapped(mouse.x / width, mouse.y / height)
            // A second quick tap comes as a double click, and is a tap all the same.
            onDoubleClicked: mouse => root.logic.OnTapped(mouse.x / width, mouse.y / height)
        }
        Views {
            anchors.fill: parent
            of: root.logic.Balloons
        }
    }
}
