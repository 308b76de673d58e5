import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// The root of an ordinary dialog: a card in the middle with a title bar, whose children stand in a column.
// Give them `width: parent.width`; a list takes its height from `maxContentHeight`. An editor too tall for a card
// between the screen's bars `coversScreen`, covering the screen it stands on whole rather than leaving its edges
// peeking: one that gives the height it would take in full, `wantedContentHeight`, does so wherever a card of that
// height would leave only slivers of the screen around it, or over the home screen, would not end above its bar of
// ways. Any other card over the home screen stands in the middle of the room above that bar, and over a screen with
// a header, as the quiz screen, in the middle of the room under the margin, but no higher than a gap below the
// header's things: its lists take the room above the bar, and rows that then reach the bar or the header's things
// have it cover the screen whole at its own width, so that no end of the bar peeks under its edge, nor a sliver of
// the header's things above it. A card over another dialog covers the rows of that one whole.
DialogShell {
    id: root

    property string titleKey
    property string title: titleKey ? qsTrId(titleKey) : ""
    property PanelCaptionLogic caption
    property bool hasCloseButton: dismissible
    property real cardWidth: Theme.dialogWidth
    property real wantedContentHeight: 0
    property bool coversScreen: wantedContentHeight > 0
                                && Controls.fillsScreen(banner.height + wantedContentHeight + 2 * padding, height,
                                                        dialog.IsOverMenuBar, dialog.HeaderFoot)
    property real spacing: Theme.gap
    property int padding: Theme.margin
    // Above and below the card: from the rule alone, never from the rows, so that the rows' height settles at once.
    readonly property real roomAbove: coversScreen ? 0 : Theme.margin
    // The highest its card stands: below the things along the top of the screen, where they reach further down.
    readonly property real highestTop: Controls.cardTop(dialog.HeaderFoot)
    readonly property real roomBelow: coversScreen ? 0 : Controls.cardRoom(height, dialog.IsOverMenuBar)
    // A card that covers the screen gives its lists the room down to its own foot; one above the bar, the room above it.
    readonly property real maxContentHeight: (fillsScreen ? height : height - roomAbove - roomBelow) - 2 * padding
                                             - banner.height
    readonly property real rowsHeight: banner.height + column.height + 2 * padding
    readonly property bool fillsScreen: coversScreen || (dialog.IsOverMenuBar || dialog.HeaderFoot > 0)
                                        && rowsHeight > height - highestTop - roomBelow
    default property alias rows: column.data

    Binding { target: root.dialog; property: "hasTitleBar"; value: banner.height > 0 }
    Binding { target: root.dialog; property: "rowsWidth"; value: column.width }

    content: Card {
        id: card
        objectName: "dialogCard"
        anchors.centerIn: parent
        // In the middle of the room between the margins, or below the things along the screen's top where they reach
        // further down, so that none of them peeks above its edge.
        anchors.verticalCenterOffset: root.fillsScreen ? 0
                                      : root.dialog.HeaderFoot <= 0 ? (root.roomAbove - root.roomBelow) / 2
                                      : Math.max((root.roomAbove - root.roomBelow) / 2,
                                                 root.highestTop - (root.height - root.rowsHeight) / 2)
        // Over another dialog's rows it is at least as wide as they run, so that no end of them peeks past its sides.
        width: root.fillsScreen ? root.width : rowsWidth
        height: root.fillsScreen ? root.height : root.rowsHeight
        radius: root.fillsScreen ? 0 : Theme.radiusLarge
        // A card that covers the screen only to keep clear of the bar keeps its rows' width, which its height came from.
        readonly property real rowsWidth: Math.max(root.cardWidth, root.dialog.RowsUnder)
        readonly property real rowsLeft: root.coversScreen ? 0 : (width - rowsWidth) / 2

        TapBlocker { anchors.fill: parent }
        Item {
            id: banner
            width: parent.width
            height: root.caption ? root.caption.Height + Theme.gap : root.title ? 132 : 0
            visible: height > 0

            // Only the rounded top corners are drawn smoothed: a smoothed lower edge would bleed a sliver of the
            // bar onto the card below it wherever the bar ends between two pixels.
            Rectangle {
                width: parent.width
                height: Math.min(parent.height, 2 * card.radius)
                radius: card.radius
                color: Theme.indigo
            }
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: card.radius
                color: Theme.indigo
            }
            Label {
                anchors.fill: parent
                anchors.leftMargin: Theme.touchSize
                anchors.rightMargin: Theme.touchSize
                text: root.title
                size: Theme.textLarge
                bold: true
                fit: true
                color: Theme.onDark
                horizontalAlignment: Text.AlignHCenter
            }
            View {
                anchors.centerIn: parent
                of: root.caption
            }
        }
        Column {
            id: column
            objectName: "dialogRows"
            x: card.rowsLeft + root.padding
            y: banner.height + root.padding
            width: (root.coversScreen ? parent.width : card.rowsWidth) - 2 * root.padding
            spacing: root.spacing
        }
        IconButton {
            objectName: "close"
            x: parent.width - width - 6
            y: 6
            visible: root.hasCloseButton
            icon: "close"
            labelKey: "UI_CLOSE"
            flat: true
            iconColor: banner.visible ? Theme.onDark : Theme.inkSoft
            onClicked: root.dialog.Dismiss()
        }
    }
}
