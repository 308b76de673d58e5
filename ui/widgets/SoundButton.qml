import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Pressable {
    objectName: "soundButton"
    width: Theme.touchSize
    height: width
    labelKey: "SOUND"
    sound: ""
    scale: pressed ? 0.88 : 1
    onClicked: logic.Toggle()
    Accessible.checkable: true
    Accessible.checked: logic.IsOn

    SoundButtonLogic { id: logic }
    Picture {
        anchors.centerIn: parent
        width: 84
        height: 84
        path: logic.IsOn ? "UiImages/SoundOn.svg" : "UiImages/SoundOff.svg"
    }
}
