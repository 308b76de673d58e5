pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property PlayRecordByGradeDialogLogic logic
    readonly property var chart: logic.Chart

    component Mode: Item {
        id: mode

        property string key
        required property var gauge
        required property var texts

        objectName: key
        width: parent.width
        height: 100

        Label {
            height: 56
            key: mode.key
            bold: true
        }
        Label {
            anchors.right: parent.right
            height: 56
            text: mode.texts.join("     ")
            size: 34
        }
        MemorizeGauge {
            y: 62
            width: parent.width
            height: 30
            gauge: mode.gauge
        }
    }

    objectName: "gradeRecord"
    dialog: logic
    title: logic.Title
    cardWidth: 1000
    padding: 36

    Column {
        id: summary
        width: parent.width
        spacing: 12

        Mode {
            key: "RECORD_WRITING"
            gauge: root.chart.writing
            texts: root.logic.WritingTexts
        }
        Mode {
            key: "RECORD_READING"
            gauge: root.chart.reading
            texts: root.logic.ReadingTexts
        }
        MemorizeLegend { entries: root.logic.Legend }
    }
    ScrollGrid {
        id: grid
        objectName: "kanjiGrid"
        width: parent.width
        // Whole rows, which come to rest each at a row's start, so that none is cut at the top.
        height: Math.min(Controls.wholeRows(root.maxContentHeight - summary.height - root.spacing, cellHeight),
                         Math.ceil(count / 7) * cellHeight)
        snapMode: GridView.SnapToRow
        cellWidth: Math.floor(rowWidth / 7)
        cellHeight: 146
        model: root.logic.Labels

        delegate: KanjiMemorizeLabel {
            required property var modelData

            width: grid.cellWidth - 12
            height: grid.cellHeight - 12
            label: modelData
            // Centred in its cell, so that the cells stand centred in the grid.
            transform: Translate { x: 6 }
        }
    }
}
