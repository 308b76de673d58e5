import QtQuick
import Tessaro.Ui
import Tessaro.Menus

Dialog {
    id: root

    required property DialogLogic logic

    dialog: logic
    titleKey: "MY_COURSE_SAMPLES"

    Repeater {
        model: [
            "[山,やま]に(登,のぼ)る。",
            "(次,つぎ)の[日,にち][曜,よう](日,び)は(遠,えん)(足,そく)だ。",
            "(姉,あね)の[誕,たん][生,じょう](日,び)に<br>(赤,あか)い(花,はな)をおくる。"
        ]

        MyCourseQuestionEntryButton {
            width: parent ? parent.width : 0
            enabled: false
            opacity: 1
        }
    }
    FormNote { key: "MY_COURSE_SAMPLES_NOTE"; size: 34 }
}
