pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// The root of a sentence plate's view: its ground, cells, underlines, note and translation. Children lie on top.
Rectangle {
    id: root

    required property LetterLayoutPlateLogic plate
    property alias note: note
    property alias translation: translation

    component Underline: Rectangle {
        required property rect modelData

        x: modelData.x
        y: modelData.y
        width: modelData.width
        height: Theme.markWeight
        radius: height / 2
        color: Theme.gold
    }

    function passOnSize(): void {
        if (plate)
            plate.Resize(Qt.size(width, height))
    }

    objectName: "plate"
    radius: Theme.radius
    color: plate.PlateColor
    onWidthChanged: passOnSize()
    onHeightChanged: passOnSize()
    Component.onCompleted: passOnSize()

    Repeater {
        model: root.plate.Cells

        View {
            required property LayoutPlateElementLogic item
            readonly property rect place: item ? item.Rect : Qt.rect(0, 0, 0, 0)

            x: place.x
            y: place.y
            width: place.width
            height: place.height
            of: item
        }
    }
    Repeater {
        model: root.plate.PermanentUnderlines

        Underline {}
    }
    Item {
        opacity: root.plate.Translation.Clips.Presence

        Repeater {
            model: root.plate.Underlines

            Underline {}
        }
    }
    Label {
        id: note
        objectName: "note"
        x: root.plate.NoteBox.x * parent.width
        y: root.plate.NoteBox.y * parent.height
        width: root.plate.NoteBox.width * parent.width
        height: root.plate.NoteBox.height * parent.height
        text: root.plate.FixedText
        size: root.plate.NoteSize
        fit: true
        wrapMode: Text.Wrap
        color: Qt.alpha(root.plate.LetterColor, 0.8)
        horizontalAlignment: Text.AlignHCenter
    }
    View {
        id: translation
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height
        z: 1
        of: root.plate.Translation
    }
}
