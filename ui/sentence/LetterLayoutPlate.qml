import QtQuick
import Tessaro.Engine
import Tessaro.Ui

SentencePlate {
    required property LetterLayoutPlateLogic logic

    plate: logic
}
