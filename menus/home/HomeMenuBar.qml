import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

// The bottom of the home screen: the ways to everything that is not a course.
Rectangle {
    id: root

    required property MainPanelLogic home

    component Entry: Pressable {
        id: entry

        property alias icon: glyph.name

        objectName: labelKey
        height: parent.height

        Rectangle {
            anchors.fill: parent
            anchors.margins: 12
            radius: Theme.radius
            visible: entry.pressed
            color: Theme.groundDeep
        }
        Icon {
            id: glyph
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - height + 8
            size: 68
            color: Theme.ink
        }
        // Out of reach, a way keeps its icon and its name in full ink, and a lock says it opens later.
        LockBadge {
            x: glyph.x + glyph.width - width / 2
            y: glyph.y + glyph.height - height + 6
            visible: !entry.enabled
        }
        Label {
            x: 8
            y: parent.height / 2 + 12
            width: parent.width - 16
            height: 46
            key: entry.labelKey
            size: Theme.textSmall
            fit: true
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }
    }

    color: Theme.card

    Rectangle {
        width: parent.width
        height: 3
        color: Theme.line
    }
    ButtonRow {
        height: parent.height
        spacing: 0

        Entry {
            labelKey: "HOME_CARDS"
            icon: "style"
            onClicked: root.home.OpenCardViewerPanel()
        }
        Entry {
            labelKey: "HOME_RECORDS"
            icon: "bar_chart"
            onClicked: root.home.OpenPlayRecordDialog()
        }
        Entry {
            labelKey: "HOME_BATTLE_RECORDS"
            icon: "emoji_events"
            enabled: root.home.Courses.HasBattleRecords
            onClicked: root.home.OpenBattleRecordDialog()
        }
        Entry {
            labelKey: "HOME_TOOLS"
            icon: "brush"
            onClicked: root.home.OpenToolSelectDialog()
        }
        Entry {
            labelKey: "HOME_SETTINGS"
            icon: "tune"
            onClicked: root.home.OpenSettingPanel()
        }
    }
}
