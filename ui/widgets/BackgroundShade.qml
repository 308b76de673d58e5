import QtQuick
import Tessaro.Engine

// Dims what lies behind a dialog or a card, and takes its taps.
TapBlocker {
    Rectangle {
        anchors.fill: parent
        color: Theme.shade
    }
}
