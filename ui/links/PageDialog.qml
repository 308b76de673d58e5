pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property PageDialogLogic logic

    objectName: "pageDialog"
    dialog: logic
    title: logic.Title
    cardWidth: 1000

    ScrollArea {
        width: parent.width
        height: Math.min(blocks.height, root.maxContentHeight)
        contentHeight: blocks.height

        Column {
            id: blocks
            width: parent.width
            spacing: 16

            Repeater {
                model: root.logic.Blocks

                Label {
                    id: block

                    required property var modelData
                    required property int index

                    width: blocks.width
                    topPadding: modelData.isHeading && index > 0 ? Theme.gap : 0
                    leftPadding: modelData.isItem ? 40 : 0
                    text: RichText.KeepParagraph(modelData.text)
                    size: modelData.isHeading ? 42 : 36
                    bold: modelData.isHeading
                    color: modelData.isHeading ? Theme.indigo : Theme.ink
                    wrapMode: Text.Wrap
                    balanced: true
                    fillsMeasure: true
                    Accessible.name: modelData.text

                    Rectangle {
                        x: 8
                        y: 22
                        width: 14
                        height: 14
                        radius: 7
                        visible: block.modelData.isItem
                        color: Theme.vermilion
                    }
                }
            }
        }
    }
}
