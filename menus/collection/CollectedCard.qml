import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

// One place in a row of the card viewer. Among all kanji it has a button that adds it to the library or removes it.
Pressable {
    id: root

    required property CardViewerPanelLogic viewer
    // Undefined in a place that the row does not fill.
    required property var card
    readonly property string kanji: card ? card.kanji : ""
    readonly property string meaning: card ? card.meaning : ""
    readonly property bool isInLibrary: card ? card.isInLibrary : false

    objectName: "card_" + kanji
    visible: kanji !== ""
    label: kanji
    sound: ""

    CollectedCardFace {
        anchors.fill: parent
        kanji: root.kanji
        meaning: root.meaning
        collected: root.isInLibrary
        opacity: root.viewer.OutKanji === root.kanji ? 0 : 1
        scale: root.pressed && root.isInLibrary ? 0.96 : 1
    }
    IconButton {
        objectName: root.isInLibrary ? "remove" : "add"
        x: root.width - width + 8
        y: -8
        width: 72
        visible: root.viewer.IsShowingAllCards
        icon: root.isInLibrary ? "remove" : "add"
        labelKey: root.isInLibrary ? "CARD_VIEWER_REMOVE" : "CARD_ADD_TO_LIBRARY"
        color: root.isInLibrary ? Theme.vermilion : Theme.blue
        onClicked: root.viewer.SetInMyLibrary(root.kanji, !root.isInLibrary)
    }
}
