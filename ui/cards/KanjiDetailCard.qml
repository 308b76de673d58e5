pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Dialog {
    id: root

    required property KanjiDetailCardLogic logic
    readonly property bool isReplaying: logic.Square.IsReplaying
    // The height the lists under the tabs take in full.
    readonly property real listHeight: 640

    component Fact: Item {
        id: fact

        property string key
        property string text

        width: parent.width
        height: 72

        Label {
            id: caption
            height: parent.height
            key: fact.key
            size: Theme.textSmall
            color: Theme.inkSoft
        }
        Label {
            anchors { fill: parent; leftMargin: caption.width + 16 }
            text: fact.text
            bold: true
            fit: true
            horizontalAlignment: Text.AlignRight
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Theme.line
        }
    }

    dialog: logic
    titleKey: "CARD_TITLE"
    hasCloseButton: false
    cardWidth: 1020
    padding: 32
    spacing: 20

    // Where the card's room is short, as on a tablet, the letter's square yields to the lists: the strokes and the
    // radical share one line, and the square is only as tall as the facts and tools beside it, so that the lists keep
    // as much of their full height as that gives them.
    Item {
        id: summary

        readonly property real room: root.maxContentHeight - tabs.height - actions.height - 3 * root.spacing
                                     - root.listHeight
        readonly property bool isShort: room < 460

        width: parent.width
        // The hint under the facts keeps the theme's gap from them and from the tools under it.
        height: Math.max(facts.height + hint.implicitHeight + 2 * Theme.gap + tools.height, Math.min(460, room))

        // These two stand in the title bar.
        IconButton {
            objectName: "cardBack"
            x: 6 - root.padding
            y: -height - root.padding - 6
            visible: root.logic.HasBackButton
            enabled: !root.isReplaying
            icon: "arrow_back"
            labelKey: "UI_BACK"
            flat: true
            iconColor: Theme.onDark
            onClicked: root.logic.GoBack()
        }
        IconButton {
            objectName: "close"
            x: parent.width + root.padding - width - 6
            y: -height - root.padding - 6
            visible: root.logic.HasCloseButton
            enabled: !root.isReplaying
            icon: "close"
            labelKey: "UI_CLOSE"
            flat: true
            iconColor: Theme.onDark
            onClicked: root.logic.CloseAll()
        }
        View {
            id: square
            z: 1
            width: parent.height
            height: width
            of: root.logic.Square
        }
        Column {
            id: facts
            objectName: "cardFacts"
            anchors { left: square.right; leftMargin: Theme.gap; right: parent.right }

            Label {
                objectName: "meaning"
                width: parent.width
                height: 116
                visible: text !== ""
                text: root.logic.Readings.TranslationText
                size: Theme.textLarge
                bold: true
                fit: true
                color: Theme.indigo
                lineHeight: 0.85
                balanced: true
                wrapMode: Text.Wrap
            }
            Grid {
                id: factGrid

                readonly property real factWidth: (width - (columns - 1) * columnSpacing) / columns

                width: parent.width
                columns: summary.isShort ? 2 : 1
                columnSpacing: Theme.gap

                Fact { width: factGrid.factWidth; key: "CARD_STROKES"; text: root.logic.NumKakuText }
                Fact { width: factGrid.factWidth; key: "CARD_RADICAL"; text: root.logic.BushuNameText }
            }
        }
        Label {
            id: hint
            objectName: "partsHint"
            anchors {
                left: facts.left
                right: facts.right
                top: facts.bottom
                topMargin: Theme.gap
                bottom: tools.top
                bottomMargin: Theme.gap
            }
            visible: root.logic.Parts.IsApart
            key: "CARD_TAP_A_PART"
            size: Theme.textSmall
            fit: true
            color: Theme.goldDeep
            horizontalAlignment: Text.AlignHCenter
        }
        ButtonRow {
            id: tools
            objectName: "cardTools"
            anchors { left: facts.left; bottom: parent.bottom }
            width: facts.width
            spacing: 16

            CardAction {
                visible: !root.logic.Parts.IsApart && !root.isReplaying
                captionKey: "CARD_PLAY_STROKES"
                glyph: "play_arrow"
                color: Theme.blue
                onClicked: root.logic.PlayStrokeAnimation()
            }
            CardAction {
                visible: root.isReplaying
                captionKey: "CARD_STOP_STROKES"
                glyph: "stop"
                color: Theme.blue
                onClicked: root.logic.StopStrokeAnimation()
            }
            CardAction {
                visible: root.logic.Parts.IsApart
                captionKey: "CARD_ASSEMBLE"
                glyph: "call_merge"
                onClicked: root.logic.Parts.AssemblKanji()
            }
            CardAction {
                visible: root.logic.HasPartsButtons
                enabled: root.logic.Parts.CanDisassemble && !root.isReplaying
                captionKey: "CARD_DISASSEMBLE"
                glyph: "call_split"
                onClicked: root.logic.Parts.DisassembleKanji()
            }
        }
    }
    Tabs {
        id: tabs
        width: parent.width
        keys: ["CARD_TAB_YOMI", "CARD_TAB_SENTENCES", "CARD_TAB_WORDS"]
        current: root.logic.CurrentTab
        accent: Theme.indigo
        onChosen: index => root.logic.ShowTab(index)
        onCurrentChanged: examples.contentY = 0
    }
    Item {
        width: parent.width
        // On a card that covers the screen the lists take all the room left to its foot.
        readonly property real room: root.maxContentHeight - summary.height - tabs.height - actions.height
                                     - 3 * root.spacing
        height: root.reachesFoot ? room : Math.min(root.listHeight, room)

        // The readings' plates share the lists' room, all of it on a card that reaches the screen's edges, as the
        // lists of examples do, so that a long reading has the room to keep its size and no paper is left under them.
        View {
            objectName: "readings"
            anchors.fill: parent
            visible: root.logic.CurrentTab === KanjiDetailCardLogic.Yomi
            of: root.logic.Readings
        }
        ScrollArea {
            id: examples
            objectName: "examples"
            anchors.fill: parent
            visible: root.logic.CurrentTab !== KanjiDetailCardLogic.Yomi
            contentHeight: rows.height

            Column {
                id: rows
                spacing: 16

                Repeater {
                    model: root.logic.Examples

                    View {
                        required property SceneObject item

                        width: examples.contentWidth
                        of: item
                    }
                }
            }
        }
        EmptyState {
            anchors.centerIn: parent
            visible: examples.visible && root.logic.Examples.Count === 0
            icon: "menu_book"
            key: "CARD_NO_EXAMPLES"
        }
    }
    ButtonRow {
        id: actions
        enabled: !root.isReplaying
        spacing: 16

        CardAction {
            visible: root.logic.HasLibraryButton
            captionKey: "CARD_LIBRARY"
            glyph: "bookmark_border"
            onClicked: root.logic.AddKanjiToMyLibrary()
        }
        CardAction {
            visible: root.logic.HasDeleteButton
            captionKey: "CARD_REMOVE"
            glyph: "delete"
            onClicked: root.logic.DeleteKanjiFromLibrary()
        }
        CardAction {
            visible: root.logic.HasCommentButton
            captionKey: "CARD_MY_COMMENTS"
            glyph: "comment"
            onClicked: root.logic.OpenKakuCommentEditDialog()
        }
        CardAction {
            visible: root.logic.HasViewCommentButton
            captionKey: "CARD_SHARED_COMMENTS"
            glyph: "people"
            onClicked: root.logic.ShowSharedKakuComments()
        }
        CardAction {
            visible: root.logic.HasWriteButton
            captionKey: "CARD_WRITE"
            glyph: "edit"
            color: Theme.vermilion
            onClicked: root.logic.StartWritingCurrentLetter()
        }
    }
}
