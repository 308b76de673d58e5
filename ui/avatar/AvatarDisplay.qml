import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Item {
    id: root
    required property AvatarDisplayLogic logic

    implicitWidth: 200
    implicitHeight: 200

    RigView {
        id: figure
        anchors.centerIn: parent
        of: root.logic
        span: Math.min(root.width, root.height)
        // Room to hop and shake.
        width: Math.ceil(span * 1.25)
        height: width
    }
}
