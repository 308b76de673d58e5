import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property MyCourseShareUrlDialogLogic logic

    dialog: logic
    titleKey: "MY_COURSE_SHARE"

    EmptyState {
        width: parent.width
        icon: "cloud_done"
        key: root.logic.HasJustUploaded ? "UPLOAD_SUCCEEDED_SHARE_LINK" : "ALREADY_UPLOADED"
    }
    SelectableInputField {
        objectName: "shareLink"
        width: parent.width
        lines: 2
        size: Theme.textSmall
        value: root.logic.LinkUrl
    }
    Button {
        width: parent.width
        key: "MY_COURSE_COPY_LINK"
        icon: "link"
        color: Theme.vermilion
        onClicked: root.logic.CopyLinkToClipboard()
    }
    FormNote {
        key: "COPIED_TO_CLIPBOARD"
        color: Theme.green
        opacity: root.logic.IsCopied ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.quickMs } }
    }
    Button {
        width: parent.width
        visible: !root.logic.HasJustUploaded
        key: "MY_COURSE_UNSHARE"
        icon: "cloud_off"
        color: Theme.card
        onClicked: root.logic.OpenUnShareMyCourseConfirmDialog()
    }
}
