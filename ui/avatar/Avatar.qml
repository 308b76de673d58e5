import QtQuick
import Tessaro.Ui

// Another player's avatar, from their two avatar strings; whatever they lack is shown in its default.
AvatarDisplay {
    property alias parts: display.parts
    property alias colors: display.colors

    function smile() {
        display.PlayHappyFace(0.2);
    }

    logic: AvatarDisplayUiLogic {
        id: display
    }
}
