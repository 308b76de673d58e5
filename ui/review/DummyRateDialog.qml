pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property DummyRateDialogLogic logic

    objectName: "rateDialog"
    dialog: logic
    titleKey: "RATE_TITLE"
    dismissible: false
    spacing: 36

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 200
        path: "Sprites/AppIcon.svg"
    }
    Label {
        width: parent.width
        key: "RATE_MESSAGE"
        balanced: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: 5

            Pressable {
                id: star

                required property int index
                readonly property int starId: index + 1

                objectName: "star" + starId
                width: 150
                height: 150
                label: qsTrId("RATE_STARS").replace("{0}", starId)
                onClicked: root.logic.OnStarClicked(starId)

                MasteredStarInScroller {
                    anchors.centerIn: parent
                    size: star.pressed ? 124 : 140
                    isOn: star.starId <= root.logic.SelectedStarId
                }
            }
        }
    }
    ButtonRow {
        Button {
            key: "LATER"
            color: Theme.card
            onClicked: root.logic.OnLaterButtonSelected()
        }
        Button {
            key: "RATE_SEND"
            enabled: root.logic.SelectedStarId > 0
            onClicked: root.logic.OnYesButtonSelected()
        }
    }
}
