import QtQuick
import Tessaro.Engine

// Every text in the game. It is plain: Qt's default would guess at markup and load an <img> from a player's name.
Text {
    id: label

    // A UI text's key; or set `text`.
    property string key
    property int size: Theme.textBody
    property bool bold: false
    property bool kanji: false
    // Shrinks the text, if need be, to the label's width and height, down to the small text size.
    property bool fit: false
    // A paragraph wraps into as many lines as it takes, but as even as its breaks allow, with no stub at its end.
    property bool balanced: false
    // A balanced paragraph of prose in a column of its own fills the column; only its ending is evened.
    property bool fillsMeasure: false
    // What is measured to balance it: the text as it shows, without its tags; or its markup, whose bold words are
    // measured bold.
    property string balancedText: text
    property string balancedMarkup
    readonly property var balance: !balanced || wrapMode === Text.NoWrap || width <= 0 ? null
        : balancedMarkup ? RichText.BalanceMarkup(balancedMarkup, balancedFont(), width - leftPadding - rightPadding,
                                                  fit ? height - topPadding - bottomPadding : 0, lineHeight,
                                                  minimumPixelSize, fillsMeasure)
        : RichText.Balance(balancedText, balancedFont(), width - leftPadding - rightPadding,
                           fit ? height - topPadding - bottomPadding : 0, lineHeight, minimumPixelSize, fillsMeasure)

    function balancedFont(): font {
        return Qt.font({ family: kanji ? Theme.kanjiFont : Theme.uiFont, pixelSize: size,
                         weight: !bold ? Font.Normal : kanji ? Font.DemiBold : Font.Bold })
    }

    // Our own texts break between phrases, never inside a word; a paragraph never ends with one word alone.
    text: !key ? "" : wrapMode === Text.NoWrap ? RichText.KeepPhrases(qsTrId(key)) : RichText.KeepParagraph(qsTrId(key))
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: kanji ? Theme.kanjiFont : Theme.uiFont
    font.pixelSize: balanced && balance ? balance.pixelSize : size
    font.weight: !bold ? Font.Normal : kanji ? Font.DemiBold : Font.Bold
    fontSizeMode: fit && !balance ? Text.Fit : Text.FixedSize
    // Never below the small text size: a text that would need less wraps or elides instead.
    minimumPixelSize: Math.min(size, Theme.textSmall)
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: key ? qsTrId(key) : text
    // The text may have been laid out before its balance followed it, or before its lines were listened to.
    readonly property bool followsBalance: lines.target !== null
    onBalanceChanged: if (balance) forceLayout()
    onFollowsBalanceChanged: if (followsBalance) forceLayout()

    // Each line as long as the balance chose; the lines of a centred text centred on the label. Only then, as a text
    // that listens to its lines measures itself otherwise.
    Connections {
        id: lines

        target: label.balance ? label : null

        function onLineLaidOut(line) {
            if (line.number >= label.balance.widths.length)
                return
            line.width = label.balance.widths[line.number]
            if (label.horizontalAlignment === Text.AlignHCenter)
                line.x = label.leftPadding + (label.width - label.leftPadding - label.rightPadding - line.width) / 2
        }
    }
}
