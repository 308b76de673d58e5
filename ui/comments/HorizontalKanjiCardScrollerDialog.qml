import QtQuick
import Tessaro.Engine
import Tessaro.Ui

DialogShell {
    id: root

    required property HorizontalKanjiCardScrollerDialogLogic logic
    readonly property int status: logic.CurrentStatus
    readonly property bool showsPosts: logic.CurrentMode === HorizontalKanjiCardScrollerDialogLogic.SharedKakuComment

    dialog: logic

    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: root.showsPosts ? 1180 : 1000
        color: Theme.ground
        clip: true

        TapBlocker { anchors.fill: parent }
        Rectangle {
            id: banner
            width: parent.width
            height: 132
            color: Theme.indigo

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
        View {
            id: cards
            anchors { left: parent.left; right: parent.right; top: banner.bottom; bottom: parent.bottom }
            of: root.status === HorizontalKanjiCardScrollerDialogLogic.Loaded ? root.logic.Scroller : null
        }
        EmptyState {
            readonly property bool hasFailed: root.status === HorizontalKanjiCardScrollerDialogLogic.Failed

            anchors.centerIn: cards
            visible: !cards.of
            loading: root.status === HorizontalKanjiCardScrollerDialogLogic.Loading
            icon: hasFailed ? "cloud_off" : "chat_bubble_outline"
            key: loading ? "COMMENT_LOADING" : hasFailed ? "COMMENT_LOAD_FAILED" : "COMMENT_NO_POST"
        }
    }
}
