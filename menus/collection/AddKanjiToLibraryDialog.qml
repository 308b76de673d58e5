import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property AddKanjiToLibraryDialogLogic logic

    dialog: logic
    titleKey: "CARD_VIEWER_ADD"

    SelectableInputField {
        id: field
        objectName: "libraryKanji"
        width: parent.width
        value: root.logic.Kanji
        placeholderKey: "KANJI_ADD_PLACEHOLDER"
        size: Theme.textTitle
        horizontalAlignment: TextEdit.AlignHCenter
        onCommitted: text => root.logic.OnTextSubmitted(text)
    }
    FormNote { text: root.logic.NoteText }
    FormButtons {
        dialog: root.logic
        name: "libraryKanji"
        okKey: "KANJI_ADD_CONFIRM"
        isOkEnabled: field.text !== ""
        onAccepted: root.logic.AddKanjiToMyLibrary()
    }
}
