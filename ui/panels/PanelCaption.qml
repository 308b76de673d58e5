import QtQuick
import Tessaro.Engine
import Tessaro.Ui

// White on a dark ground: put it in a Header, or in a dialog's banner.
Item {
    id: root

    required property PanelCaptionLogic logic

    implicitWidth: 560
    implicitHeight: logic.Height

    Label {
        id: title
        y: root.logic.SubTitle ? 4 : (parent.height - height) / 2
        width: parent.width
        height: root.logic.TitleHeight
        key: root.logic.TitleKey
        size: Theme.textTitle
        bold: true
        fit: true
        color: Theme.onDark
        horizontalAlignment: Text.AlignHCenter
    }
    Label {
        objectName: "captionSubTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: title.height
        width: parent.width * (root.logic.IsSubTitleExpanded ? 1.24 : 0.9)
        height: parent.height - y - 12
        text: root.logic.SubTitle
        size: 34
        fit: true
        elide: Text.ElideRight
        color: Theme.onDarkSoft
        horizontalAlignment: Text.AlignHCenter
    }
}
