import QtQuick
import Tessaro.Engine

// A star that is lit or not.
Icon {
    property bool isOn: false

    name: isOn ? "star" : "star_border"
    size: Theme.touchSize
    color: isOn ? Theme.gold : Theme.disabled
    scale: isOn ? 1 : 0.85

    Behavior on scale { NumberAnimation { duration: Theme.quickMs; easing.type: Easing.OutBack } }
}
