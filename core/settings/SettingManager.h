/// The one store of player state: `SettingManager::Instance().GetNumCoins()`. Each topic is a small
/// base class in a header of its own; look there for an operation.
///
///   PlayerStore        the signals and the two stores
///   PlayerOptions      reading settings, language, kanji assignment
///   FlagsAndCounters   guides, consent, reminder time, sign-in state
///   PlayerProfile      name, avatar, pens and papers, keywords
///   KanjiProgress      weak scores, memorized history, written counts
///   CourseProgress     coins, cleared counts
///   PlayHistory        last course, days played
///   BattleRecordStore  battle records, loss deposit
///   MyLibrary, MyCourseStore, KakuCommentStore, PlayLog
///
/// This class adds what cuts across them: the first run, changing a setting, clearing the records.
#pragma once

#include "core/comments/KakuCommentStore.h"
#include "core/mycourse/MyCourseStore.h"
#include "core/progress/BattleRecordStore.h"
#include "core/progress/CourseProgress.h"
#include "core/progress/KanjiProgress.h"
#include "core/progress/MyLibrary.h"
#include "core/progress/PlayHistory.h"
#include "core/progress/PlayLog.h"
#include "core/settings/PlayerProfile.h"
#include "engine/Service.h"

class SettingManager final : public Service<SettingManager>,
                             public PlayerProfile,
                             public KanjiProgress,
                             public CourseProgress,
                             public PlayHistory,
                             public BattleRecordStore,
                             public MyLibrary,
                             public MyCourseStore,
                             public KakuCommentStore,
                             public PlayLog {
public:
    SettingManager();

    /// Stores a setting, applies it and refreshes the texts on screen.
    void SetValue(const QString& key, const QString& value);
    void ApplyCurrentLanguage();

    // A switch that holds neither "_ON" nor "_OFF" is repaired, and reads as off this once.
    bool IsPenOnlyMode();
    bool IsSendReceiveEmoteEnabled();
    bool IsSpeakSentenceButtonEnabled();
    void TurnOnPenOnlyMode();
    void TurnOffPenOnlyMode();

    void MigrateSettings(MigrateType type) { account.Migrate(type); }

    /// Starts the learning over for the current kanji assignment. Settings, profile, things bought,
    /// My Courses and comments stay.
    void ClearRecords(const CourseLister& getNormalCourses);

private:
    void adoptAccountData();
    void initPlayerSettings();
    void applyKanjiAssignment();
    bool readSwitch(const QString& key, bool repairToOn);
};
