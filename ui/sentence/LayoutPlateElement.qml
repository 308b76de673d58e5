import QtQuick
import Tessaro.Engine
import Tessaro.Ui

PlateCell {
    required property LayoutPlateElementLogic logic

    cell: logic
}
