/*
 * Ties the topics together where one change touches several of them. `SetValue` stores a setting,
 * runs its side effects, announces it and then refreshes the menu texts. The constructor and a
 * change of account both go through `adoptAccountData`, which fills in first-run values before
 * applying language and kanji assignment, because applying reads them back from the store.
 */
#include "core/settings/SettingManager.h"

#include "core/MenuStringManager.h"
#include "core/kanji/KanjiGradeManager.h"

#include <QLocale>

namespace {

const QString INITIALIZED = u"SETTING_INITIALIZED"_s;
const QString LANGUAGE = u"LANGUAGE"_s;
const QString ASSIGNMENT = u"KANJI_GRADE_ASSIGNMENT"_s;
const QString PEN_ONLY_MODE = u"PEN_ONLY_MODE"_s;

// The other settings take their defaults when first read.
const QStringList FIRST_RUN_SETTINGS{
    u"VOLUME"_s,
    u"BGM"_s,
    u"DIFFICULTY"_s,
    u"EXTRUSION_AND_LEN_CHECK"_s,
    u"PLAYER"_s,
    u"NOTIFICATIONS"_s,
    u"BUSHU_DISPLAY"_s,
    u"HINT_BUTTON"_s,
    u"SCREEN_RECORDING"_s,
    u"ROOM_REGION"_s,
    u"SPEAK_SENTENCE_BUTTON"_s,
    u"LAYOUT_MODE"_s,
};

QString switchValue(const QString& key, bool isOn)
{
    return key + (isOn ? u"_ON"_s : u"_OFF"_s);
}

} // namespace

SettingManager::SettingManager()
{
    adoptAccountData();
    auto& strings = MenuStringManager::Instance();
    // Pulled on demand, so the menu texts get the name as it is stored at that moment.
    strings.PlayerNameSource = [this] { return GetPlayerName(); };
    connect(&strings, &MenuStringManager::storedLanguageWanted, this, [this] { adoptAccountData(); });
    connect(&strings, &MenuStringManager::playerDataReplaced, this, [this] {
        IsCardRecordRelatedDataUpdated = true;
        emit gradesChanged();
    });
}

void SettingManager::SetValue(const QString& key, const QString& value)
{
    const QString plainKey = removeHyperText(key);
    const QString plainValue = removeHyperText(value);
    // Must come before the reactions below, which read the new value back from the store.
    account.SetString(plainKey, plainValue);

    if (plainKey == LANGUAGE) {
        ApplyCurrentLanguage();
    } else if (plainKey == ASSIGNMENT) {
        applyKanjiAssignment();
        IsCardRecordRelatedDataUpdated = true;
        emit gradesChanged();
    } else if (plainKey == u"PLAYER") {
        IsCardRecordRelatedDataUpdated = true;
        emit gradesChanged();
    } else if (plainKey == u"ROOM_REGION") {
        emit roomRegionChanged();
    }
    emit settingChanged(plainKey, plainValue);
    MenuStringManager::Instance().UpdateCurrentSettingStrings();
    MenuStringManager::Instance().UpdateMenuStrings();
}

void SettingManager::ApplyCurrentLanguage()
{
    MenuStringManager::Instance().SetMenuLanguage(GetCurrentLanguage());
}

bool SettingManager::IsPenOnlyMode()
{
    return readSwitch(PEN_ONLY_MODE, false);
}

bool SettingManager::IsSendReceiveEmoteEnabled()
{
    return readSwitch(u"SEND_RECEIVE_EMOTE"_s, true);
}

bool SettingManager::IsSpeakSentenceButtonEnabled()
{
    return readSwitch(u"SPEAK_SENTENCE_BUTTON"_s, true);
}

void SettingManager::TurnOnPenOnlyMode()
{
    SetValue(PEN_ONLY_MODE, switchValue(PEN_ONLY_MODE, true));
}

void SettingManager::TurnOffPenOnlyMode()
{
    SetValue(PEN_ONLY_MODE, switchValue(PEN_ONLY_MODE, false));
}

void SettingManager::ClearRecords(const CourseLister& getNormalCourses)
{
    setNumCoins(0);
    clearKanjiProgress();
    clearCourseClearedCounts(getNormalCourses);
    clearMyLibrary();
    clearAllBattleRecord();
    // Three empty texts overwrite every slot; an empty list would change nothing.
    SetFriendBattleKeywordHistories(QStringList(MAX_FRIEND_BATTLE_KEYWORD_HISITORIES));
    clearPlayDays();
    ClearPlayLog();
    emit recordsCleared();
}

/// At the start, and whenever another account's data (or none, after a sign-out) takes its place.
void SettingManager::adoptAccountData()
{
    initPlayerSettings();
    ApplyCurrentLanguage();
    applyKanjiAssignment();
}

void SettingManager::initPlayerSettings()
{
    // The mark lives in the account store, so each account without it gets its own first run, and
    // one that has it keeps its choices.
    if (account.HasKey(INITIALIZED))
        return;
    account.SetString(INITIALIZED, u"DONE"_s);

    const bool isJapanese = QLocale().language() == QLocale::Japanese;
    account.SetString(LANGUAGE, isJapanese ? u"JAPANESE"_s : u"ENGLISH"_s);
    // On a Japanese device the assignment stays unset here and takes its table default when
    // `applyKanjiAssignment` first reads it.
    if (!isJapanese)
        account.SetString(ASSIGNMENT, toText(KanjiAssignment::Jlpt));
    // Written straight to the store, without the signals and text refreshes of `SetValue`.
    for (const QString& key : FIRST_RUN_SETTINGS)
        SetAndSaveDefaultValue(key);
    SetNotificationHour(REMINDER_HOUR);
    SetNotificationMinute(REMINDER_MINUTE);
}

void SettingManager::applyKanjiAssignment()
{
    const KanjiAssignment assignment = GetKanjiGradeAssignment();
    KanjiGradeManager::Instance().SetKanjiAssigment(assignment);
    // Reorganizes the library only when it was arranged for another assignment, so a normal start
    // leaves it untouched.
    if (assignment != GetMyLibraryKanjiGradeAssignment())
        reorganizeMyLibraryKanjiLetters();
}

bool SettingManager::readSwitch(const QString& key, bool repairToOn)
{
    const QString value = GetValue(key);
    if (value == switchValue(key, true))
        return true;
    // For "PEN_ONLY_MODE" the valid texts are "PEN_ONLY_MODE_ON" and "PEN_ONLY_MODE_OFF". Anything
    // else is replaced through `SetValue`, so a mere query can emit `settingChanged` and refresh
    // the texts. With `repairToOn` the next call returns true.
    if (value != switchValue(key, false))
        SetValue(key, switchValue(key, repairToOn));
    return false;
}
