import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property CourseCategorySelectDialogLogic logic

    component Choice: Button {
        id: choice

        property string titleKey
        property string noteKey
        property alias glyph: glyph.name

        objectName: titleKey
        width: parent.width
        height: 196
        labelKey: titleKey

        Icon {
            id: glyph
            x: 44
            anchors.verticalCenter: parent.verticalCenter
            size: 104
            color: Theme.onDark
        }
        Column {
            x: 188
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.gap

            Label {
                key: choice.titleKey
                size: 52
                bold: true
                color: Theme.onDark
            }
            Label {
                width: parent.width
                height: 48
                key: choice.noteKey
                size: 32
                fit: true
                color: Theme.onDark
            }
        }
    }

    dialog: logic
    caption: logic.CourseCaption

    Choice {
        titleKey: "ONLINE_BATTLE"
        noteKey: "CATEGORY_ONLINE_NOTE"
        glyph: "public"
        color: Theme.vermilion
        onClicked: root.logic.CloseAndOpenOnlineBattlePanel()
    }
    Choice {
        titleKey: "FRIEND_BATTLE"
        noteKey: "CATEGORY_FRIEND_NOTE"
        glyph: "group"
        onClicked: root.logic.CloseAndOpenFriendBattleDialog()
    }
    Choice {
        titleKey: "TRAINING"
        noteKey: "CATEGORY_TRAINING_NOTE"
        glyph: "brush"
        color: Theme.green
        onClicked: root.logic.CloseAndOpenCourseSelectPanel()
    }
    ButtonRow {
        Button {
            visible: root.logic.HasBattleRanking
            key: "CATEGORY_BATTLE_RANKING"
            icon: "emoji_events"
            textSize: 34
            color: Theme.card
            onClicked: root.logic.OnBattleRankingButtonClicked()
        }
        Button {
            visible: root.logic.HasTrainingRanking
            key: "CATEGORY_TRAINING_RANKING"
            icon: "leaderboard"
            textSize: 34
            color: Theme.card
            onClicked: root.logic.OnTrainingRankingButtonClicked()
        }
    }
}
