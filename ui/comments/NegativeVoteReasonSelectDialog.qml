pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property NegativeVoteReasonSelectDialogLogic logic

    dialog: logic
    titleKey: "REPORT_TITLE"

    Repeater {
        model: [
            { reason: "Toxic", key: "REPORT_TOXIC" },
            { reason: "Privacy", key: "REPORT_PRIVACY" },
            { reason: "Irrelevant", key: "REPORT_IRRELEVANT" },
            { reason: "Other", key: "REPORT_OTHER" }
        ]

        Button {
            required property var modelData

            width: root.cardWidth - 2 * root.padding
            key: modelData.key
            onClicked: root.logic.OnReasonClicked(modelData.reason)
        }
    }
    Button {
        width: parent.width
        key: "CANCEL"
        color: Theme.card
        onClicked: root.logic.Close()
    }
}
