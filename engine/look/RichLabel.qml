import QtQuick
import Tessaro.Engine

// A label for our own texts with <color>, <b> and <br> tags; see RichText.
Label {
    property string markup: key ? qsTrId(key) : ""

    text: wrapMode === Text.NoWrap ? RichText.ToStyledText(markup) : RichText.ToStyledParagraph(markup)
    textFormat: Text.StyledText
    balancedText: RichText.KeepParagraph(RichText.ToPlainText(markup))
    balancedMarkup: wrapMode === Text.NoWrap ? "" : markup
    Accessible.name: RichText.ToPlainText(markup)
}
