pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property KakuCommentEditDialogLogic logic

    dialog: logic
    titleKey: "COMMENT_EDITOR_TITLE"
    padding: 36

    Row {
        id: heading
        spacing: 32

        Label {
            id: kanji
            width: 200
            height: 200
            text: root.logic.KanjiLetter
            size: 180
            kanji: true
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            width: area.width - kanji.width - heading.spacing
            height: kanji.height
            key: "COMMENT_EDITOR_HELP"
            size: 34
            fit: true
            balanced: true
            color: Theme.inkSoft
            wrapMode: Text.Wrap
        }
    }
    ScrollArea {
        id: area
        width: parent.width
        height: Math.min(rows.height, root.maxContentHeight - heading.height - 2 * Theme.touchSize - 3 * root.spacing)
        contentHeight: rows.height
        interactive: contentHeight > height

        Column {
            id: rows
            spacing: 16

            Repeater {
                model: root.logic.Rows

                KakuCommentEditButton {
                    required property var modelData

                    width: area.contentWidth
                    caption: modelData.caption
                    comment: modelData.comment
                    onDeleted: root.logic.DeleteKakuCommentEditButton(modelData.id)
                }
            }
            Button {
                width: area.contentWidth
                visible: root.logic.CanAdd
                key: "COMMENT_ADD"
                icon: "add"
                color: Theme.green
                onClicked: root.logic.OpenKakuSelectDialog()
            }
        }
    }
    // Sharing is the row's action, filled; taking the post back is a quiet withdrawal in vermilion ink, as the other
    // withdrawals are, and lies flat while there is no post.
    ButtonRow {
        visible: root.logic.CanShare

        Button {
            enabled: root.logic.CanDeletePost
            key: "COMMENT_DELETE_POST"
            icon: "cloud_off"
            color: Theme.card
            textColor: Theme.vermilion
            onClicked: root.logic.OnDeleteButtonClicked()
        }
        Button {
            enabled: root.logic.Rows.length > 0
            key: "COMMENT_POST"
            icon: "cloud_upload"
            onClicked: root.logic.OnShareKakuCommentButtonClicked()
        }
    }
    // Closing is the sheet's action only where there is no sharing: under Share it stands back, so that the sheet
    // fills one button.
    Button {
        objectName: "closeComments"
        width: parent.width
        key: "OK"
        color: root.logic.CanShare ? Theme.card : Theme.blue
        onClicked: root.logic.Close()
    }
}
