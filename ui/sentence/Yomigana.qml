pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A reading, spread evenly above the cell that it is put in.
Row {
    id: root

    required property LayoutLetterWithYomiganaLogic cell

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.horizontalCenterOffset: root.cell.YomiganaShift
    anchors.bottom: parent.top
    anchors.bottomMargin: root.cell.ReadingDrop * parent.height

    Repeater {
        id: letters
        model: root.cell.YomiganaDisplay.split("")

        Label {
            required property string modelData

            objectName: "yomigana"
            // A short reading keeps together even where the band is wide.
            width: Math.min(root.cell.YomiganaWidth / Math.max(1, letters.count), root.cell.ReadingLetterWidth * height)
            height: root.cell.YomiganaLetterSize
            text: modelData
            size: Math.max(1, root.cell.ReadingGlyphShare * height)
            color: root.cell.YomiganaColor
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
