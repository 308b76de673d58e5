pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property FriendBattleDialogLogic logic

    dialog: logic
    caption: logic.CourseCaption

    Label {
        width: parent.width
        key: "FRIEND_BATTLE_EXPLANATION"
        balanced: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    SelectableInputField {
        id: field
        objectName: "keywordField"
        width: parent.width
        value: root.logic.Keyword
        placeholderKey: "FRIEND_BATTLE_KEYWORD_PLACEHOLDER"
        horizontalAlignment: TextEdit.AlignHCenter
        onCommitted: text => root.logic.DisplayText(text)
    }
    Repeater {
        model: root.logic.Histories

        Button {
            required property int index
            required property string modelData

            objectName: "keywordHistory" + index
            width: field.width
            visible: modelData !== ""
            text: qsTrId("KEYWORD_HISTORY_PREFIX") + modelData
            icon: "history"
            color: Theme.card
            onClicked: root.logic.CloseAndOpenOnlineBattlePanelWithHistoryKeyword(index)
        }
    }
    Row {
        spacing: Theme.gap

        Button {
            width: 260
            key: "CANCEL"
            color: Theme.card
            onClicked: root.logic.Close()
        }
        Button {
            width: field.width - 260 - share.width - 2 * Theme.gap
            enabled: field.text !== ""
            key: "FRIEND_BATTLE_START"
            color: Theme.vermilion
            onClicked: root.logic.CloseAndOpenOnlineBattlePanelWithInputKeyword()
        }
        IconButton {
            id: share
            objectName: "inviteFriend"
            icon: "share"
            color: Theme.green
            labelKey: "FRIEND_BATTLE_SHARE"
            onClicked: root.logic.InviteFriend()

            View {
                id: shareGuide
                anchors.right: parent.right
                anchors.top: parent.bottom
                of: root.logic.ShareGuide
            }
        }
    }
    // The balloon stands wholly within the dialog, not across its edge: the room opens and closes with it.
    Item {
        readonly property real presence: root.logic.ShareGuide.Clip.Presence
        width: 1
        height: Math.max(0, shareGuide.height - root.spacing) * presence
        visible: root.logic.SuggestsInviting && presence > 0
    }
}
