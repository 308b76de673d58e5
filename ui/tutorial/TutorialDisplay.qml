import QtQuick
import Tessaro.Engine
import Tessaro.Ui

Item {
    id: root

    required property TutorialDisplayLogic logic
    readonly property bool hasHole: logic.Hole.width > 0

    opacity: logic.Clips.Presence

    TapBlocker { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        visible: !root.hasHole
        color: Theme.shade
    }
    // The ring hugs what it frames: no sliver of the things beside it shows between the two, as a part of it.
    Rectangle {
        id: hole
        x: root.logic.Hole.x - border.width
        y: root.logic.Hole.y - border.width
        width: root.logic.Hole.width + 2 * border.width
        height: root.logic.Hole.height + 2 * border.width
        visible: root.hasHole
        radius: Theme.radius + border.width
        color: "transparent"
        border.width: 8
        border.color: Theme.gold

        // The shade is the hole's border, wide enough to cover the stage.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 2 - border.width
            z: -1
            radius: hole.radius + border.width
            color: "transparent"
            border.width: root.width + root.height
            border.color: Theme.shade
        }
    }
    Card {
        id: balloon

        objectName: "tutorialBalloon"
        // The logic places and sizes it, clear of what the step explains and of what is around it.
        readonly property bool fitsAbove: y + height <= hole.y

        x: root.logic.BalloonRect.x
        y: root.logic.BalloonRect.y
        width: root.logic.BalloonRect.width
        height: root.logic.BalloonRect.height

        readonly property real tailX: root.logic.BalloonTailX - x
        // Where something else stands between the balloon and the hole, its tail reaches across to the ring.
        readonly property real reach: fitsAbove ? hole.y - 6 - (y + height) : y - (hole.y + hole.height + 6)

        Rectangle {
            objectName: "tutorialPoint"
            x: balloon.tailX - 22
            y: (balloon.fitsAbove ? balloon.height : 0) - 22
            width: 44
            height: 44
            rotation: 45
            antialiasing: true
            visible: root.hasHole && balloon.reach <= 2 * Theme.gap
            color: balloon.color
        }
        Item {
            x: balloon.tailX - 22
            y: balloon.fitsAbove ? balloon.height - 1 : -balloon.reach
            width: 44
            height: balloon.reach + 1
            visible: root.hasHole && balloon.reach > 2 * Theme.gap

            Rectangle {
                objectName: "tutorialTail"
                x: (parent.width - width) / 2
                y: balloon.fitsAbove ? 0 : 22
                width: root.logic.TailWidth
                height: parent.height - 22
                color: balloon.color
            }
            // The arrowhead, a square's half, points at the ring.
            Item {
                y: balloon.fitsAbove ? parent.height - 22 : 0
                width: 44
                height: 22
                clip: true

                Rectangle {
                    x: 6
                    y: balloon.fitsAbove ? -22 : 6
                    width: 32
                    height: 32
                    rotation: 45
                    antialiasing: true
                    color: balloon.color
                }
            }
        }
        RichLabel {
            id: message
            objectName: "tutorialMessage"
            x: (parent.width - width) / 2
            y: root.logic.MessageTop
            width: root.logic.MessageWidth
            height: root.logic.MessageHeight
            markup: root.logic.Message
            size: Theme.textBody
            wrapMode: Text.Wrap
            balanced: true
            horizontalAlignment: Text.AlignHCenter
        }
        Icon {
            objectName: "tutorialTap"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: root.logic.TapIconInset
            name: "touch_app"
            size: root.logic.TapIconSize
            color: Theme.vermilion
        }
    }
    Pressable {
        objectName: "tutorial"
        anchors.fill: parent
        enabled: root.logic.IsDismissible
        label: message.Accessible.name
        onClicked: root.logic.Disappear()
    }
}
