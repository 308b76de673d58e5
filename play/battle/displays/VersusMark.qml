import QtQuick
import Tessaro.Engine

// The letters between two rivals.
Label {
    key: "VERSUS"
    bold: true
    font.italic: true
    color: Theme.gold
    style: Text.Raised
    styleColor: Theme.goldDeep
}
