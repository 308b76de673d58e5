pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

// It is wider than the writing square that it stands in for, so that five tiles in a row are easy to hit.
Item {
    id: root

    required property YomiInputFrameLogic logic
    readonly property int columns: 5
    readonly property real tileSize: Math.min(164, 0.25 * logic.Side)

    visible: logic.IsShown

    Column {
        x: root.logic.Center.x - width / 2 + 24 * Math.sin(6 * Math.PI * root.logic.Shake.Progress)
        y: root.logic.Center.y - height / 2
        width: tiles.width
        spacing: 0.25 * root.tileSize
        scale: root.logic.Scale
        opacity: root.logic.BackgroundOpacity
        enabled: !root.logic.IsFinished

        Row {
            spacing: tiles.spacing

            IconButton {
                objectName: "yomiHint"
                anchors.verticalCenter: parent.verticalCenter
                width: 0.8 * root.tileSize
                icon: "lightbulb_outline"
                color: Theme.gold
                labelKey: "UI_HINT"
                onClicked: root.logic.ShowHint()
            }
            Card {
                width: tiles.width - 1.6 * root.tileSize - 2 * tiles.spacing
                height: 1.05 * root.tileSize
                radius: Theme.radiusSmall

                Picture {
                    anchors.fill: parent
                    anchors.margins: 8
                    sourceSize.height: width
                    fillMode: Image.PreserveAspectCrop
                    source: root.logic.Paper
                    opacity: 0.6
                }
                Label {
                    objectName: "yomiAnswer"
                    anchors.fill: parent
                    anchors.margins: 12
                    text: root.logic.Answer
                    size: 0.55 * root.tileSize
                    minimumPixelSize: 24
                    kanji: true
                    bold: true
                    fit: true
                    color: root.logic.Shake.IsPlaying ? Theme.vermilion : Theme.ink
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            IconButton {
                objectName: "backspace"
                anchors.verticalCenter: parent.verticalCenter
                width: 0.8 * root.tileSize
                enabled: root.logic.Answer !== ""
                icon: "backspace"
                labelKey: "DELETE_LAST_LETTER"
                onClicked: root.logic.DeleteLastInputYomiLetter()
            }
        }
        Grid {
            id: tiles
            width: root.columns * (root.tileSize + spacing) - spacing
            columns: root.columns
            spacing: 0.12 * root.tileSize

            Repeater {
                model: root.logic.Tiles

                Button {
                    id: tile

                    required property int index
                    required property string modelData

                    objectName: "tile" + index
                    width: root.tileSize
                    height: width
                    enabled: !(root.logic.UsedTileBits & 1 << index)
                    color: Theme.card
                    label: modelData
                    onClicked: root.logic.OnYomiInput(index)

                    Rectangle {
                        id: glow
                        anchors.fill: parent
                        radius: tile.radius
                        color: Theme.gold
                        opacity: 0

                        NumberAnimation {
                            id: emphasis
                            target: glow
                            property: "opacity"
                            from: 1
                            to: 0
                            duration: 5 * Theme.slowMs
                            easing.type: Easing.InCubic
                        }
                    }
                    // A used tile lies flat, its kana in the out-of-reach ink: quieter, still easy to read.
                    Label {
                        anchors.centerIn: parent
                        text: tile.modelData
                        size: 0.55 * root.tileSize
                        kanji: true
                        bold: true
                        color: tile.enabled ? Theme.ink : Theme.outOfReachInk
                    }
                    Connections {
                        target: root.logic
                        function onTileEmphasized(which: int): void {
                            if (which === tile.index)
                                emphasis.restart()
                        }
                    }
                }
            }
        }
    }
}
