import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// Laid out at the size that it has in the middle of the carousel.
Card {
    id: root

    required property HorizontalKanjiCardLogic logic

    objectName: "HorizontalKanjiCard_" + logic.Square.Kanji
    implicitWidth: 600
    implicitHeight: column.height + 64
    radius: Theme.radiusLarge

    Pressable {
        anchors.fill: parent
        label: root.logic.Square.Kanji
        sound: "Selected"
        onClicked: root.logic.tapped()
    }
    Column {
        id: column
        x: 32
        y: 32
        width: parent.width - 64
        spacing: 20

        Row {
            visible: root.logic.IsPost
            spacing: 16

            Avatar {
                id: avatar
                objectName: "posterAvatar"
                width: 140
                height: 140
                visible: root.logic.AvatarParts !== "" && root.logic.AvatarColors !== ""
                parts: root.logic.AvatarParts
                colors: root.logic.AvatarColors

                Pressable {
                    anchors.fill: parent
                    label: root.logic.PlayerName
                    onClicked: avatar.smile()
                }
            }
            Label {
                width: column.width - 156
                height: 140
                text: root.logic.PlayerName
                bold: true
                fit: true
                elide: Text.ElideRight
            }
        }
        View {
            z: 1
            width: parent.width
            height: width
            of: root.logic.Square
        }
        ButtonRow {
            visible: root.logic.IsPost
            spacing: 14

            CardAction {
                readonly property bool isReplaying: root.logic.Square.IsReplaying

                objectName: "replayPost"
                captionKey: isReplaying ? "CARD_STOP_STROKES" : "COMMENT_REPLAY"
                glyph: isReplaying ? "stop" : "play_arrow"
                color: Theme.blue
                onClicked: isReplaying ? root.logic.StopStrokeAnimation() : root.logic.PlayStrokeAnimationWhenReady()
            }
            CardAction {
                visible: root.logic.CanVote
                captionKey: "COMMENT_LIKE"
                glyph: "thumb_up"
                color: root.logic.IsPositiveVoted ? Theme.green : Theme.card
                onClicked: root.logic.OnPositiveVoteCheckBoxClicked()
                Accessible.checked: root.logic.IsPositiveVoted
            }
            CardAction {
                visible: root.logic.CanVote
                captionKey: "COMMENT_REPORT"
                glyph: "thumb_down"
                color: root.logic.IsNegativeVoted ? Theme.vermilion : Theme.card
                onClicked: root.logic.OnNegativeVoteCheckBoxClicked()
                Accessible.checked: root.logic.IsNegativeVoted
            }
        }
        Item {
            width: parent.width
            height: Theme.touchSize
            visible: !root.logic.IsPost

            Button {
                anchors.fill: parent
                visible: opacity > 0
                opacity: root.logic.CanJump && root.logic.isCentered ? 1 : 0
                key: "CARD_JUMP"
                icon: "arrow_forward"
                color: Theme.vermilion
                onClicked: root.logic.OnJumpButtonClicked()

                Behavior on opacity { NumberAnimation { duration: Theme.quickMs } }
            }
            Label {
                anchors.centerIn: parent
                visible: !root.logic.CanJump
                key: "CARD_THIS_KANJI"
                color: Theme.inkSoft
            }
        }
    }
}
