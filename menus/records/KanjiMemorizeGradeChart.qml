import QtQuick
import Tessaro.Engine
import Tessaro.Menus

// A grade's caption over its writing and its reading gauge.
Column {
    id: root

    required property var chart

    spacing: 8

    Picture {
        width: root.width
        height: width * 0.4
        source: root.chart.caption
    }
    MemorizeGauge {
        width: root.width
        gauge: root.chart.writing
    }
    MemorizeGauge {
        width: root.width
        gauge: root.chart.reading
    }
}
