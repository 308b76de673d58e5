import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting

Item {
    id: root

    required property HintMessageLogic logic
    readonly property real presence: logic.Clip.Presence
    // One balloon stacked beyond another at the same place has no tail, which would reach into the first.
    readonly property bool hasTail: logic.HasTail || (keepsOff && !logic.IsRaised)
    readonly property string shownText: logic.Key ? RichText.ToStyledText(qsTrId(logic.Key)) : logic.PlainText
    readonly property int shownFormat: logic.Key ? Text.StyledText : Text.PlainText
    // Its lines as even as its phrases allow, as the text shows without tags.
    readonly property string balancedText: logic.Key ? RichText.KeepParagraph(RichText.ToPlainText(qsTrId(logic.Key)))
                                                     : RichText.KeepParagraph(logic.PlainText)
    // A balloon that keeps off the writing frame stands under it where there is room, else over it, its tail at the
    // frame's edge below or above its place.
    readonly property rect keepOff: logic.KeepOff
    readonly property bool keepsOff: keepOff.width > 0
    readonly property real raise: logic.IsRaised ? balloon.height + 4 : 0
    readonly property real offTop: keepOff.y * height - raise
    readonly property real offBottom: (keepOff.y + keepOff.height) * height + raise
    // A balloon with no tail, centred on its place or standing on it, stays wholly inside its area, clear of the
    // frame's border; one with a tail may reach half its height above the area.
    // The logic chooses the side: below, above, right or left, where nothing else is in the way.
    readonly property bool below: logic.Side === 0
    readonly property bool aside: keepsOff && logic.Side >= 2
    readonly property bool onRight: logic.Side === 2
    // Beside it, the text wraps to the column.
    readonly property real roomWidth: aside ? logic.Room.width * width : Infinity
    readonly property real roomTop: aside ? logic.Room.y * height : logic.Edge
    readonly property real roomBottom: aside ? (logic.Room.y + logic.Room.height) * height : height - logic.Edge

    // The text at the body size, as every balloon's; a balloon too small for it grows, up to its measure. It wraps
    // into as many lines as its balanced lines take, and the label below breaks it alike, never shrinking it.
    Label {
        id: measure
        visible: false
        width: Math.min(implicitWidth, root.logic.Measure, root.roomWidth - 2 * root.logic.TextSide - Theme.balloonTail)
        text: root.shownText
        textFormat: root.shownFormat
        size: Theme.textBody
        bold: true
        lineHeight: root.logic.LineHeight
        wrapMode: Text.Wrap
    }
    Balloon {
        id: balloon

        readonly property real placeX: root.logic.Place.x * root.width
        readonly property real wantedX: placeX - root.logic.Pivot.x * width
        readonly property real ownHeight: measure.contentHeight + 2 * root.logic.TextEnd + (root.hasTail && !root.aside ? Theme.balloonTail : 0)
        readonly property real placeY: root.logic.Place.y * root.height
        readonly property real tailMargin: Theme.radiusSmall + Theme.balloonTail

        objectName: "hintMessage"
        x: root.keepsOff && !root.aside ? root.logic.Left * root.width
         : !root.aside ? Math.max(root.logic.Edge, Math.min(wantedX, root.width - width - root.logic.Edge))
         : root.onRight ? (root.keepOff.x + root.keepOff.width) * root.width
         : root.keepOff.x * root.width - width
        y: root.aside ? Math.max(root.roomTop, Math.min(placeY - height / 2, root.roomBottom - height))
         : !root.keepsOff && !root.hasTail && root.logic.Pivot.y < 1
             ? Math.max(root.logic.Edge, Math.min(placeY - height / 2, root.height - height - root.logic.Edge))
         : !root.keepsOff && !root.hasTail ? Math.max(root.logic.Edge, placeY - root.logic.Pivot.y * height)
         : !root.keepsOff ? Math.max(-height / 2, placeY - root.logic.Pivot.y * height)
         : root.below ? Math.min(root.offBottom, root.height - height) : Math.max(0, root.offTop - height)
        width: Math.min(Math.max(root.logic.Size.width, Math.ceil(measure.width) + 2 * root.logic.TextSide + 1) + (root.aside ? Theme.balloonTail : 0), root.roomWidth)
        height: Math.max(root.aside ? 0 : root.logic.Size.height, ownHeight)
        tailAt: !root.hasTail ? -1
              : root.aside ? Math.max(tailMargin, Math.min(placeY - y, height - tailMargin)) / height
              : root.keepsOff ? Math.max(tailMargin, Math.min(placeX - x, width - tailMargin)) / width
              : root.logic.Pivot.x
        tailUp: root.keepsOff && root.below
        // Kept off the frame, its tail reaches in toward what it speaks of, ending a gap short of it; never back
        // across the balloon.
        readonly property point target: Qt.point(root.logic.Target.x * root.width - x, root.logic.Target.y * root.height - y)
        reachesTip: root.keepsOff && !root.aside && root.logic.Target.x >= 0 && (tailUp ? target.y < tailBase.y - tailLength - Theme.gap
                                                            : target.y > tailBase.y + tailLength + Theme.gap)
        tailTip: {
            const dx = target.x - tailBase.x
            const dy = target.y - tailBase.y
            const length = Math.max(1, Math.sqrt(dx * dx + dy * dy))
            return Qt.point(target.x - dx / length * Theme.gap, target.y - dy / length * Theme.gap)
        }
        tailLeft: root.aside && root.onRight
        tailRight: root.aside && !root.onRight
        // It stays readable through most of its slow going.
        opacity: Math.min(1, root.presence * 3)
        transform: Scale {
            origin.x: root.aside ? (root.onRight ? 0 : balloon.width)
                    : balloon.width * (root.keepsOff ? balloon.tailAt : root.logic.Pivot.x)
            origin.y: root.aside ? balloon.height * balloon.tailAt
                    : root.keepsOff ? (root.below ? 0 : balloon.height) : balloon.height * root.logic.Pivot.y
            xScale: root.logic.IsClosing ? 1 : 0.6 + 0.4 * root.presence
            yScale: xScale
        }

        Label {
            anchors.fill: parent
            anchors.margins: root.logic.TextEnd
            anchors.leftMargin: root.logic.TextSide
            anchors.rightMargin: root.logic.TextSide
            text: root.shownText
            textFormat: root.shownFormat
            color: Theme.onDark
            bold: true
            lineHeight: root.logic.LineHeight
            wrapMode: Text.Wrap
            balanced: true
            balancedText: root.balancedText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.logic.IsClosable && !root.logic.IsClosing
            onClicked: root.logic.Close()
            onDoubleClicked: root.logic.Close()
        }
    }
}
