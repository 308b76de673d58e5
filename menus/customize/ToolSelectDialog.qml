import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root
    required property ToolSelectDialogLogic logic
    dialog: logic
    titleKey: "SHOP_TITLE"
    cardWidth: 1000
    padding: 36

    Item {
        id: head
        width: parent.width
        height: tabs.height

        Tabs {
            id: tabs
            width: 520
            keys: ["SHOP_PENS", "SHOP_PAPERS"]
            current: root.logic.TabIndex
            onChosen: index => root.logic.OnTabChosen(index)
        }
        TotalCoinDisplay {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    // The sample stroke is what a pen is bought for, so it takes what room the dialog has: under the list where the
    // screen is tall, and beside the Apply button, with a smaller list, where it is short.
    // The card covers the screen where the stacked form would not fit it.
    wantedContentHeight: stackedRows + leastStackedSample * (cardWidth - 2 * padding)
    readonly property real stackedRows: head.height + 1.5 * (190 + 50) + captionHeight + apply.height + 3 * spacing
    readonly property real stackedRoom: maxContentHeight - stackedRows
    // The least sample under the list, as a share of the content's width.
    readonly property real leastStackedSample: 0.6
    readonly property bool stacked: stackedRoom >= leastStackedSample * contentWidth
    readonly property real contentWidth: (coversScreen ? width : cardWidth) - 2 * padding
    readonly property real captionHeight: 130
    // Beside the sample, the tool's name and what a tap does stand over the Apply button, in a column just wide
    // enough for them.
    readonly property real besideWidth: 300
    readonly property real previewSize: stacked ? Math.min(0.75 * contentWidth, stackedRoom)
                                                : Math.min(contentWidth - besideWidth - spacing, maxContentHeight
                                                           - head.height - carouselBox.height - 2 * spacing)
    readonly property var scroller: root.logic.Scroller
    readonly property var centered: scroller.Items[scroller.CenteredIndex]

    Rectangle {
        id: carouselBox
        width: parent.width
        height: carousel.height
        radius: Theme.radius
        color: Theme.ground

        View {
            id: carousel
            width: parent.width
            of: root.logic.Scroller
        }
        Binding {
            target: root.logic.Scroller
            property: "Compact"
            value: !root.stacked
        }
    }
    Item {
        width: parent.width
        height: root.stacked ? root.previewSize + root.spacing + apply.height : root.previewSize

        View {
            objectName: "toolPreview"
            x: root.stacked ? (parent.width - width) / 2 : 0
            width: root.previewSize
            height: width
            of: root.logic.Preview
        }
        // Beside the sample, the name and the Apply button stand together at its middle.
        Column {
            id: beside
            visible: !root.stacked
            x: root.previewSize + root.spacing
            y: (parent.height - height - root.spacing - apply.height) / 2
            width: parent.width - x
            spacing: Theme.gap / 2

            Label {
                objectName: "centeredName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                balanced: true
                key: "TOOL_" + root.centered.Type
                size: Theme.textLarge
                bold: true
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                balanced: true
                key: root.scroller.CenteredIndex === root.scroller.SelectedIndex ? "SHOP_CHOSEN"
                     : root.centered.IsOwned ? "SHOP_TAP_TO_CHOOSE"
                     : root.centered.IsAffordable ? "SHOP_TAP_TO_BUY" : "SHOP_SAVE_UP"
                size: Theme.textSmall
                color: Theme.inkSoft
            }
        }
        Button {
            id: apply
            x: root.stacked ? 0 : root.previewSize + root.spacing
            y: root.stacked ? parent.height - height : beside.y + beside.height + root.spacing
            width: root.stacked ? parent.width : parent.width - x
            key: "CUSTOMIZE_APPLY"
            color: Theme.vermilion
            enabled: root.logic.CanApply
            onClicked: root.logic.ApplySelectedToolsAndClose()
        }
    }
}
