import QtQuick
import Tessaro.Engine
import Tessaro.Core
import Tessaro.Ui

// A picture with an English and a Japanese version.
Picture {
    property alias enImage: logic.enImage
    property alias jpImage: logic.jpImage

    source: logic.Image

    ImageLangSwitcherLogic { id: logic }
}
