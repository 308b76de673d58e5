import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A place in the grid of courses: a course's number, with a teacher's mark once it is cleared, or the other app.
CardButton {
    id: root

    required property var slot
    readonly property bool isOtherApp: slot.isOtherApp ?? false
    readonly property bool isCleared: slot.isCleared ?? false
    // Whether its row leaves room for its kanji under its number.
    property bool lettered: false
    readonly property bool showsLetters: lettered && !!slot.letters

    objectName: isOtherApp ? "otherApp" : "course_" + slot.number
    label: isOtherApp ? qsTrId("COURSE_OTHER_APP") : qsTrId("STAGE") + " " + slot.number

    Label {
        id: number
        x: 12
        y: (parent.height - height - (root.showsLetters ? 44 : 0)) / 2
        width: title.text ? 140 : parent.width - 24 - (root.isCleared ? 64 : 0)
        text: root.slot.number ?? ""
        size: 48
        bold: true
        color: root.isCleared ? Theme.vermilion : Theme.ink
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: number.bottom
        anchors.topMargin: -6
        visible: root.showsLetters
        text: root.slot.letters ?? ""
        size: 34
        kanji: true
        bold: true
        color: Theme.inkSoft
    }
    Label {
        id: title
        anchors.left: number.right
        anchors.verticalCenter: parent.verticalCenter
        key: root.slot.titleKey ?? ""
        size: Theme.textLarge
        color: Theme.indigo
    }
    Rectangle {
        objectName: "cleared"
        x: parent.width - width - 28
        anchors.verticalCenter: number.verticalCenter
        width: 56
        height: 56
        radius: 28
        rotation: -10
        visible: root.isCleared
        color: "transparent"
        border.width: 5
        border.color: Theme.vermilion

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 40
            color: Theme.vermilion
        }
    }
    Icon {
        anchors.centerIn: parent
        visible: root.isOtherApp
        name: "get_app"
    }
}
