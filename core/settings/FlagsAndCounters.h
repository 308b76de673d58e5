/// Small things remembered between runs, one key each. The screens decide what they mean.
#pragma once

#include "core/settings/PlayerStore.h"

// Gives each remembered flag, counter and choice a named getter or setter over one key in one of
// two stores inherited from PlayerStore. What goes through `device` stays with the installation,
// and what goes through `account` can follow the player. Getter and setter of a value must use the
// same store, or the value written is never read back. The virtual base lets a class that combines
// several such stores share a single pair.
class FlagsAndCounters : public virtual PlayerStore {
public:
    // Counters.
    int GetAppStartCounter() const { return device.GetInt(APP_START_COUNTER); }
    void IncrementAppStartCounter() { device.Increment(APP_START_COUNTER); }
    int GetReviewSuggestCounter() const { return device.GetInt(REVIEW_SUGGEST_COUNTER); }
    void IncrementReviewSuggestCounter() { device.Increment(REVIEW_SUGGEST_COUNTER); }

    // Guides, and prompts that are not to come again.
    int GetTranslationGuideShownCount() const { return device.GetInt(TRANSLATION_GUIDE); }
    void IncrementTranslationGuideShownCount() { device.Increment(TRANSLATION_GUIDE); }
    int GetGenreCourseGuideShownCount() const { return device.GetInt(GENRE_GUIDE); }
    void IncrementGenreCourseGuideShownCount() { device.Increment(GENRE_GUIDE); }
    // Counted in the account, unlike the two guides above, so the count moves with the player at
    // sign-in.
    void IncrementCardViewerGuideShownCount() { account.Increment(CARD_VIEWER_GUIDE); }
    bool GetIsTutorialShown(const QString& name) const { return device.GetFlag(tutorialKey(name)); }
    void SetIsTutorialShown(const QString& name) { device.SetFlag(tutorialKey(name)); }
    bool GetIsSetUpFlag() const { return account.GetFlag(IS_SET_UP); }
    void SetIsSetUpFlag() { account.SetFlag(IS_SET_UP); }
    // The stored flag has the opposite sense: it is set once a battle has been played, so a device
    // without the key reports a first battle.
    bool GetIsFirstBattlePlayFlag() const { return !device.GetFlag(HAS_BATTLED); }
    void SetIsNotFirstBattlePlayFlag() { device.SetFlag(HAS_BATTLED); }
    bool GetNoMoreReviewSuggestFlag() const { return device.GetFlag(NO_MORE_REVIEW); }
    void SetNoMoreReviewSuggestFlag() { device.SetFlag(NO_MORE_REVIEW); }

    // Consent.
    bool GetPolicyAndTermsAgreedFlag() const { return device.GetFlag(TERMS_AGREED); }
    void SetPolicyAndTermsAgreedFlag() { device.SetFlag(TERMS_AGREED); }
    // Writes false instead of deleting the key; the getter then reports no consent.
    void ClearPolicyAndTermsAgreedFlag() { device.SetFlag(TERMS_AGREED, false); }
    bool GetIsAgreedToShareLeaderBoardInfo() const { return account.GetFlag(AGREED_LDB_INFO); }
    void SetIsAgreedToShareLeaderBoardInfo() { account.SetFlag(AGREED_LDB_INFO); }
    bool GetIsAgreedToShareKakuComment() const { return account.GetFlag(AGREED_KC_INFO); }
    void SetIsAgreedToShareKakuComment() { account.SetFlag(AGREED_KC_INFO); }

    // The daily reminder, at 17:30 until the player chooses another time.
    static constexpr int REMINDER_HOUR = 17;
    static constexpr int REMINDER_MINUTE = 30;
    // The range is applied on reading: a missing hour or one such as 24 reads as 17. Hour and
    // minute fall back separately, so a stored hour of 8 with no minute gives 8:30.
    int GetNotificationHour() const { return account.FindInRange(NOTIFICATION_HOUR, 0, 23).value_or(REMINDER_HOUR); }
    void SetNotificationHour(int hour) { account.SetInt(NOTIFICATION_HOUR, hour); }
    int GetNotificationMinute() const
    {
        return account.FindInRange(NOTIFICATION_MINUTE, 0, 59).value_or(REMINDER_MINUTE);
    }
    void SetNotificationMinute(int minute) { account.SetInt(NOTIFICATION_MINUTE, minute); }
    bool GetNotificationSentFlag() const { return device.GetFlag(NOTIFICATION_SENT); }
    void SetNotificationSentFlag(bool isSent) { device.SetFlag(NOTIFICATION_SENT, isSent); }

