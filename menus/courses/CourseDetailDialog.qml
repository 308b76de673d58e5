pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Card {
    id: root

    required property CourseSelectPanelLogic panel
    readonly property CourseDetailDialogLogic logic: panel.Detail
    // On a low stage the start buttons share one row.
    property bool isCompact: false
    readonly property real innerWidth: width - 60

    objectName: "courseDetail"
    height: starts.y + starts.height + 26
    scale: 1 - 0.025 * Math.sin(Math.PI * logic.Clips.Progress)

    IconButton {
        objectName: "previousCourse"
        x: 8
        icon: "chevron_left"
        iconSize: 84
        labelKey: "HOME_PREVIOUS"
        flat: true
        enabled: root.panel.HasPrevCourse
        onClicked: root.panel.ShowPrevCourse()
    }
    Label {
        objectName: "stage"
        anchors.horizontalCenter: parent.horizontalCenter
        height: Theme.touchSize
        text: root.logic.StageText
        size: 52
        bold: true
    }
    IconButton {
        objectName: "nextCourse"
        x: parent.width - width - 8
        icon: "chevron_right"
        iconSize: 84
        labelKey: "HOME_NEXT"
        flat: true
        enabled: root.panel.HasNextCourse
        onClicked: root.panel.ShowNextCourse()
    }
    Item {
        id: contents
        x: 30
        y: Theme.touchSize
        width: root.innerWidth
        height: tiles.height > 0 ? tiles.height : 190

        Row {
            id: tiles
            anchors.horizontalCenter: parent.horizontalCenter
            height: tileRepeater.count > 0 ? implicitHeight : 0
            spacing: 16

            Repeater {
                id: tileRepeater
                model: root.logic.Tiles

                KanjiInCourse {
                    required property var modelData

                    kanji: modelData.kanji
                    meaning: modelData.meaning
                    onClicked: root.logic.OnKanjiTouched(kanji)
                }
            }
        }
        Label {
            width: parent.width
            height: 120
            objectName: "courseTitle"
            text: root.logic.ContentText
            size: 76
            bold: true
            fit: true
            wrapMode: Text.Wrap
            color: Theme.indigo
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "clearedCount"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            visible: root.logic.IsGenreCourse
            text: qsTrId("COURSE_CLEARED_COUNT").replace("{0}", root.logic.ClearedCount)
            size: 34
            color: Theme.inkSoft
        }
    }
    Flow {
        id: starts

        readonly property real share: (width + spacing) / (root.isCompact ? 3 : 2) - spacing - 0.5

        x: 30
        y: contents.y + contents.height + (root.isCompact ? 16 : 30)
        width: root.innerWidth
        spacing: 20
        enabled: root.logic.HasCourse

        Button {
            width: starts.share
            visible: !root.logic.IsGenreCourse
            key: "PRACTICE"
            textSize: 42
            color: Theme.green
            onClicked: root.panel.LoadActivePracticeCourse()
        }
        Button {
            width: starts.share
            visible: !root.logic.IsGenreCourse
            key: "READING_TEST"
            textSize: 42
            onClicked: root.panel.LoadActiveReadingTestCourse()
        }
        Button {
            objectName: "startCourse"
            width: root.isCompact && !root.logic.IsGenreCourse ? starts.share : starts.width
            height: root.isCompact ? Theme.touchSize : 136
            key: root.logic.IsGenreCourse ? "START" : "WRITING_TEST"
            textSize: root.isCompact ? 42 : 48
            color: Theme.vermilion
            sound: "ClickBig"
            onClicked: root.panel.LoadActiveWritingTestCourse()
        }
    }
}
