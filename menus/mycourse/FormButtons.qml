import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// Cancel and OK at the foot of a form, named "<name>Cancel" and "<name>Ok". Cancel is the dialog's back step.
ButtonRow {
    id: root

    required property DialogLogic dialog
    required property string name
    property string okKey: "OK"
    property bool isOkEnabled: true

    signal accepted

    Button {
        objectName: root.name + "Cancel"
        key: "CANCEL"
        color: Theme.card
        onClicked: root.dialog.Dismiss()
    }
    Button {
        objectName: root.name + "Ok"
        key: root.okKey
        color: Theme.vermilion
        enabled: root.isOkEnabled
        onClicked: root.accepted()
    }
}
