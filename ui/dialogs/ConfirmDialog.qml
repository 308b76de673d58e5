import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property ConfirmDialogLogic logic

    dialog: logic
    // A question that asks to agree to the terms is one before sharing or joining, under a header that says which.
    titleKey: logic.TermsTitleKey
    dismissible: false
    cardWidth: 880
    spacing: 36

    RichLabel {
        objectName: "confirmMessage"
        width: parent.width
        height: Math.max(implicitHeight, 160)
        markup: root.logic.DialogMessage
        balanced: true
        size: root.logic.MessageSize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
    Slider {
        objectName: "unlockSlider"
        width: parent.width
        visible: root.logic.HasSlider
        labelKey: "UI_SLIDE_TO_UNLOCK"
        value: root.logic.SliderValue
        onMoved: value => root.logic.OnSlierValueChanged(value)
    }
    Column {
        width: parent.width
        visible: root.logic.HasTerms

        // A row each, so that a long name keeps its button's inner margin.
        Column {
            width: parent.width
            spacing: Theme.gap

            Button {
                width: parent.width
                visible: root.logic.HasTermsLink
                key: "TERMS_OF_SERVICE"
                icon: "open_in_new"
                color: Theme.card
                textSize: Theme.textSmall
                onClicked: root.logic.termsOfServiceRequested()
            }
            Button {
                width: parent.width
                visible: root.logic.HasPrivacyLink
                key: "PRIVACY_POLICY"
                icon: "open_in_new"
                color: Theme.card
                textSize: Theme.textSmall
                onClicked: root.logic.privacyPolicyRequested()
            }
        }
        CheckBox {
            objectName: "agreement"
            width: parent.width
            logic: root.logic.Agreement
            key: "UI_AGREE_TO_TERMS"
        }
    }
    ButtonRow {
        Button {
            objectName: "confirmNo"
            visible: root.logic.HasNo
            key: "NO"
            color: Theme.card
            onClicked: root.logic.OnNoSelected()
        }
        Button {
            objectName: "confirmLater"
            visible: root.logic.HasLater
            key: "LATER"
            color: Theme.card
            onClicked: root.logic.OnLaterButtonSelected()
        }
        Button {
            objectName: "confirmYes"
            key: root.logic.YesKey
            color: root.logic.HasSlider ? Theme.vermilion : Theme.blue
            enabled: root.logic.IsYesEnabled
            onClicked: root.logic.OnYesSelected()
        }
    }
}
