import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// Shows the whole of a text resource.
Label {
    property string textFilePath

    text: Controls.loadText(textFilePath)
    wrapMode: Text.Wrap
}
