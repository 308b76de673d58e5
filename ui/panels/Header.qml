import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// The indigo bar at the top of a screen: a back button, a title or a PanelCaption, and children on the right.
Rectangle {
    id: root

    property string titleKey
    property string title: titleKey ? qsTrId(titleKey) : ""
    property PanelCaptionLogic caption
    property bool hasBack: true
    default property alias trailing: trailingRow.data

    signal backClicked

    objectName: "header"
    width: parent ? parent.width : 0
    height: Theme.headerHeight
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.indigoDark }
        GradientStop { position: 1; color: Theme.indigo }
    }

    IconButton {
        objectName: "back"
        x: Theme.gap / 2
        anchors.verticalCenter: parent.verticalCenter
        visible: root.hasBack
        icon: "chevron_left"
        iconSize: 84
        labelKey: "UI_BACK"
        flat: true
        iconColor: Theme.onDark
        sound: "Swoosh"
        onClicked: root.backClicked()
    }
    Label {
        anchors.centerIn: parent
        width: parent.width - 2 * Math.max(Theme.touchSize + Theme.gap, trailingRow.width + Theme.margin)
        height: parent.height
        text: root.title
        size: Theme.textTitle
        bold: true
        fit: true
        color: Theme.onDark
        horizontalAlignment: Text.AlignHCenter
    }
    View {
        anchors.centerIn: parent
        of: root.caption
    }
    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap / 2
    }
}
