import QtQuick
import Tessaro.Engine

// A small lock on a control that opens later. Set it beside the control's icon, shown while the control is out of
// reach.
Rectangle {
    objectName: "locked"
    width: 44
    height: width
    radius: width / 2
    color: Theme.card
    border.width: 3
    border.color: Theme.ink

    Icon {
        anchors.centerIn: parent
        name: "lock"
        size: 28
        color: Theme.ink
    }
}
