pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property MyCourseOverviewDialogLogic logic

    component Tool: CardButton {
        id: tool

        property string icon
        // Out of reach, a tool lies flat with its name in the out-of-reach ink and a lock on its icon.
        property color tint: enabled ? Theme.indigo : Theme.outOfReachInk

        objectName: labelKey
        height: 160
        color: Theme.ground

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            name: tool.icon
            color: tool.tint
        }
        LockBadge {
            x: parent.width / 2 + 20
            y: 50
            z: 1
            visible: !tool.enabled
        }
        Label {
            x: 8
            y: 96
            width: parent.width - 16
            height: 48
            key: tool.labelKey
            size: Theme.textSmall
            fit: true
            color: tool.tint
            horizontalAlignment: Text.AlignHCenter
        }
    }

    objectName: "myCourseHub"
    dialog: logic
    titleKey: logic.TitleKey

    Label {
        objectName: "courseName"
        width: parent.width
        height: 84
        visible: text !== ""
        text: root.logic.CourseTitle
        size: Theme.textTitle
        bold: true
        fit: true
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        Repeater {
            model: root.logic.Kanji.split("")

            Card {
                id: tile

                required property string modelData

                width: 108
                height: 108
                radius: Theme.radiusSmall
                border.width: 2
                border.color: Theme.line

                Label {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -3
                    text: tile.modelData
                    size: 76
                    kanji: true
                    bold: true
                    color: Theme.indigo
                }
            }
        }
        Card {
            objectName: "moreKanji"
            width: 108
            height: 108
            visible: root.logic.NumMoreKanji > 0
            radius: Theme.radiusSmall
            color: Theme.ground
            border.width: 2
            border.color: Theme.line

            Label {
                anchors.fill: parent
                anchors.margins: 8
                text: "+" + root.logic.NumMoreKanji
                size: Theme.textLarge
                bold: true
                fit: true
                color: Theme.indigo
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    FormNote {
        objectName: "courseSummary"
        text: root.logic.Summary
        size: 34
        isWarning: !root.logic.IsReadyToPlay
    }
    Button {
        width: parent.width
        height: 150
        key: "TRAINING"
        icon: "brush"
        textSize: Theme.textLarge
        color: Theme.vermilion
        enabled: root.logic.IsReadyToPlay
        onClicked: root.logic.CloseAndOpenQuestionPanel()
    }
    ButtonRow {
        enabled: root.logic.IsReadyToPlay

        Button { key: "ONLINE_BATTLE"; icon: "public"; onClicked: root.logic.CloseAndOpenOnlineBattlePanel() }
        Button { key: "FRIEND_BATTLE"; icon: "people"; color: Theme.green; onClicked: root.logic.OpenFriendBattleDialog() }
    }
    ButtonRow {
        visible: root.logic.IsEditable
        spacing: 16

        Tool { labelKey: "MY_COURSE_EDIT"; icon: "edit"; onClicked: root.logic.EditMyCourse() }
        Tool { labelKey: "MY_COURSE_DETAILS"; icon: "tune"; onClicked: root.logic.OpenDetailSettingDialog() }
        Tool { labelKey: "MY_COURSE_COPY"; icon: "content_copy"; onClicked: root.logic.OnCopyButtonClicked() }
        Tool {
            labelKey: "MY_COURSE_SHARE"
            enabled: root.logic.IsReadyToPlay
            onClicked: root.logic.OnShareMyCourseButtonClicked()

            Picture {
                objectName: "cloudState"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                width: 84
                height: 84
                source: root.logic.CloudIcon
            }
        }
    }
    Item {
        width: parent.width
        height: Theme.touchSize

        PlaceStepper {
            number: root.logic.Number
            canMoveEarlier: number > 1
            canMoveLater: !root.logic.IsLast
            onMovedEarlier: root.logic.OnDecrementButtonClicked()
            onMovedLater: root.logic.OnIncrementButtonClicked()
        }
        Button {
            anchors.right: parent.right
            key: "MY_COURSE_DELETE"
            icon: "delete"
            color: Theme.card
            textColor: Theme.vermilion
            onClicked: root.logic.OnDeleteButtonClicked()
        }
    }
}
