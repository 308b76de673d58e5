import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// A button for developers; a release has none.
Button {
    visible: !Controls.isReleaseMode
    color: Theme.plate
    textSize: Theme.textSmall
}
