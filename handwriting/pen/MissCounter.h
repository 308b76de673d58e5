/// Counts the misses of one letter and says what they amount to. Erasing the letter does not clear them.
#pragma once

class MissCounter {
public:
    explicit MissCounter(int allowedMisses) : allowedMisses(allowedMisses) {}

    void CountMiss();
    void StartNextKaku() { inKaku = 0; }

    int GetLetterMisses() const { return inLetter; }
    bool IsKakuClean() const { return inKaku == 0; }
    bool IsLetterCorrect() const { return inLetter <= allowedMisses; }
    bool IsHintAdvisable() const;
    /// 0 (no miss) to 3.
    int GetWeakScore() const;

private:
    int allowedMisses;
    int inLetter = 0;
    int inKaku = 0;
};
