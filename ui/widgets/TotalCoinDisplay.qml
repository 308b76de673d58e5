import QtQuick
import Tessaro.Engine
import Tessaro.Core
import Tessaro.Ui

// The player's coins, in a pill.
Card {
    id: root

    objectName: "coins"
    width: Math.max(row.width + 2 * 28, 170)
    height: 84
    radius: height / 2

    TotalCoinDisplayLogic {
        id: logic
        onWiggled: wiggle.restart()
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 10

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: 50
            path: "Sprites/CoinStar.svg"
        }
        Label {
            objectName: "coinCount"
            text: logic.NumCoinText
            bold: true
            Accessible.name: qsTrId("UI_COINS") + " " + text
        }
    }
    SequentialAnimation {
        id: wiggle

        NumberAnimation { target: root; property: "scale"; to: 1.2; duration: Theme.quickMs / 2 }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: Theme.slowMs; easing.type: Easing.OutBounce }
    }
}
