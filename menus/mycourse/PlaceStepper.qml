import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A place, "No. 3" (in Japanese "No.3"), between two arrows that move a course or a question through its list.
Rectangle {
    id: root

    property int number
    property bool canMoveEarlier
    property bool canMoveLater

    signal movedEarlier
    signal movedLater

    width: 400
    height: Theme.touchSize
    radius: height / 2
    color: Theme.ground

    IconButton {
        objectName: "moveEarlier"
        icon: "chevron_left"
        labelKey: "MY_COURSE_MOVE_EARLIER"
        flat: true
        enabled: root.canMoveEarlier
        onClicked: root.movedEarlier()
    }
    Label {
        objectName: "placeNumber"
        anchors.centerIn: parent
        text: qsTrId("MY_COURSE_PLACE_NO").replace("{0}", root.number)
        bold: true
        color: Theme.indigo
    }
    IconButton {
        objectName: "moveLater"
        anchors.right: parent.right
        icon: "chevron_right"
        labelKey: "MY_COURSE_MOVE_LATER"
        flat: true
        enabled: root.canMoveLater
        onClicked: root.movedLater()
    }
}
