pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Item {
    id: root

    required property EmoteButtonGroupLogic logic
    readonly property real slide: logic.Slide.Presence
    readonly property real pitch: Theme.touchSize + 8

    Card {
        objectName: "emoteTray"
        // In a row at the foot of the screen, or in a column beside my frame where the foot has no room, opening
        // upward from its foot.
        x: root.logic.IsStacked ? root.logic.Corner.x : Theme.margin
        y: root.logic.IsStacked ? root.logic.Corner.y + 2 * root.pitch * (1 - root.slide)
         : root.height - height - Math.min(Theme.margin, (root.height - 1400) / 4)
        width: Theme.touchSize + (root.logic.IsStacked ? 0 : 2 * root.pitch * root.slide)
        height: Theme.touchSize + (root.logic.IsStacked ? 2 * root.pitch * root.slide : 0)
        radius: Theme.touchSize / 2
        scale: root.logic.Clips.Presence

        Repeater {
            model: [qsTrId("EMOTE_SMILE"), qsTrId("EMOTE_FROWN"), qsTrId("EMOTE_THUMBS_UP")]

            Pressable {
                id: emote

                required property int index
                required property string modelData

                objectName: "emote" + index
                x: (root.logic.IsStacked ? 0 : index) * root.pitch * root.slide
                y: (root.logic.IsStacked ? index : 0) * root.pitch * root.slide
                width: Theme.touchSize
                height: width
                visible: root.slide > 0
                enabled: root.logic.IsDeployed
                opacity: root.slide
                label: modelData
                sound: "ClickSmall"
                onClicked: root.logic.ShowEmote(index)

                Picture {
                    anchors.fill: parent
                    anchors.margins: 12
                    source: root.logic.IconOf(emote.index)
                    scale: emote.pressed ? 0.85 : 1
                }
            }
        }
        IconButton {
            objectName: "deployEmotes"
            visible: !root.logic.IsDeployed
            opacity: 1 - root.slide
            flat: true
            icon: "mood"
            labelKey: "EMOTE_OPEN"
            onClicked: root.logic.DeployEmoteButtons()
        }
    }
}
