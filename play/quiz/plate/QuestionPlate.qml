import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Play

Item {
    id: root

    required property QuestionPlateLogic logic
    readonly property ClipPlayer clips: logic.Clips
    readonly property real squeeze: clips.Clip === "ShrinkAndSwell" ? Math.sin(Math.PI * clips.Progress) : 0

    opacity: clips.Presence
    scale: 1 - 0.06 * squeeze
    transform: Translate { x: (1 - root.clips.Presence) * (root.clips.Clip === "Disappear" ? -240 : 240) }

    SentencePlate {
        id: sentence
        anchors.fill: parent
        visible: !root.logic.IsIntroduction
        plate: root.logic
        note.y: (1 - root.logic.FootShare) * height
        note.height: root.logic.FootShare * height - Theme.gap
        note.width: root.logic.NoteWidthShare * width
        note.opacity: root.logic.IsNoteShown ? 1 : 0
        // Under the plate's foot, as far as the writing aids place it.
        translation.y: height + root.logic.Translation.Drop

        Behavior on note.opacity { NumberAnimation { duration: root.logic.IsNoteShown ? 0 : Theme.slowMs } }

        Label {
            objectName: "author"
            x: root.logic.AuthorBox.x * parent.width
            y: root.logic.AuthorBox.y * parent.height
            width: root.logic.AuthorBox.width * parent.width
            height: root.logic.AuthorBox.height * parent.height
            text: root.logic.Author
            size: Theme.textBody
            kanji: true
            bold: true
            fit: true
            elide: Text.ElideRight
            color: Theme.goldPale
            opacity: root.logic.IsAuthorShown ? 1 : 0
            horizontalAlignment: Text.AlignRight

            Behavior on opacity { NumberAnimation { duration: Theme.slowMs } }
        }
        Column {
            id: readings

            // The meaning and both rows of readings keep the theme's gap from the plate's top and foot, by the rule
            // of the plate's logic.
            readonly property var place: root.logic.PlaceReadings({
                height: sentence.height,
                meaning: meaning.text !== "" ? meaning.implicitHeight : 0,
                on: onYomi.textHeight,
                kun: kunYomi.textHeight,
                onBody: onYomi.bodyHeight,
                kunBody: kunYomi.bodyHeight
            })

            x: 0.44 * parent.width
            y: readings.place.top
            width: 0.53 * parent.width
            visible: root.logic.IsPractice
            spacing: readings.place.spacing

            Label {
                id: meaning
                objectName: "practiceMeaning"
                width: parent.width
                height: readings.place.meaning
                visible: text !== ""
                text: root.logic.Meaning
                bold: true
                fit: true
                wrapMode: Text.Wrap
                color: Theme.goldPale
            }
            YomiRow {
                id: onYomi
                height: readings.place.on
                padding: readings.place.padding
                pitch: readings.place.pitch
                labelKey: "ON_YOMI"
                yomi: root.logic.OnYomi
                shown: root.logic.OnYomiShown
                size: readings.place.size
                onClicked: root.logic.SpeakYomi(yomi)
            }
            YomiRow {
                id: kunYomi
                height: readings.place.kun
                padding: readings.place.padding
                pitch: readings.place.pitch
                labelKey: "KUN_YOMI"
                yomi: root.logic.KunYomi
                shown: root.logic.KunYomiShown
                size: readings.place.size
                onClicked: root.logic.SpeakYomi(yomi)
            }
        }
        Column {
            id: buttons
            anchors.right: parent.right

            IconButton {
                id: speak
                objectName: "speakSentence"
                icon: "volume_up"
                labelKey: "READ_ALOUD"
                flat: true
                iconColor: Theme.onDark

                DrivenBy { button: root.logic.SpeakButton; face: speak }
            }
            IconButton {
                id: refresh
                objectName: "refreshSentence"
                icon: "autorenew"
                labelKey: "ANOTHER_SENTENCE"
                flat: true
                iconColor: Theme.onDark

                DrivenBy { button: root.logic.RefreshButton; face: refresh }
            }
        }
        View {
            readonly property rect room: root.logic.RefreshGuideRoom

            x: room.x + room.width - width
            y: room.y
            width: Math.min(implicitWidth, room.width)
            of: root.logic.RefreshGuide
        }
    }

    IntroductionPage {
        width: parent.width
        height: root.logic.PageShare * parent.height
        visible: root.logic.IsIntroduction
        text: root.logic.RawText
        onClicked: root.logic.GoNext()
    }
}
