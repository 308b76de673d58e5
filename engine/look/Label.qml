import QtQuick
import Tessaro.Engine

// Every text in the game. It is plain: Qt's default would guess at markup and load an <img> from a player's name.
Text {
    // A UI text's key; or set `text`.
    property string key
    property int size: Theme.textBody
    property bool bold: false
    property bool kanji: false
    // Shrinks the text, if need be, to the label's width and height, down to the small text size.
    property bool fit: false

    // Our own texts break between phrases, never inside a word; a paragraph never ends with one word alone.
    text: !key ? "" : wrapMode === Text.NoWrap ? RichText.KeepPhrases(qsTrId(key)) : RichText.KeepParagraph(qsTrId(key))
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: kanji ? Theme.kanjiFont : Theme.uiFont
    font.pixelSize: size
    font.weight: !bold ? Font.Normal : kanji ? Font.DemiBold : Font.Bold
    fontSizeMode: fit ? Text.Fit : Text.FixedSize
    // Never below the small text size: a text that would need less wraps or elides instead.
    minimumPixelSize: Math.min(size, Theme.textSmall)
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: key ? qsTrId(key) : text
}
