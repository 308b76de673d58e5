import QtQuick
import Tessaro.Engine
import Tessaro.Ui

PlateCell {
    id: root

    required property LayoutLetterWithYomiganaLogic logic

    cell: logic
    // A kanji chosen as a blank is written in the gold that reads as text on its pale gold box.
    glyph.color: logic.IsMarkedAsBlank ? Theme.goldDeep : logic.Color

    Rectangle {
        anchors.fill: parent
        anchors.margins: -0.08 * root.width
        visible: root.logic.HasBaseFrame || root.logic.IsFocused || root.logic.IsMarkedAsBlank
        radius: 0.16 * width
        color: root.logic.IsMarkedAsBlank ? Theme.goldPale : Theme.card
        border.width: root.logic.IsFocused ? 6 : 3
        border.color: root.logic.IsFocused ? Theme.vermilion : root.logic.IsMarkedAsBlank ? Theme.gold : Theme.line
    }
    Yomigana { cell: root.logic }
}
