import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting

Item {
    id: root

    required property HintMessageLogic logic
    readonly property real presence: logic.Clip.Presence
    readonly property bool hasTail: logic.Pivot.y === 1 || keepsOff
    readonly property string shownText: logic.Key ? RichText.ToStyledText(qsTrId(logic.Key)) : logic.PlainText
    readonly property int shownFormat: logic.Key ? Text.StyledText : Text.PlainText
    // A balloon that keeps off the writing frame stands under it where there is room, else over it, its tail at the
    // frame's edge below or above its place.
    readonly property rect keepOff: logic.KeepOff
    readonly property bool keepsOff: keepOff.width > 0
    readonly property real raise: logic.IsRaised ? balloon.height + 4 : 0
    readonly property real offTop: keepOff.y * height - raise
    readonly property real offBottom: (keepOff.y + keepOff.height) * height + raise
    readonly property bool below: offBottom + balloon.height <= height || offTop - balloon.height < 0

    // The text at the smallest size that reads well; a balloon too small for it grows, up to twice its width.
    Label {
        id: measure
        visible: false
        width: Math.min(implicitWidth, 2 * root.logic.Size.width)
        text: root.shownText
        textFormat: root.shownFormat
        size: Theme.textSmall
        bold: true
        lineHeight: 0.85
        wrapMode: Text.Wrap
    }
    Balloon {
        id: balloon

        readonly property real placeX: root.logic.Place.x * root.width
        readonly property real wantedX: placeX - root.logic.Pivot.x * width
        // The tail is 24 long, where there is one.
        readonly property real ownHeight: measure.contentHeight + 8 + (root.hasTail ? 24 : 0)
        readonly property real tailMargin: Theme.radiusSmall + 24

        objectName: "hintMessage"
        x: Math.max(0, Math.min(wantedX, root.width - width))
        y: !root.keepsOff ? Math.max(-height / 2, root.logic.Place.y * root.height - root.logic.Pivot.y * height)
         : root.below ? Math.min(root.offBottom, root.height - height) : Math.max(0, root.offTop - height)
        width: Math.max(root.logic.Size.width, measure.width + 28)
        height: Math.max(root.logic.Size.height, ownHeight)
        tailAt: !root.hasTail ? -1
              : root.keepsOff ? Math.max(tailMargin, Math.min(placeX - x, width - tailMargin)) / width
              : root.logic.Pivot.x
        tailUp: root.keepsOff && root.below
        // It stays readable through most of its slow going.
        opacity: Math.min(1, root.presence * 3)
        transform: Scale {
            origin.x: balloon.width * (root.keepsOff ? balloon.tailAt : root.logic.Pivot.x)
            origin.y: root.keepsOff ? (root.below ? 0 : balloon.height) : balloon.height * root.logic.Pivot.y
            xScale: root.logic.IsClosing ? 1 : 0.6 + 0.4 * root.presence
            yScale: xScale
        }

        Label {
            anchors.fill: parent
            anchors.margins: 4
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            text: root.shownText
            textFormat: root.shownFormat
            color: Theme.onDark
            bold: true
            fit: true
            lineHeight: 0.85
            wrapMode: Text.Wrap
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
