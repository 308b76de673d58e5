pragma ComponentBehavior: Bound
import QtQuick
import Tessaro.Engine
import Tessaro.Ui
import Tessaro.Menus

Panel {
    id: root

    required property SettingPanelLogic logic
    readonly property ServiceSettingsLogic services: logic.Services

    component Choice: View {
        required property string key

        width: parent ? parent.width : 0
        of: root.logic.RowFor(key)
    }

    panel: logic

    ScrollArea {
        objectName: "settingRows"
        anchors.fill: parent
        anchors.topMargin: header.height
        contentHeight: sections.height + 2 * Theme.margin

        Column {
            id: sections
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            width: root.width - 2 * Theme.margin
            spacing: Theme.gap

            SettingSection {
                key: "SETTINGS_PLAYER"
                icon: "person"

                View {
                    width: parent.width
                    of: root.logic.PlayerName
                }
                SettingRow {
                    key: "SETTINGS_ACCOUNT"
                    value: root.logic.Account.CurrentStatusText
                    onClicked: root.logic.Account.OpenSignInOrOutDialog()
                }
                Choice { key: "LANGUAGE" }
                Choice { key: "LAYOUT_MODE" }
            }
            SettingSection {
                key: "SETTINGS_LEARNING"
                icon: "school"

                Choice { key: "KANJI_GRADE_ASSIGNMENT" }
                Choice { key: "DIFFICULTY" }
                Choice { key: "HINT_BUTTON" }
                Choice { key: "BUSHU_DISPLAY" }
                Choice { key: "SPEAK_SENTENCE_BUTTON" }
                Choice { key: "SHOW_SAMPLE_STROKE_INPUT" }
                Choice { key: "PEN_ONLY_MODE" }
                Choice {
                    key: "COMMENT_DISPLAY"
                    visible: root.logic.IsKakuCommentSharingEnabled
                }
            }
            SettingSection {
                key: "SOUND"
                icon: "music_note"

                Choice { key: "VOLUME" }
                Choice { key: "BGM" }
            }
            SettingSection {
                key: "SETTINGS_BATTLES"
                icon: "public"

                Choice { key: "ROOM_REGION" }
                Choice { key: "SEND_RECEIVE_EMOTE" }
            }
            SettingSection {
                key: "REMINDER_TITLE"
                icon: "notifications"

                Choice { key: "NOTIFICATIONS" }
                SettingRow {
                    key: "REMINDER_TIME"
                    value: root.services.ReminderTime
                    onClicked: root.services.OpenReminderSettingDialogAlone()
                }
            }
            SettingSection {
                key: "SETTINGS_ABOUT"
                icon: "info_outline"

                SettingRow {
                    key: "ASK_QUESTION"
                    visible: root.services.HasSupport
                    onClicked: root.services.OpenAskQuestionUrl()
                }
                SettingRow {
                    key: "OFFICIAL_SNS"
                    visible: root.services.HasOfficialSns
                    onClicked: root.services.OpenOfficialSnsDialog()
                }
                SettingRow {
                    key: "RATE_THIS_APP"
                    visible: root.services.HasStore
                    onClicked: root.services.RateApp()
                }
                SettingRow {
                    key: "OTHER_APPS"
                    visible: root.services.HasOtherApps
                    onClicked: root.services.OpenOtherAppDialog()
                }
                SettingRow {
                    key: "TERMS_OF_SERVICE"
                    visible: root.services.HasTermsOfService
                    sound: ""
                    onClicked: root.services.OpenTermsOfServiceUrl()
                }
                SettingRow {
                    key: "PRIVACY_POLICY"
                    visible: root.services.HasPrivacyPolicy
                    sound: ""
                    onClicked: root.services.OpenPrivacyPolicyUrl()
                }
                SettingRow {
                    key: "SETTINGS_CREDITS"
                    onClicked: root.logic.OnCreditsClicked()
                }
            }
            Button {
                width: parent.width
                key: "SETTINGS_CLEAR_RECORDS"
                icon: "delete_outline"
                color: Theme.card
                textColor: Theme.vermilion
                sound: "Switched"
                onClicked: root.logic.OnClearRecordsClicked()
            }
            Label {
                width: parent.width
                text: qsTrId("APP_TITLE") + " " + root.logic.VersionNo
                size: Theme.textSmall
                color: Theme.inkSoft
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Header {
        id: header
        titleKey: "SETTINGS_TITLE"
        onBackClicked: root.logic.OnBackPressed()

        SoundButton {}
    }
}
