import QtQuick
import Tessaro.Ui

BackgroundShade {
    required property DeactivateShadeLogic logic

    objectName: "deactivateShade"
    opacity: logic.Clips.Presence * 0.4
}
