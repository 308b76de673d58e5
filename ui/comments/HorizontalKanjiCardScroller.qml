pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui

ListView {
    id: root

    required property HorizontalKanjiCardScrollerLogic logic
    readonly property real cardWidth: 400

    objectName: "carousel"
    orientation: ListView.Horizontal
    spacing: 124
    model: logic.Cards
    maximumFlickVelocity: 9000
    highlightRangeMode: ListView.StrictlyEnforceRange
    preferredHighlightBegin: (width - cardWidth) / 2
    preferredHighlightEnd: (width + cardWidth) / 2
    highlightMoveDuration: Theme.slowMs
    onCurrentIndexChanged: logic.centerIndex = currentIndex
    Component.onCompleted: logic.centerIndex = currentIndex

    delegate: Item {
        id: cell

        required property int index
        required property HorizontalKanjiCardLogic item
        readonly property real distance: (x - root.contentX - root.preferredHighlightBegin) / width

        width: root.cardWidth
        height: root.height

        View {
            anchors.centerIn: parent
            of: cell.item
            scale: root.logic.ScaleAt(cell.distance) / root.logic.ScaleAt(0)
        }
        Binding {
            target: cell.item
            property: "isCentered"
            value: cell.index === root.currentIndex
        }
        Connections {
            function onTapped(): void {
                root.currentIndex = cell.index
            }

            target: cell.item
        }
    }

    WheelHandler {
        onWheel: event => {
            if (event.angleDelta.y < 0)
                root.incrementCurrentIndex()
            else if (event.angleDelta.y > 0)
                root.decrementCurrentIndex()
        }
    }
}
