import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Rectangle {
    id: root

    required property ExampleSentenceButtonLogic logic

    objectName: "example"
    implicitHeight: logic.Height
    radius: Theme.radius
    color: Theme.ground

    View {
        anchors.fill: parent
        of: root.logic.Plate
    }
    IconButton {
        objectName: "speakExample"
        x: parent.width - width - 16
        y: 27
        width: 96
        visible: root.logic.CanSpeak
        icon: "volume_up"
        labelKey: "CARD_LISTEN"
        sound: ""
        onClicked: root.logic.SpeakQuestionSentence()
    }
}
