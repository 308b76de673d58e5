import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Card {
    id: root

    required property TranslationFrameLogic logic

    objectName: "translation"
    implicitWidth: Math.min(unwrapped.implicitWidth + 1, 720) + 2 * Theme.gap
    implicitHeight: text.height + Theme.gap
    radius: Theme.radiusSmall
    color: Theme.goldPale
    opacity: logic.Clips.Presence

    Label {
        id: text
        anchors.centerIn: parent
        width: root.implicitWidth - 2 * Theme.gap
        text: root.logic.Text
        size: Theme.textSmall
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        id: unwrapped
        visible: false
        text: text.text
        size: text.size
    }
}
