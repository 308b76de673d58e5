import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// The one text field. It shows `value` and hands in what was typed exactly once, when the editing ends: on Enter, or
// before any button acts; never while an input method is composing.
Rectangle {
    id: root

    property string value
    property string placeholderKey
    // With more than one, Enter breaks the line.
    property int lines: 1
    property int size: Theme.textLarge
    property alias inputMethodHints: edit.inputMethodHints
    property alias horizontalAlignment: edit.horizontalAlignment
    // What stands in the field right now.
    readonly property alias text: edit.text
    readonly property alias editing: edit.activeFocus

    signal selected
    signal committed(string text)

    function startEditing(): void {
        edit.forceActiveFocus()
    }

    implicitHeight: Math.max(Theme.touchSize, lines * size * 1.5 + Theme.margin)
    radius: Theme.radiusSmall
    color: enabled ? Theme.onDark : Theme.groundDeep
    border.width: editing ? 5 : 3
    border.color: editing ? Theme.blue : Theme.line
    onValueChanged: if (!editing) edit.text = value

    Label {
        anchors.fill: viewport
        visible: !edit.text && !edit.preeditText
        key: root.placeholderKey
        size: Math.min(root.size, Theme.textBody)
        fit: true
        color: Theme.inkSoft
        horizontalAlignment: edit.horizontalAlignment
        verticalAlignment: edit.verticalAlignment
    }
    Item {
        id: viewport
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        anchors.topMargin: root.lines > 1 ? Theme.gap / 2 + 8 : 8
        anchors.bottomMargin: 8
        clip: true

        TextEdit {
            id: edit

            function onEnter(event: KeyEvent): void {
                event.accepted = root.lines === 1 && !inputMethodComposing
                if (event.accepted)
                    Controls.commitTyping()
            }

            x: activeFocus ? Math.min(0, viewport.width - cursorRectangle.x - 4) : 0
            y: activeFocus ? Math.min(0, viewport.height - cursorRectangle.y - cursorRectangle.height) : 0
            width: root.lines > 1 ? viewport.width : Math.max(viewport.width, implicitWidth)
            height: Math.max(viewport.height, implicitHeight)
            textFormat: TextEdit.PlainText
            wrapMode: root.lines > 1 ? TextEdit.Wrap : TextEdit.NoWrap
            // A box of several lines fills from the top, as a page does.
            verticalAlignment: root.lines > 1 ? TextEdit.AlignTop : TextEdit.AlignVCenter
            selectByMouse: true
            color: Theme.ink
            selectionColor: Theme.blue
            font.family: Theme.uiFont
            font.pixelSize: root.size
            Accessible.role: Accessible.EditableText
            Accessible.name: root.placeholderKey ? qsTrId(root.placeholderKey) : ""
            Keys.onReturnPressed: event => onEnter(event)
            Keys.onEnterPressed: event => onEnter(event)
            Component.onCompleted: text = root.value
            onActiveFocusChanged: {
                if (activeFocus) {
                    root.selected()
                    return
                }
                root.committed(root.lines > 1 ? text : text.replace(/\n/g, " "))
                text = root.value
            }
        }
    }
}
