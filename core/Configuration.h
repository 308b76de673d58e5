/// What a distributor or a developer may set without rebuilding. `data/resources/tessaro.ini`
/// holds the shipped values and explains each one; `ParamTable` is where the game reads them.
#pragma once

#include "engine/Text.h"

#include <QStringList>

/// Switches for testing. Release mode resets every one of them.
struct DeveloperSwitches {
    bool IsQuickMode = false;
    bool IsForcePhoneMode = false;
    bool IsForceUseCloudStorageMode = false;
    bool IsAutoMode = false;
    bool IsForceBdMode = false;
    bool IsBdRecordingMode = false;
    bool IsMyBdMode = false;
    bool IsForceLogUploadMode = false;
    bool IsScreenShotMode = false;
    bool IsForceUnlockAllPenAndBgPaperMode = false;
    bool IsForceUnlockAllAvatarPartMode = false;
    bool IsImmediateStrangerButtonMode = false;
    bool IsOverwriteQuestionLetterMode = false;
    bool IsDebugDrawEnabled = false;
    bool IsOverwriteMaxDiffRate = false;
    bool IsOverwriteMyRate = false;
    bool FreezeBdInput = false;
    bool IsStrokePosLoggingEnabled = false;
    bool IsPerfectBdMode = false;
    bool IsAnonymousKakuCommentPostEnabled = false;
    QString OverwriteQuestionLetters;
    int OverwrittenMaxDiffRate = 300;
    int OverwrittenMyRate = 1500;
    int NumOnlineQuestionToOverwrite = 10;
    int NumTrainingQuestionToOverwrite = 5;
};

struct Configuration : DeveloperSwitches {
    /// Reads the shipped file, then `overrideFile` (if any) over it. What cannot be understood is
    /// skipped and listed in `Problems`.
    static Configuration Load(const QString& overrideFile = {});

    bool IsReleaseMode = false;
    bool IsBushuEnergyBallEnabled = false;
    bool IsKanjiPartsViewEnabled = false;
    bool IsTrainingLeaderBoardEnabled = true;
    bool IsBattleLeaderBoardEnabled = true;

    QString ServerUrl; ///< Empty: the game runs its own server.
    QString MyCourseHashSalt;
    QString SignInIssuer;
    QString SignInClientId;
    QString SignInClientSecret;

    // A control whose address is empty is hidden.
    QString APP_STORE_LINK;
    QString SupportLink;
    QString PrivacyPolicyLink;
    QString TermsOfServiceLink;
    QString OfficialSnsLink;
    QString KanjiSelectionManualLink;
    QString QuestionCreationManualLink;
    QString FirstOtherAppLink;
    QString SecondOtherAppLink;
    // What the recommendation of each says: the app's name and a line about it; and the address of its icon, an SVG
    // or a picture, else a plain game badge.
    QString FirstOtherAppName;
    QString SecondOtherAppName;
    QString FirstOtherAppAbout;
    QString SecondOtherAppAbout;
    QString FirstOtherAppIcon;
    QString SecondOtherAppIcon;

    QStringList Problems;
};
