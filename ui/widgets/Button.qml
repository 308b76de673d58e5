import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A button with a caption, an icon or both, whose face sinks onto its edge when pressed. Children go on the face.
Pressable {
    id: root

    property string key
    property string text: key ? qsTrId(key) : ""
    property string icon
    // Theme.card makes a quiet button.
    property color color: Theme.blue
    readonly property bool isPale: color.hslLightness > 0.8
    property color textColor: isPale ? Theme.indigo : Qt.colorEqual(color, Theme.gold) ? Theme.ink : Theme.onDark
    // Out of reach, a button keeps its face where its neighbours have theirs, in the theme's out-of-reach face with its
    // caption in that ink, on an edge of the line's colour: it loses its colours, not its place in a row.
    readonly property color shownTextColor: enabled ? textColor : Theme.outOfReachInk
    property int textSize: Theme.textBody
    // A row of buttons sets their captions at one scale (ButtonRow); each measures its caption for it.
    property real captionScale: 1
    readonly property real captionWidth: caption.implicitWidth + 1
    readonly property real captionRoom: width - glyph.room - Theme.margin
    readonly property int shownTextSize: Controls.rowCaptionSize(textSize, captionScale)
    property int radius: Theme.radius
    default property alias content: face.data

    objectName: key
    implicitWidth: caption.implicitWidth + glyph.room + 2 * Theme.margin
    implicitHeight: Theme.touchSize
    label: labelKey ? qsTrId(labelKey) : text

    data: [
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 9
            radius: root.radius
            color: root.isPale || !root.enabled ? Theme.line : Qt.darker(face.color, 1.3)
        },
        Rectangle {
            id: face
            objectName: "buttonFace"
            y: root.pressed ? 8 : 0
            width: root.width
            height: root.height - 9
            radius: root.radius
            color: root.enabled ? Qt.darker(root.color, root.pressed ? 1.08 : 1) : Theme.outOfReachFace
            border.width: root.isPale || !root.enabled ? 3 : 0
            border.color: Theme.line

            Behavior on y { NumberAnimation { duration: Theme.quickMs / 3 } }

            Row {
                anchors.centerIn: parent
                spacing: 12

                Icon {
                    id: glyph
                    readonly property int room: root.icon ? size + 12 : 0
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.icon !== ""
                    name: root.icon
                    size: root.textSize * 1.3
                    color: root.shownTextColor
                }
                // A caption keeps its size on one line where the face has room for it; otherwise it breaks between
                // words, never inside one, still at its size, so that the buttons of a row keep one size; its two
                // lines are set closer and keep clear of the face's edges.
                Label {
                    readonly property real room: root.captionRoom
                    readonly property real natural: caption.implicitWidth * root.shownTextSize / root.textSize + 1
                    readonly property bool breaks: natural > room

                    objectName: "buttonCaption"
                    width: Math.min(natural, room)
                    height: face.height - (breaks ? Theme.gap / 2 : Theme.gap)
                    lineHeight: breaks ? 0.75 : 1
                    visible: root.text !== ""
                    text: RichText.KeepPhrases(root.text)
                    wrapMode: Text.WordWrap
                    size: root.shownTextSize
                    bold: true
                    fit: true
                    color: root.shownTextColor
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        },
        Label {
            id: caption
            visible: false
            text: root.text
            size: root.textSize
            bold: true
        }
    ]
}
