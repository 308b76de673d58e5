import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

// One kind of reading of the kanji being practised; a tap speaks it.
Pressable {
    id: root

    /// Spoken as it stands.
    property string yomi
    /// Shown: ReadingsMarkup of the same readings.
    property string shown

    objectName: labelKey
    width: parent.width
    minimumTarget: 0
    sound: "ClickSmall"

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Qt.alpha(Theme.onDark, root.pressed ? 0.24 : 0.1)
    }
    Label {
        id: kind
        x: 14
        width: 84
        height: parent.height
        text: root.label
        size: Theme.textSmall
        bold: true
        fit: true
        color: Theme.goldPale
    }
    RichLabel {
        anchors.fill: parent
        anchors.leftMargin: kind.width + Theme.gap
        anchors.rightMargin: speaker.width + Theme.gap
        markup: root.shown
        fit: true
        wrapMode: Text.Wrap
        color: Theme.onDark
    }
    Icon {
        id: speaker
        x: parent.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        visible: root.yomi !== "-"
        name: "volume_up"
        size: 44
        color: Theme.onDarkSoft
    }
}
