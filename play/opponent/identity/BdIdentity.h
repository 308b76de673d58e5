/// Who a computer player is: a name, a believable record near the player's own, and the personality that goes with its
/// rate. It never changes once made.
#pragma once

#include "core/progress/BattleRecord.h"
#include "core/records/CourseParam.h"
#include "play/opponent/identity/BdnManager.h"
#include "play/opponent/identity/NameDraws.h"
#include "play/opponent/identity/PersonalityParams.h"

/// `Me` writes in the player's own frame, for a developer who would rather watch.
enum class BdRole { Opponent, Stranger, Me };

struct BdIdentity {
    /// With the next name, as a match for the player in this course.
    static BdIdentity Create(const CourseParam& course, BdRole role);
    /// With this name and record. A stranger's rate follows from its name instead.
    static BdIdentity Create(const CourseParam& course, BdRole role, const BdnEntry& name, const BattleRecord& record);
    /// The player's rate, less a little mercy for each battle lost in a row.
    static int GetTargetRate(const BattleRecord& player);

    PersonalityParams Personality;
    BattleRecord Record;
    bool IsStranger = false;
    /// A four-word puzzle, where finding the letter takes far longer than writing it.
    bool IsQuizMode = false;
    /// What is left of the name's chance, for habits of the pen.
    NameDraws Draws;
};
