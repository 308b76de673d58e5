import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property MyCourseTypeSelectDialogLogic logic

    component Kind: CardButton {
        id: kind

        property string emblem
        property color tint
        property string noteKey

        objectName: labelKey
        width: parent ? parent.width : 0
        height: 220
        color: Theme.ground

        Rectangle {
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            width: 152
            height: 152
            radius: Theme.radius
            color: kind.tint

            Label {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                text: kind.emblem
                size: 104
                kanji: true
                bold: true
                color: Theme.onDark
            }
        }
        Column {
            x: 216
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - Theme.gap

            Label { key: kind.labelKey; size: Theme.textLarge; bold: true }
            FormNote { key: kind.noteKey; horizontalAlignment: Text.AlignLeft }
        }
    }

    dialog: logic
    titleKey: "MY_COURSE_NEW"

    Kind {
        emblem: "字"
        tint: Theme.blue
        labelKey: "MY_COURSE_KIND_KANJI"
        noteKey: "MY_COURSE_KIND_KANJI_NOTE"
        onClicked: root.logic.ChooseKanjiCourse()
    }
    Kind {
        emblem: "文"
        tint: Theme.vermilion
        labelKey: "MY_COURSE_KIND_QUESTIONS"
        noteKey: "MY_COURSE_KIND_QUESTIONS_NOTE"
        onClicked: root.logic.ChooseQuestionCourse()
    }
    Kind {
        emblem: "集"
        tint: Theme.green
        labelKey: "MY_COURSE_KIND_LIBRARY"
        noteKey: enabled ? "MY_COURSE_KIND_LIBRARY_NOTE" : "MY_COURSE_KIND_LIBRARY_TAKEN"
        enabled: !root.logic.HasLibraryCourse
        onClicked: root.logic.AddMyCourseFromMyLibrary()
    }
    Button {
        width: parent.width
        key: "MY_COURSE_SAMPLES"
        icon: "visibility"
        color: Theme.card
        onClicked: root.logic.ChooseSample()
    }
}
