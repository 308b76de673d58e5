pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root
    required property AvatarEditDialogLogic logic
    dialog: logic
    titleKey: "AVATAR_EDITOR_TITLE"
    cardWidth: 1000
    padding: 36
    wantedContentHeight: logic.WantedHeight

    Binding { target: root.logic; property: "ContentRoom"; value: root.maxContentHeight }
    Binding { target: root.logic; property: "CoversScreen"; value: root.coversScreen }
    Binding { target: root.logic; property: "TabsHeight"; value: tabs.height }
    Binding { target: root.logic; property: "FooterHeight"; value: footer.height }

    Rectangle {
        id: previewArea
        objectName: "avatarPreview"
        width: parent.width
        height: root.logic.PreviewHeight
        radius: Theme.radius
        color: Theme.ground

        Rectangle {
            id: portrait
            objectName: "avatarPortrait"
            anchors.centerIn: parent
            width: parent.height - Theme.gap
            height: width
            radius: width / 2
            color: Theme.goldPale

            View {
                anchors.fill: parent
                anchors.margins: parent.width * 0.06
                of: root.logic.Preview
            }
        }
        TotalCoinDisplay {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 16
        }
        CardButton {
            objectName: "chooseColor"
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.margins: 16
            width: 160
            height: 190
            labelKey: "AVATAR_COLOR"
            // The tabs and the parts under them run across the editor.
            onClicked: root.logic.OpenColorSelectDialog(portrait.mapToItem(root, 0, 0, portrait.width, portrait.height),
                                                        tabs.mapToItem(root, 0, 0, tabs.width,
                                                                       parts.y + parts.height - tabs.y))

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                columns: 3
                spacing: 6

                Repeater {
                    model: root.logic.Swatches

                    Rectangle {
                        required property color modelData
                        width: 36
                        height: width
                        radius: width / 2
                        color: modelData
                    }
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 138
                key: "AVATAR_COLOR"
                size: Theme.textSmall
                bold: true
            }
        }
    }
    Tabs {
        id: tabs
        width: parent.width
        keys: ["AVATAR_FACE", "AVATAR_HAIR", "AVATAR_EYES", "AVATAR_BROWS", "AVATAR_BEARD", "AVATAR_GLASSES"]
        current: root.logic.CategoryIndex
        onChosen: index => root.logic.OnTabChosen(index)
    }
    // Only the parts there are: the last row may be short.
    Grid {
        id: parts
        objectName: "avatarParts"
        width: parent.width
        height: root.logic.PartsHeight
        columns: root.logic.Columns
        spacing: root.logic.TileSpacing

        Repeater {
            model: root.logic.PartButtons

            AvatarPartButton {
                required property AvatarPartButtonLogic item
                logic: item
                width: (parts.width - (parts.columns - 1) * parts.spacing) / parts.columns
                height: root.logic.TileHeight
            }
        }
    }
    ButtonRow {
        id: footer

        Item {
            height: Theme.touchSize

            IconButton {
                objectName: "previousParts"
                icon: "chevron_left"
                labelKey: "AVATAR_PREVIOUS_PAGE"
                color: Theme.ground
                enabled: root.logic.PageIndex > 0
                onClicked: root.logic.GoToPrevPage()
            }
            Label {
                anchors.centerIn: parent
                text: (root.logic.PageIndex + 1) + " / " + (root.logic.MaxPageIndex + 1)
                color: Theme.inkSoft
            }
            IconButton {
                objectName: "nextParts"
                anchors.right: parent.right
                icon: "chevron_right"
                labelKey: "AVATAR_NEXT_PAGE"
                color: Theme.ground
                enabled: root.logic.PageIndex < root.logic.MaxPageIndex
                onClicked: root.logic.GoToNextPage()
            }
        }
        Button {
            key: "CUSTOMIZE_APPLY"
            color: Theme.vermilion
            onClicked: root.logic.SaveAllAndClose()
        }
    }
}
