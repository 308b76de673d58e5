import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Card {
    id: root

    required property TranslationFrameLogic logic

    objectName: "translation"
    implicitWidth: logic.TextWidth + 2 * Theme.gap
    implicitHeight: logic.Height
    radius: Theme.radiusSmall
    color: Theme.goldPale
    opacity: logic.Clips.Presence

    Label {
        id: text
        anchors.centerIn: parent
        width: root.logic.TextWidth
        text: root.logic.Text
        size: Theme.textSmall
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
