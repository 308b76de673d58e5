import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

// A row in a list of question markup: its number, and the sentence with its readings and blanks.
CardButton {
    id: root

    required property int index
    required property string modelData

    objectName: "question" + (index + 1)
    height: 40 + 100 * Math.max(1, plate.NumLines)
    color: Theme.ground
    label: number.text + " " + plate.PlainText

    Label {
        id: number
        x: 8
        width: 96
        height: parent.height
        text: root.index + 1 + "."
        size: 34
        bold: true
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }
    View {
        anchors.fill: parent
        anchors.leftMargin: 88
        of: EditableLetterLayoutPlateLogic {
            id: plate
            sentence: root.modelData
        }
    }
}
