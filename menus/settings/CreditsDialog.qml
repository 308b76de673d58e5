import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property CreditsDialogLogic logic

    dialog: logic
    titleKey: "SETTINGS_CREDITS"

    ScrollArea {
        width: parent.width
        height: Math.min(contentHeight, root.maxContentHeight)
        contentHeight: credits.height

        RichLabel {
            id: credits
            width: parent.width
            key: "CREDITS_TEXT"
            size: 32
            wrapMode: Text.Wrap
            balanced: true
            fillsMeasure: true
        }
    }
}
