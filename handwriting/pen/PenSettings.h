/// The settings and developer switches that a pen drawer goes by, taken once when it is made.
#pragma once

struct Difficulty {
    float StartPosAdjustRatio = 0.5f;   ///< How far a pen-down is pulled toward the stroke's start.
    float PosAdjustRatio = 0;           ///< How far every later sample is pulled toward the stroke.
    int PerfectAnswerMissThreshold = 0; ///< The misses that a correct letter may have.
};

constexpr Difficulty DIFFICULTY_EASY{0.8f, 0.8f, 4};
constexpr Difficulty DIFFICULTY_MEDIUM{0.69f, 0.69f, 2};
constexpr Difficulty DIFFICULTY_HARD{0.5f, 0.5f, 0};

struct PenSettings {
    Difficulty Level = DIFFICULTY_MEDIUM;
    bool IsBushuDisplayEnabled = false;
    bool IsBushuEnergyBallEnabled = true;
    bool IsAutoMode = false;
    bool IsStrokeLogged = false;

    /// As the player's settings and the parameter table have them now.
    static PenSettings Current();
};

/// Who writes with a drawer.
struct PenRole {
    bool IsOnlineBattle = false;
    bool IsInvisible = false; ///< The computer, writing in a hidden frame that is only seen through its mirror.
};
