pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting
import Tessaro.Ui

PlateCell {
    id: root

    required property QuestionBlankLogic logic
    property real sway
    // How far a blank's box, and a reading's slot drawn as one, reach past the cell on either side.
    readonly property real boxBleed: 3
    // Ink written here, which takes the faint kanji's place.
    readonly property bool holdsInk: {
        for (let i = 0; i < inks.count; ++i) {
            const ink = inks.itemAt(i)
            if (ink && ink.visible)
                return true
        }
        return false
    }

    cell: logic
    // A blank to trace shows its kanji faintly, so that a practice says which box is which, until it holds the ink.
    glyph.visible: logic.IsYomiMode || (logic.IsPermanentHintMode && !holdsInk)
    glyph.opacity: logic.IsYomiMode ? 1 : 0.35
    glyph.color: logic.IsYomiMode ? logic.Color : Theme.inkSoft
    glyph.rotation: paper.rotation
    scale: logic.IsScaledUp ? logic.ScaledUpSize : 1
    transform: Translate {
        y: root.logic.IsScaledUp ? root.logic.ScaledUpShift : 0

        Behavior on y { NumberAnimation { duration: Theme.normalMs; easing.type: Easing.OutBack } }
    }

    Behavior on scale { NumberAnimation { duration: Theme.normalMs; easing.type: Easing.OutBack } }

    SequentialAnimation on sway {
        running: root.logic.IsEmphasized
        loops: Animation.Infinite

        NumberAnimation { to: -6; duration: Theme.quickMs / 2 }
        NumberAnimation { to: 6; duration: Theme.quickMs }
        NumberAnimation { to: 0; duration: Theme.quickMs / 2 }
        PauseAnimation { duration: 4 * Theme.slowMs }
    }

    Rectangle {
        id: paper
        anchors.fill: parent
        anchors.margins: -root.boxBleed
        visible: !root.logic.IsYomiMode
        rotation: root.logic.IsEmphasized ? root.sway : 0
        radius: 0.14 * width
        color: Theme.card
        border.width: root.logic.IsEmphasized ? Theme.markWeight : 0
        border.color: Theme.gold
    }
    // The box being asked for says so until ink comes: a faint pen, where a box to trace shows its kanji.
    Icon {
        anchors.centerIn: paper
        visible: root.logic.IsEmphasized && !root.logic.IsYomiMode && !root.logic.IsPermanentHintMode && !root.holdsInk
        rotation: paper.rotation
        name: "edit"
        size: Math.max(1, 0.42 * root.width)
        color: Theme.inkSoft
        opacity: 0.5
    }
    Yomigana {
        cell: root.logic
        visible: !root.logic.IsYomiMode
    }
    // Where a reading question's answer goes: a slot in the reading's row over the word's blanks, drawn as a blank's
    // box is, ringed in gold while it is asked for.
    Rectangle {
        objectName: "readingSlot"
        visible: root.logic.ShowsSlot
        x: -root.boxBleed
        anchors.bottom: parent.top
        anchors.bottomMargin: root.logic.ReadingDrop * root.height
        width: root.logic.SlotWidth + 2 * root.boxBleed
        height: root.logic.SlotHeight
        radius: 0.14 * root.width
        color: Theme.card
        border.width: root.logic.IsEmphasized ? Theme.markWeight : 0
        border.color: Theme.gold
    }
    Repeater {
        id: inks
        model: root.logic.Answers

        DrawSurfaceView {
            required property AnswerInputFrameLogic item

            objectName: "blankInk"
            anchors.fill: parent
            visible: item ? item.IsInkOnBlank : false
            of: item ? item.Surface : null
        }
    }

    // Top, left, right, bottom: each arrow points the way its word reads, drawn as a line in a mark's weight with a
    // head of two strokes, in the gap between the blank and its neighbour.
    Repeater {
        model: root.logic.ArrowsPointOut

        Item {
            id: arm

            required property int index
            required property bool modelData
            readonly property real length: Math.max(Theme.textSmall, 0.4 * root.width)
            readonly property color ink: modelData ? Theme.goldPale : Theme.onDarkSoft

            anchors.centerIn: parent
            rotation: [-90, 180, 0, 90][index]

            Item {
                id: arrow
                objectName: "puzzleArrow"
                x: 0.81 * root.width - width / 2
                y: -height / 2
                width: arm.length
                height: 0.7 * arm.length
                rotation: arm.modelData ? 0 : 180

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.markWeight / 2
                    height: Theme.markWeight
                    radius: height / 2
                    color: arm.ink
                }
                Repeater {
                    model: [45, -45]

                    Rectangle {
                        required property real modelData

                        readonly property real side: 0.42 * arm.length

                        // Each stroke of the head turns about the tip.
                        x: arrow.width - width
                        y: (arrow.height - height) / 2
                        width: side
                        height: Theme.markWeight
                        radius: height / 2
                        color: arm.ink
                        transformOrigin: Item.Right
                        rotation: modelData
                    }
                }
            }
        }
    }

    Rectangle {
        id: ring
        anchors.fill: parent
        radius: width / 2
        opacity: 0
        color: "transparent"
        border.width: 0.12 * width

        ParallelAnimation {
            id: burst
            NumberAnimation { target: ring; property: "scale"; from: 1; to: 2.4; duration: 2 * Theme.normalMs; easing.type: Easing.OutCubic }
            NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: 2 * Theme.normalMs }
        }
    }
    Connections {
        target: root.logic
        function onBurst(color: color): void {
            ring.border.color = Qt.lighter(color, 1.6)
            burst.restart()
        }
    }
}
