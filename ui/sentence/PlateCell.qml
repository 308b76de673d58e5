import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// What all cells of a sentence plate share: the letter, its fading, and the tap.
Item {
    id: root

    required property LayoutPlateElementLogic cell
    property alias glyph: glyph

    objectName: "cell" + cell.SerialNo
    opacity: cell.IsFadedIn ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.slowMs } }

    Label {
        id: glyph
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.04 * root.height
        z: 1
        text: root.cell.Letter
        size: Math.max(1, root.width)
        kanji: true
        bold: true
        color: root.cell.Color
    }
    Pressable {
        anchors.fill: parent
        anchors.margins: -0.06 * root.width
        anchors.topMargin: -0.4 * root.height
        enabled: root.cell.IsInteractable && root.cell.IsFadedIn
        minimumTarget: 0
        sound: ""
        label: glyph.visible ? glyph.text : qsTrId("QUESTION_BLANK")
        onClicked: root.cell.OnClicked()
    }
}
