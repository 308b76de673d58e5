import QtQuick
import Tessaro.Ui

// Keeps taps and the wheel from what lies beneath.
MouseArea {
    acceptedButtons: Qt.AllButtons
    preventStealing: true
    cursorShape: Qt.ArrowCursor
    onPressed: Controls.commitTyping()
    onWheel: wheel => wheel.accepted = true
}
