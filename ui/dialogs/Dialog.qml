import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// The root of an ordinary dialog: a card in the middle with a title bar, whose children stand in a column.
// Give them `width: parent.width`; a list takes its height from `maxContentHeight`. Where the card stands and how
// much room it gives is the rule of Controls.placeCard: one that gives the height it would take in full,
// `wantedContentHeight`, `coversScreen` where no card of that height fits, its rows spread across the screen; other
// rows too tall for the room over the home screen, or under a screen's header, have it reach the screen's edges,
// `edgeToEdge`, at its own width. A card over another dialog covers the rows of that one whole.
DialogShell {
    id: root

    property string titleKey
    property string title: titleKey ? qsTrId(titleKey) : ""
    property PanelCaptionLogic caption
    property bool hasCloseButton: dismissible
    property real cardWidth: Theme.dialogWidth
    property real wantedContentHeight: 0
    // For an editor that covers the screen whatever its rows.
    property bool alwaysCoversScreen: false
    property real spacing: Theme.gap
    property int padding: Theme.margin
    readonly property var place: Controls.placeCard({
        screenWidth: width,
        screenHeight: height,
        titleHeight: banner.height,
        padding: padding,
        // Over another dialog's rows it is at least as wide as they run, so that no end of them peeks past its sides.
        rowsWidth: Math.max(cardWidth, dialog.RowsUnder),
        rowsHeight: column.height,
        wantedHeight: wantedContentHeight,
        alwaysCoversScreen: alwaysCoversScreen,
        overMenuBar: dialog.IsOverMenuBar,
        headerFoot: dialog.HeaderFoot
    })
    readonly property bool coversScreen: place.coversScreen
    readonly property bool edgeToEdge: place.edgeToEdge
    // Down to the screen's foot, edge to edge or as a sheet over the home's bar.
    readonly property bool reachesFoot: place.edgeToEdge || place.sheet
    readonly property real maxContentHeight: place.contentRoom
    default property alias rows: column.data

    Binding { target: root.dialog; property: "hasTitleBar"; value: banner.height > 0 }
    Binding { target: root.dialog; property: "rowsWidth"; value: column.width }

    content: Card {
        id: card
        objectName: "dialogCard"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.place.centerOffset
        width: root.place.width
        height: root.place.height
        radius: root.place.radius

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
            x: root.place.rowsLeft
            y: banner.height + root.padding
            width: root.place.rowsWidth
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
