#include "handwriting/frame/LetterFrameLayouter.h"

#include "core/ParamTable.h"

namespace {

constexpr float MAX_FRAME_RELATIVE_WIDTH_TABLET = 0.6f;
constexpr float MAX_FRAME_RELATIVE_WIDTH_PHONE = 0.85f;
constexpr float MAX_FRAME_RELATIVE_HEIGHT = 0.88f;
constexpr float INTER_FRAME_V_SPACE = 0.1f;
constexpr float SUB_FRAME_SCALE_OPPONENT = 0.43f;
constexpr float SUB_FRAME_SCALE_STRANGER = 0.25f;

} // namespace

void LetterFrameLayouter::Setup(FrameLayoutType type, float upperContentsHeightRatio)
{
    const float widthShare =
        ParamTable::Instance().IsTabletLayout() ? MAX_FRAME_RELATIVE_WIDTH_TABLET : MAX_FRAME_RELATIVE_WIDTH_PHONE;
    const float side = (1 - widthShare) / 2;
    layOut(type, {upperContentsHeightRatio, ParamTable::BannerBarHeightLow, side, side},
           upperContentsHeightRatio * FRAME_TO_QUESTION_PLATE_SPACE_RATIO);
}

void LetterFrameLayouter::Setup(FrameLayoutType type, const FrameMargin& margin)
{
    layOut(type, margin, 0);
}

void LetterFrameLayouter::layOut(FrameLayoutType type, const FrameMargin& margin, float gap)
{
    const bool hasSubFrame = type != FrameLayoutType::SINGLE;
    subFrameRelativeScale = !hasSubFrame                      ? 1
                            : type == FrameLayoutType::BATTLE ? SUB_FRAME_SCALE_OPPONENT
                                                              : SUB_FRAME_SCALE_STRANGER;
    const float stackHeight = hasSubFrame ? 1 + INTER_FRAME_V_SPACE + subFrameRelativeScale : 1;
    const float freeHeight = CoordConverter::ConvRelHeightToPhysHeight(1 - margin.Top - margin.Bottom);
    const float freeWidth = CoordConverter::ConvRelWidthToPhysWidth(1 - margin.Left - margin.Right);
    mainFrameWidthPhys = std::min(freeWidth, freeHeight * MAX_FRAME_RELATIVE_HEIGHT / stackHeight - gap);

    const float mainHeight = GetFrameHeightRel(false);
    mainFrameCenterOffsetRel = {(margin.Left - margin.Right) / 2, 0.5f - margin.Top - gap - mainHeight / 2};
    subFrameCenterOffsetRel =
        mainFrameCenterOffsetRel + Vec2{GetFrameWidthRel(false) / 2 - GetFrameWidthRel(true) / 4,
                                        -(mainHeight + GetFrameHeightRel(true)) / 2 - INTER_FRAME_V_SPACE * mainHeight};
}

float LetterFrameLayouter::GetFrameWidthRel(bool isSubFrame) const
{
    return CoordConverter::ConvPhysWidthToRelWidth(GetFrameWidthPhys(isSubFrame));
}

float LetterFrameLayouter::GetFrameHeightRel(bool isSubFrame) const
{
    return CoordConverter::ConvPhysHeightToRelHeight(GetFrameWidthPhys(isSubFrame));
}

Vec2 LetterFrameLayouter::GetCenterOffsetPhys(bool isSubFrame) const
{
    return CoordConverter::ConvRelPosToPhysPos(GetCenterOffsetRel(isSubFrame));
}

Vec2 LetterFrameLayouter::GetCornerPosRel(bool isSubFrame, FrameCorner corner) const
{
    const float right = corner == FrameCorner::TopRight || corner == FrameCorner::BottomRight ? 0.5f : -0.5f;
    const float up = corner == FrameCorner::TopLeft || corner == FrameCorner::TopRight ? 0.5f : -0.5f;
    return GetCenterOffsetRel(isSubFrame) +
           Vec2{right * GetFrameWidthRel(isSubFrame), up * GetFrameHeightRel(isSubFrame)};
}
