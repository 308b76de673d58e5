/// How a model segment sits against earlier ones: touching, crossing, mirroring, running parallel. Writing that
/// keeps a relation earns a bonus. `StrokeOffset` is the other segment's index minus this one's.
#pragma once

#include <optional>
#include <vector>

enum class AdjacentType { MY_HEAD_ADJACENT, MY_TAIL_ADJACENT, OTHERS_HEAD_ADJACENT, OTHERS_TAIL_ADJACENT, CROSSED };

struct AdjacentStrokeInfo {
    AdjacentType Type = AdjacentType::CROSSED;
    int StrokeOffset = 0;
    float OthersCrossedPosRatio = 0;
    float MyCrossedPosRatio = 0;
    bool HasAlreadyScored = false;
};

struct ParallelStrokeInfo {
    int StrokeOffset = 0;
    float RelPosStart = 0; ///< Where the other's head lies along this segment.
    float RelPosEnd = 0;   ///< Where its tail does.
    bool HasAlreadyScored = false;
};

struct SymmetricStrokeInfo {
    int StrokeOffset = 0;
    float HorizontalLengthRatio = 1;
    bool HasAlreadyScored = false;
};

struct StrokeRelations {
    bool Has(AdjacentType type) const;
    bool IsAdjacentToOtherStroke(AdjacentType type, int strokeOffset) const;
    bool HaveBothHeadAndTailAdjacent() const;
    bool HasScoredForAdjacentType(AdjacentType type) const;

    std::vector<AdjacentStrokeInfo> Adjacent;
    std::optional<ParallelStrokeInfo> Parallel;
    std::optional<SymmetricStrokeInfo> Symmetric;
    bool HasHaneAlreadyScored = false;
    bool HasLengthCheckAlreadyScored = false;
};
