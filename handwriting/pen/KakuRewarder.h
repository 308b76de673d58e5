/// Everything that follows a correct kaku: its flash, its comment, the radical's name, and the bonuses.
#pragma once

#include "handwriting/judge/LetterPathChecker.h"
#include "handwriting/pen/PenListeners.h"
#include "handwriting/pen/PenSettings.h"

class KakuRewarder : private BonusListener {
public:
    KakuRewarder(LetterPathChecker& letter, PenListeners listeners, const PenSettings& settings, PenRole role);

    /// For the kaku under the cursor.
    void RewardKaku(std::span<const DrawnSegment> drawn);
    /// For the segment under the cursor, when the pen was lifted from it.
    void RewardLength(std::span<const DrawnSegment> drawn);
    /// Lets the radical and the layout pay again.
    void StartNewLetter() { hasScoredForBushu = hasScoredForScaleAndPosition = false; }

private:
    void rewardRadical(const LetterRadical& radical, bool isCommentShown);
    void rewardLayout(std::span<const DrawnSegment> drawn);
    void awardEnergyBall(const KakuGroup& group);

    void OnTracerMark(int segment, float relativePos) override;
    void OnEndMark(int segment, EndType end) override;
    void OnBonusScored(Vec2 position, int score) override;

    LetterPathChecker& letter;
    PenListeners listeners;
    PenSettings settings;
    PenRole role;
    bool hasScoredForBushu = false;
    bool hasScoredForScaleAndPosition = false;
};
