import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property ShareSheetLogic logic

    objectName: "shareSheet"
    dialog: logic
    title: logic.Subject

    Rectangle {
        width: parent.width
        height: words.height + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.ground

        Label {
            id: words
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            text: root.logic.Text
            lineHeight: 1.1
            wrapMode: Text.Wrap
            maximumLineCount: 12
            elide: Text.ElideRight
        }
    }
    Label {
        objectName: "shareStatus"
        width: parent.width
        height: 88
        text: RichText.KeepPhrases(root.logic.Status || qsTrId("SHARE_SHEET_NOTE"))
        size: Theme.textSmall
        fit: true
        balanced: true
        wrapMode: Text.Wrap
        color: !root.logic.Status ? Theme.inkSoft : root.logic.HasFailed ? Theme.vermilion : Theme.green
        horizontalAlignment: Text.AlignHCenter
    }
    ButtonRow {
        Button { key: "SHARE_SHEET_SAVE"; icon: "save_alt"; onClicked: root.logic.Save() }
        Button { key: "SHARE_SHEET_COPY"; icon: "content_copy"; color: Theme.vermilion; onClicked: root.logic.Copy() }
    }
}
