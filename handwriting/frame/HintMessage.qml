import QtQuick
import Tessaro.Engine
import Tessaro.Handwriting

Item {
    id: root

    required property HintMessageLogic logic
    readonly property real presence: logic.Clip.Presence
    readonly property bool hasTail: logic.Pivot.y === 1
    readonly property string shownText: logic.Key ? RichText.ToStyledText(qsTrId(logic.Key)) : logic.PlainText
    readonly property int shownFormat: logic.Key ? Text.StyledText : Text.PlainText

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

        readonly property real wantedX: root.logic.Place.x * root.width - root.logic.Pivot.x * width

        objectName: "hintMessage"
        x: Math.max(0, Math.min(wantedX, root.width - width))
        y: Math.max(-height / 2, root.logic.Place.y * root.height - root.logic.Pivot.y * height)
        width: Math.max(root.logic.Size.width, measure.width + 28)
        height: Math.max(root.logic.Size.height, measure.contentHeight + 8 + tailLength)
        tailAt: root.hasTail ? root.logic.Pivot.x : -1
        // It stays readable through most of its slow going.
        opacity: Math.min(1, root.presence * 3)
        transform: Scale {
            origin.x: balloon.width * root.logic.Pivot.x
            origin.y: balloon.height * root.logic.Pivot.y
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
