import QtQuick
import Tessaro.Engine
import Tessaro.Ui

DialogShell {
    id: root

    required property HorizontalKanjiCardScrollerDialogLogic logic
    readonly property int status: logic.CurrentStatus
    readonly property bool showsPosts: logic.CurrentMode === HorizontalKanjiCardScrollerDialogLogic.SharedKakuComment

    dialog: logic

    // Its own title bar stands in for the kanji card's, which steps aside until this closes.
    Binding { target: root.dialog; property: "hasTitleBar"; value: true }

    // A dialog's card, as wide as the kanji card that it opens over.
    Card {
        id: sheet
        anchors.centerIn: parent
        width: 1020
        height: root.showsPosts ? 1180 : 1000
        radius: Theme.radiusLarge
        color: Theme.ground

        TapBlocker { anchors.fill: parent }
        Rectangle {
            id: banner
            width: parent.width
            height: 132
            radius: sheet.radius
            color: Theme.indigo

            // Square below, where the cards begin.
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: sheet.radius
                color: Theme.indigo
            }

            Label {
                anchors { fill: parent; leftMargin: Theme.touchSize; rightMargin: Theme.touchSize }
                key: root.showsPosts ? "COMMENT_SHARED_TITLE" : "CARD_SAME_PART_TITLE"
                size: Theme.textLarge
                bold: true
                fit: true
                color: Theme.onDark
                horizontalAlignment: Text.AlignHCenter
            }
            IconButton {
                objectName: "closeCarousel"
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                icon: "close"
                labelKey: "UI_CLOSE"
                flat: true
                iconColor: Theme.onDark
                onClicked: root.logic.Close()
            }
        }
        // Cards slide in and out at the sides, clear of the rounded corners below.
        Item {
            id: cardArea
            anchors { left: parent.left; right: parent.right; top: banner.bottom; bottom: parent.bottom }
            anchors.bottomMargin: sheet.radius / 2
            clip: true

            View {
                id: cards
                anchors.fill: parent
                of: root.status === HorizontalKanjiCardScrollerDialogLogic.Loaded ? root.logic.Scroller : null
            }
        }
        EmptyState {
            readonly property bool hasFailed: root.status === HorizontalKanjiCardScrollerDialogLogic.Failed

            anchors.centerIn: cardArea
            visible: !cards.of
            loading: root.status === HorizontalKanjiCardScrollerDialogLogic.Loading
            icon: hasFailed ? "cloud_off" : "chat_bubble_outline"
            key: loading ? "COMMENT_LOADING" : hasFailed ? "COMMENT_LOAD_FAILED" : "COMMENT_NO_POST"
        }
    }
}
