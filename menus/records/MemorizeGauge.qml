import QtQuick

// One bar of a grade's chart: memorized kanji, then those being learnt, on the grey of the untried.
Rectangle {
    id: root

    required property var gauge

    component Fill: Rectangle {
        required property real share

        width: share > 0 ? Math.max(share * parent.width, height) : 0
        height: parent.height
        radius: height / 2
    }

    height: 22
    radius: height / 2
    color: gauge.untriedColor

    Fill {
        share: root.gauge.weak
        color: root.gauge.weakColor
    }
    Fill {
        share: root.gauge.memorized
        color: root.gauge.color
    }
}
