pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Dialog {
    id: root

    required property PreBattleDialogLogic logic
    readonly property bool awaitsFriend: logic.FriendCaptions.length > 0

    dialog: logic
    dismissible: false
    cardWidth: 860

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.logic.IsWaiting
    }
    Label {
        objectName: "preBattleMessage"
        width: parent.width
        text: root.logic.DialogMessage
        balanced: true
        bold: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        width: parent.width
        height: table.height + Theme.margin
        visible: root.awaitsFriend
        radius: Theme.radius
        color: Theme.ground

        Column {
            id: table
            anchors.centerIn: parent
            width: parent.width - Theme.margin

            Repeater {
                model: root.logic.FriendCaptions

                Row {
                    id: line

                    required property int index
                    required property string modelData

                    height: index === 0 ? 96 : 68

                    Label {
                        width: table.width * 0.4
                        height: line.height
                        text: line.modelData
                        size: Theme.textSmall
                        fit: true
                        color: Theme.inkSoft
                    }
                    Label {
                        width: table.width * 0.6
                        height: line.height
                        text: root.logic.FriendValues[line.index] ?? ""
                        size: line.index === 0 ? Theme.textTitle : Theme.textBody
                        bold: true
                        fit: true
                        color: line.index === 0 ? Theme.vermilion : Theme.indigo
                    }
                }
            }
        }
    }
    Button {
        objectName: "cancelFriendBattle"
        width: parent.width
        visible: root.awaitsFriend
        key: "CANCEL"
        color: Theme.card
        onClicked: root.logic.backButtonClicked()
    }
}
