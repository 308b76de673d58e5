pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Panel {
    id: root

    required property CardViewerPanelLogic logic
    readonly property int inset: 36
    readonly property real cardWidth: (width - 2 * inset + Theme.gap) / logic.Rows.CardsPerRow - Theme.gap
    readonly property real cardHeight: cardWidth * 652 / 483

    function open(card: CollectedCard, row: int): void {
        if (!logic.OpenCard(card.kanji, row))
            return
        flyingCard.home = card.mapToItem(flyingCard.parent, 0, 0)
        flyingCard.meaning = card.meaning
    }
    function jumpTo(row: int): void {
        list.cancelFlick()
        list.positionViewAtIndex(row, ListView.Beginning)
    }

    panel: logic

    Connections {
        target: root.logic

        function onJumpRequested(row: int): void { root.jumpTo(row) }
    }
    Header {
        id: header
        titleKey: root.logic.IsShowingAllCards ? "CARD_VIEWER_ALL" : "MY_LIBRARY"
        onBackClicked: root.logic.OnBackPressed()

        IconButton {
            objectName: "allKanji"
            icon: root.logic.IsShowingAllCards ? "visibility" : "visibility_off"
            labelKey: "CARD_VIEWER_ALL"
            flat: !root.logic.IsShowingAllCards
            iconColor: flat ? Theme.onDark : Theme.indigo
            onClicked: root.logic.ToggleAllLetterView()
        }
        IconButton {
            objectName: "addKanji"
            icon: "add"
            labelKey: "CARD_VIEWER_ADD"
            flat: true
            iconColor: Theme.onDark
            onClicked: root.logic.OpenAddDialog()
        }
    }
    Tabs {
        id: tabs
        x: root.inset
        y: header.height + Theme.gap
        width: parent.width - 2 * root.inset
        keys: ["SORT_BY_GRADE", "SORT_BY_STROKES", "SORT_BY_YOMI"]
        current: root.logic.SortingRule
        onChosen: index => root.logic.SortKanjiBy(index)
    }
    ScrollList {
        id: list
        objectName: "cardList"
        anchors.top: tabs.bottom
        anchors.topMargin: Theme.gap / 2
        anchors.bottom: footer.top
        width: parent.width
        model: root.logic.Rows

        delegate: Item {
            id: row

            required property int index
            required property string caption
            required property url captionImage
            required property int groupSize
            required property var cards
            readonly property bool isHeader: cards.length === 0
            // The panel's inset, less the list's own inset at the row's sides.
            readonly property real inset: root.inset - list.leftMargin

            width: list.rowWidth
            height: isHeader ? groupHeader.height : root.cardHeight + Theme.gap

            CardGroupHeader {
                id: groupHeader
                x: row.inset
                width: row.width - 2 * row.inset
                visible: row.isHeader
                caption: row.caption
                captionImage: row.captionImage
                groupSize: row.groupSize
            }
            Repeater {
                model: root.logic.Rows.CardsPerRow

                CollectedCard {
                    id: place

                    required property int index

                    x: row.inset + index * (root.cardWidth + Theme.gap)
                    y: Theme.gap / 2
                    width: root.cardWidth
                    height: root.cardHeight
                    viewer: root.logic
                    card: row.cards[index]
                    onClicked: root.open(place, row.index)
                }
            }
        }
    }
    Column {
        objectName: "emptyLibrary"
        anchors.centerIn: list
        width: Theme.dialogWidth
        spacing: Theme.margin
        visible: list.count === 0

        EmptyState {
            width: parent.width
            icon: "style"
            key: "CARD_VIEWER_EMPTY"
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            key: "CARD_VIEWER_BROWSE"
            icon: "visibility"
            color: Theme.vermilion
            onClicked: root.logic.ToggleAllLetterView()
        }
    }
    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: jumpBar.height + 2 * Theme.gap
        // With no cards there is nowhere to jump to.
        visible: list.count > 0
        color: Theme.groundDeep

        CardJumpBar {
            id: jumpBar
            y: Theme.gap
            width: parent.width
            model: root.logic.Rows.JumpButtons
            onChosen: row => root.jumpTo(row)
        }
    }
    // The list clips its cards, so a double flies in place of the one that was tapped.
    CollectedCardFace {
        id: flyingCard

        property point home

        x: home.x
        y: home.y - root.logic.Slide * 1.5 * root.height
        width: root.cardWidth
        height: root.cardHeight
        scale: 1 + root.logic.Slide
        visible: root.logic.IsShowingAnyCard
        kanji: root.logic.OutKanji
    }
    TapBlocker {
        anchors.fill: parent
        visible: root.logic.IsShowingAnyCard
    }
}
