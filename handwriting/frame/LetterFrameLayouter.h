/// Decides how large the square writing frame is and where it stands, and the same for the sub frame in which an
/// opponent's or a stranger's writing is shown: below it on a phone, beside or under it on a tablet. "Rel" is in
/// fractions of the screen, "Phys" in world units.
#pragma once

#include "engine/view/CoordConverter.h"

enum class FrameLayoutType { SINGLE, SINGLE_WITH_STRANGER, BATTLE };
enum class FrameCorner { TopLeft, TopRight, BottomLeft, BottomRight };
using FrameMargin = RelativeMargins;

class LetterFrameLayouter {
public:
    /// The gap below the sentence area, as a share of that area's height.
    static constexpr float FRAME_TO_QUESTION_PLATE_SPACE_RATIO = 0.12f;
    /// A frame's paper reaches this share of its side beyond the square on each side.
    static constexpr float PAPER_REACH = 1.0f / 48;

    /// Hangs the frames below a sentence area that takes this share of the screen's height.
    void Setup(FrameLayoutType type, float upperContentsHeightRatio);
    /// Fits them to the top of the rectangle that these margins leave.
    void Setup(FrameLayoutType type, const FrameMargin& margin);

    float GetMainFrameWidth() const { return mainFrameWidthPhys; }
    float GetFrameWidthPhys(bool isSubFrame) const
    {
        return mainFrameWidthPhys * (isSubFrame ? subFrameRelativeScale : 1);
    }
    float GetFrameWidthRel(bool isSubFrame) const;
    float GetFrameHeightRel(bool isSubFrame) const;
    Vec2 GetCenterOffsetRel(bool isSubFrame) const
    {
        return isSubFrame ? subFrameCenterOffsetRel : mainFrameCenterOffsetRel;
    }
    Vec2 GetCenterOffsetPhys(bool isSubFrame) const;
    Vec2 GetCornerPosRel(bool isSubFrame, FrameCorner corner) const;

    /// Half the lane a stranger drifts along, about the sub frame's centre, in fractions of the screen: across the row
    /// under my frame, or up and down the column beside it where that row is too short.
    Vec2 GetStrangerDriftRel() const { return strangerDriftRel; }
    bool IsStrangerBeside() const { return strangerDriftRel.x == 0; }

    /// For sub frames set up from now on: a stranger's frame opens wherever the stranger has floated to.
    void SetSubFrameCenterOffsetRel(Vec2 center) { subFrameCenterOffsetRel = center; }

private:
    void layOut(FrameLayoutType type, const FrameMargin& margin, float gap, bool roomForBalloon);
    void layOutSideBySide(FrameLayoutType type, float upperContentsHeightRatio);

    float mainFrameWidthPhys = 1;
    float subFrameRelativeScale = 1;
    Vec2 mainFrameCenterOffsetRel;
    Vec2 subFrameCenterOffsetRel;
    Vec2 strangerDriftRel{STRANGER_DRIFT_REACH, 0};

    static constexpr float STRANGER_DRIFT_REACH = 0.25f;
};
