import QtQuick

// The paper behind every screen, with its faint waves.
Image {
    source: "qrc:/data/UiImages/Waves.svg"
    fillMode: Image.Tile
}
