/// The computer's timing: how fast and how carefully it writes at this moment, and how long it pauses.
#pragma once

#include "handwriting/judge/LetterPathChecker.h"
#include "play/opponent/identity/BdIdentity.h"

class BdPace {
public:
    /// The shortest tick, and the one that speeds are given for.
    static constexpr float INPUT_INTERVAL = 0.015f;

    explicit BdPace(const BdIdentity& identity) : bd(identity) {}

    /// Forgets the misses, and allows each of the long pauses once more.
    void StartAttempt();

    float GetSpeed(float tick = INPUT_INTERVAL) const;
    float GetPositionAccuracy() const;
    float DrawInitialWait(bool isUnknownLetter) const;
    /// The pause before the segment under the cursor of `letter`.
    float DrawInterKakuWait(const LetterPathChecker& letter, bool hasJustMissed);

    /// The rival is getting ahead, which makes it faster and more careful.
    bool IsBoosted = false;
    /// It tries strokes in quick succession to see which one is taken.
    bool IsProbing = false;
    int ContinuousMissCount = 0;

private:
    bool takeStall(const LetterPathChecker& letter);

    const BdIdentity& bd;
    bool hasInterChunkStallOccured = false;
    bool hasTenStallOccured = false;
};
