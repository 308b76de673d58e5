pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property PlayRecordOverviewDialogLogic logic

    objectName: "playRecords"
    dialog: logic
    titleKey: "RECORD_OVERVIEW_TITLE"
    cardWidth: 1000
    padding: 32

    ScrollArea {
        id: records
        width: parent.width
        height: Math.min(contentHeight, root.maxContentHeight)
        contentHeight: column.height

        Column {
            id: column
            width: parent.width
            spacing: 20

            ButtonRow {
                spacing: 20

                RecordTile {
                    key: "RECORD_KANJI_WRITTEN"
                    unitKey: "LETTERS"
                    count: root.logic.NumKanjiWritten
                    icon: "brush"
                    accent: Theme.green
                }
                RecordTile {
                    key: "RECORD_BATTLES_FOUGHT"
                    unitKey: count === 1 ? "RECORD_ONE_TIME" : "TIMES"
                    count: root.logic.NumBattlesFought
                    icon: "flash_on"
                    accent: Theme.blue
                }
            }
            ButtonRow {
                spacing: 20

                RecordTile {
                    key: "RECORD_DAYS_IN_A_ROW"
                    unitKey: count === 1 ? "RECORD_ONE_DAY" : "DAYS"
                    count: root.logic.ContinuousDays
                    icon: "whatshot"
                    accent: Theme.vermilion
                }
                RecordTile {
                    key: "RECORD_LONGEST_RUN"
                    unitKey: count === 1 ? "RECORD_ONE_DAY" : "DAYS"
                    count: root.logic.MaxContinuousDays
                    icon: "emoji_events"
                    accent: Theme.gold
                    badgeKey: root.logic.IsBestRun ? "RECORD_NEW_BEST" : ""
                    badgeName: "bestRun"
                }
            }
            Grid {
                id: charts
                x: 2
                columns: root.logic.ChartColumns
                spacing: 14

                Repeater {
                    model: root.logic.Charts

                    CardButton {
                        id: gradeButton

                        required property int index
                        required property var modelData

                        objectName: "gradeChart"
                        width: (column.width - 4 - (charts.columns - 1) * charts.spacing) / charts.columns
                        height: chart.height + 30
                        radius: Theme.radiusSmall
                        color: Theme.onDark
                        labelKey: modelData.captionKey
                        onClicked: root.logic.OnChartClicked(index)

                        KanjiMemorizeGradeChart {
                            id: chart
                            x: 12
                            y: 12
                            width: parent.width - 24
                            chart: gradeButton.modelData
                        }
                    }
                }
            }
            MemorizeLegend { entries: root.logic.Legend }
            LineGraph {
                objectName: "writingGraph"
                width: parent.width
                visible: logic.IsActive
                logic: root.logic.WritingGraph
                titleKey: "RECORD_WRITABLE_KANJI"
            }
            LineGraph {
                objectName: "readingGraph"
                width: parent.width
                visible: logic.IsActive
                logic: root.logic.ReadingGraph
                titleKey: "RECORD_READABLE_KANJI"
            }
            EmptyState {
                width: parent.width
                visible: !root.logic.WritingGraph.IsActive && !root.logic.ReadingGraph.IsActive
                icon: "show_chart"
                key: "RECORD_NO_GRAPH_YET"
            }
        }
    }
}
