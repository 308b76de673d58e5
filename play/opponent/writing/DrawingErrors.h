/// What makes a traced line look handwritten. The whole letter is a little off in place and size, each component again,
/// and each kaku is shifted, turned, stretched and bent. One object serves one attempt at a letter.
#pragma once

#include "handwriting/judge/LetterPathChecker.h"

#include <map>

class DrawingErrors {
public:
    /// `baseScale` is the size of the writer's letters, which no accuracy takes away.
    DrawingErrors(const LetterPathChecker& letter, float baseScale) : letter(letter), baseScale(baseScale) {}

    /// Where the hand goes that aims at this share of the segment under the letter's cursor. An error is drawn when it
    /// is first needed, by the accuracy of that moment, and then kept.
    Vec2 Distort(float relativePos, float accuracy);
    /// The next try at the current kaku will be off in another way.
    void ForgetKaku() { kakuErrors.erase(letter.GetCurrentKakuIndex()); }

private:
    struct GroupError {
        Vec2 Apply(Vec2 point) const;

        Vec2 Shift;
        Vec2 Scale;
        Vec2 Cog;
    };
    struct KakuError {
        Vec2 Apply(Vec2 point) const;
        /// Sideways, as a share of the segment's length.
        float Wobble(float relativePos) const;

        Vec2 Shift;
        float Theta = 0;
        Vec2 HeadPos;
        Vec2 TailPos;
        float HeadOriginScale = 1;
        float TailOriginScale = 1;
        float SinAmplitude = 0;
        float CosAmplitude = 0;
        float CosPeriod = 1;
        float CosPhase = 0;
    };

    GroupError drawGroupError(const KakuGroup& kakus, float size, float sloppiness) const;
    KakuError drawKakuError(float sloppiness) const;

    const LetterPathChecker& letter;
    float baseScale;
    std::optional<GroupError> letterError;
    std::map<int, GroupError> chunkErrors;
    std::map<int, KakuError> kakuErrors;
};
