import QtQuick
import Tessaro.Engine

// A Material icon by its name, such as "chevron_left".
Label {
    property string name

    size: 64
    width: size
    height: size
    text: name
    color: Theme.indigo
    font.family: Theme.iconFont
    horizontalAlignment: Text.AlignHCenter
    Accessible.ignored: true
}
