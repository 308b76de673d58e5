pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property KakuSelectDialogLogic logic

    dialog: logic
    titleKey: "COMMENT_SELECT_TITLE"
    dismissible: false
    padding: 36
    spacing: 20
    // Every kaku in sight: where a card with them all would not end above the screen's bars it covers them instead.
    wantedContentHeight: preview.height + grid.height + field.height + buttons.height + 3 * spacing

    View {
        id: preview
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.height > 1600 ? 520 : 380
        height: width
        of: root.logic.Preview
    }
    ScrollArea {
        id: area
        width: parent.width
        height: Math.min(grid.height, root.maxContentHeight - preview.height - field.height - buttons.height - 3 * root.spacing)
        contentHeight: grid.height
        interactive: contentHeight > height

        Grid {
            id: grid
            columns: 5
            spacing: 12

            Repeater {
                model: root.logic.Kakus.length

                KakuSelectButton {
                    required property int index

                    width: (area.contentWidth - (grid.columns - 1) * grid.spacing) / grid.columns
                    kakuNo: index + 1
                    kakuState: root.logic.Kakus[index]
                    onClicked: root.logic.OnKakuClicked(kakuNo)
                }
            }
        }
    }
    SelectableInputField {
        id: field
        objectName: "commentField"
        width: parent.width
        size: Theme.textBody
        value: root.logic.Input.InputComment
        placeholderKey: "COMMENT_PLACEHOLDER"
        onCommitted: text => root.logic.Input.DisplayText(text)
    }
    ButtonRow {
        id: buttons

        Button {
            key: "CANCEL"
            color: Theme.card
            onClicked: root.logic.Close()
        }
        Button {
            objectName: "addComment"
            key: "OK"
            color: Theme.vermilion
            // Text that is still being typed counts: the press hands it in.
            enabled: root.logic.HasSelection && field.text !== ""
            onClicked: root.logic.OnOkClicked()
        }
    }
}
