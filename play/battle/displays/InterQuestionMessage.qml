import QtQuick
import Tessaro.Engine
import Tessaro.Play

Item {
    id: root

    required property InterQuestionMessageLogic logic
    readonly property real presence: logic.Clips.Presence

    Rectangle {
        anchors.centerIn: parent
        width: root.width + 2 * border.width
        height: 250 * root.presence
        color: Theme.indigo
        border.width: 8
        border.color: Theme.gold
        opacity: root.presence
    }
    Label {
        objectName: "interQuestionMessage"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: (1 - root.presence) * root.width * (root.logic.Clips.Clip === "Hide" ? -0.5 : 0.5)
        width: root.width - 2 * Theme.margin
        height: 200
        text: root.logic.Text
        size: 112
        bold: true
        fit: true
        color: Theme.onDark
        opacity: root.presence
        horizontalAlignment: Text.AlignHCenter
    }
}