    // Where the home screen was left.
    Classification GetCurrentClassification() const;
    void SetCurrentClassification(Classification classification);
    int GetCurrentWideButtonColumn(Classification classification) const;
    void SetCurrentWideButtonColumn(Classification classification, int column);

    // The cloud. A fresh device counts its name and avatar as not yet uploaded.
    bool GetIsSignedInWithId() const { return device.GetFlag(PlayerPrefBridge::SIGNED_IN_WITH_ID_KEY); }
    // The key is defined by PlayerPrefBridge; using its constant keeps both classes on the same
    // flag.
    void SetIsSignedInWithId(bool isSignedIn) { device.SetFlag(PlayerPrefBridge::SIGNED_IN_WITH_ID_KEY, isSignedIn); }
    SignInWithIdType GetSignedInWithIdType() const;
    void SetSignedInWithIdType(SignInWithIdType type);
    QString GetSeasonNameCache() const { return device.GetString(CACHED_SEASON_NAME); }
    void SetSeasonNameCache(const QString& name) { device.SetString(CACHED_SEASON_NAME, name); }
    // The second argument is the answer for a missing key, so this stays true until the setter
    // below stores false.
    bool IsLeaderBoardPlayerInfoModified() const { return device.GetFlag(LEADER_BOARD_DIRTY, true); }
    void SetLeaderBoardPlayerInfoDirtyFlag(bool isDirty) { device.SetFlag(LEADER_BOARD_DIRTY, isDirty); }
    // Kept apart from the leader board's flag, so that clearing one does not mark the other as
    // uploaded.
    bool IsKakuCommentPlayerInfoModified() const { return device.GetFlag(KAKU_COMMENT_DIRTY, true); }
    void SetKakuCommentPlayerInfoDirtyFlag(bool isDirty) { device.SetFlag(KAKU_COMMENT_DIRTY, isDirty); }

private:
    // The suffix matters to AccountKeys: a tutorial named GRADE gives `P_1_GRADE_TUTORIAL`, which
    // would pass for a cleared count there if names ending in `_TUTORIAL` were not excluded.
    static QString tutorialKey(const QString& name) { return u"P_1_"_s + name + u"_TUTORIAL"_s; }

    // These texts are the names under which values already lie on devices. Changing one makes the
    // old value unreachable and the setting reads as never stored.
    static inline const QString APP_START_COUNTER = u"APP_START_COUNTER"_s;
    static inline const QString REVIEW_SUGGEST_COUNTER = u"REVIEW_SUGGEST_COUNTER"_s;
    static inline const QString TRANSLATION_GUIDE = u"P_1_TRANS_GUIDE_COUNT"_s;
    static inline const QString GENRE_GUIDE = u"P_1_GENRE_GUIDE_COUNT"_s;
    // An account key, so it has to match a pattern in AccountKeys to follow the player; the same
    // holds for `IS_SET_UP`, the two `AGREED_` keys and the notification hour and minute.
    static inline const QString CARD_VIEWER_GUIDE = u"P_1_CARD_VIEWER_GUIDE_COUNT"_s;
    static inline const QString IS_SET_UP = u"IS_SET_UP"_s;
    static inline const QString HAS_BATTLED = u"IS_NOT_FIRST_BATTLE_PLAY_FLAG"_s;
    static inline const QString NO_MORE_REVIEW = u"NO_MORE_REVIEW_SUGGEST_FLAG_201109"_s;
    // A changed text here would make every player count as not having agreed yet.
    static inline const QString TERMS_AGREED = u"POLICY_AND_TERMS_AGREED_FLAG_241008"_s;
    static inline const QString AGREED_LDB_INFO = u"AGREED_LDB_INFO"_s;
    static inline const QString AGREED_KC_INFO = u"AGREED_KC_INFO"_s;
    static inline const QString NOTIFICATION_HOUR = u"NOTIFICATION_HOUR"_s;
    static inline const QString NOTIFICATION_MINUTE = u"NOTIFICATION_MINUTE"_s;
    // Stays on the device although the reminder's hour and minute belong to the account.
    static inline const QString NOTIFICATION_SENT = u"NOTIFICATION_SENT"_s;
    static inline const QString SIGN_IN_TYPE = u"SIGN_IN_TYPE"_s;
    static inline const QString CACHED_SEASON_NAME = u"CACHED_SEASON_NAME"_s;
    static inline const QString LEADER_BOARD_DIRTY = u"PLAYER_INFO_DIRTY_FLAG"_s;
    static inline const QString KAKU_COMMENT_DIRTY = u"KC_PLAYER_INFO_DIRTY_FLAG"_s;
};
