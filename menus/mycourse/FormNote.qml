import QtQuick
import Tessaro.Engine

// A small line of help in a form, or a warning.
Label {
    property bool isWarning: false

    width: parent ? parent.width : 0
    size: Theme.textSmall
    bold: isWarning
    color: isWarning ? Theme.vermilion : Theme.inkSoft
    wrapMode: Text.Wrap
    balanced: true
    horizontalAlignment: Text.AlignHCenter
}
