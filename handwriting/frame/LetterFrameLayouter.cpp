#include "handwriting/frame/LetterFrameLayouter.h"

#include "core/ParamTable.h"
#include "engine/look/Theme.h"

namespace {

constexpr float MAX_FRAME_RELATIVE_WIDTH_PHONE = 0.85f;
constexpr float MAX_FRAME_RELATIVE_HEIGHT = 0.88f;
constexpr float INTER_FRAME_V_SPACE = 0.1f;
constexpr float SUB_FRAME_SCALE_OPPONENT = 0.43f;
constexpr float SUB_FRAME_SCALE_STRANGER = 0.25f;

/// A tablet is wide for its height: its frame keeps at least two thirds of the width, and the opponent's frame stands
/// beside it instead of below.
constexpr float MIN_FRAME_RELATIVE_WIDTH_TABLET = 0.6667f;
constexpr float MAX_FRAME_RELATIVE_WIDTH_TABLET = 0.72f;
constexpr float TABLET_EDGE = 0.025f;
/// The papers of frames side by side keep the theme's gap between them.
constexpr float INTER_PAPER_H_SPACE = float(Theme::gap) / Camera::PANEL_WIDTH;
constexpr float SUB_FRAME_SCALE_OPPONENT_BESIDE = 0.36f;
/// The meaning of a tapped word stands under the plate's foot, 12 and 67 of 1440 units, and the frame's paper reaches
/// 15 above it: the frame starts below both, with air between.
constexpr float TABLET_UNDER_PLATE = 0.075f;
constexpr float TABLET_UNDER_BATTLE_PLATE = 0.034f;
/// Where the row below allows, my frame leaves this much under the plate, room for a balloon that points at the
/// sentence.
constexpr float TABLET_BALLOON_ROOM = 0.075f;
/// My avatar and its beads, or the emotes, stand in this share of the height under the frame.
constexpr float TABLET_BOTTOM_ROW = 0.15f;
/// My avatar stands at the left of that row, this share of the width from the edge.
constexpr float TABLET_AVATAR_COLUMN = 0.2f;
/// A stranger's frame, its wobble, and its name tag under the face at the frame's left side, take this many times its
/// height.
constexpr float STRANGER_ROW_SHARE = 1.5f;
/// Between a stranger's paper and mine, as a share of the screen's height.
constexpr float STRANGER_AIR = 0.01f;
/// Beside my frame a stranger's face stands above its frame and its name below, reaching this many of its sides
/// beyond its centre.
constexpr float STRANGER_ABOVE = 1.25f;
constexpr float STRANGER_BELOW = 0.85f;
/// A touch target's least width, as a share of the screen's.
constexpr float MIN_STRANGER_WIDTH = float(Theme::touchSize) / Camera::PANEL_WIDTH;
/// On a phone my frame stands at least this many panel units under the plate: room for the meaning of a tapped word
/// with air above and below it, or for a balloon that points at the sentence or at the hint button, clear of both.
constexpr float PHONE_BALLOON_ROOM = 110;
/// A button on the frame's corner reaches this share of the frame's width above it.
constexpr float CORNER_BUTTON_REACH = 0.09f;
/// The buttons stand beside the frame where either side leaves this many panel units.
constexpr float BESIDE_BUTTON_ROOM = 140;

} // namespace

void LetterFrameLayouter::Setup(FrameLayoutType type, float upperContentsHeightRatio)
{
    if (ParamTable::Instance().IsTabletLayout()) {
        layOutSideBySide(type, upperContentsHeightRatio);
        return;
    }
    const float side = (1 - MAX_FRAME_RELATIVE_WIDTH_PHONE) / 2;
    layOut(type, {upperContentsHeightRatio, ParamTable::BannerBarHeightLow, side, side},
           upperContentsHeightRatio * FRAME_TO_QUESTION_PLATE_SPACE_RATIO, true);
}

void LetterFrameLayouter::layOutSideBySide(FrameLayoutType type, float upperContentsHeightRatio)
{
    const float freeHeight = 1 - upperContentsHeightRatio - TABLET_BOTTOM_ROW;
    const bool isBattle = type == FrameLayoutType::BATTLE;
    // The opponent's frame gives up a little of its size before mine would drop below two thirds of the width.
    constexpr float BESIDE_TWO_THIRDS =
        (1 - 2 * TABLET_EDGE - INTER_PAPER_H_SPACE) / ((1 + 2 * PAPER_REACH) * MIN_FRAME_RELATIVE_WIDTH_TABLET) - 1;
    subFrameRelativeScale =
        isBattle ? std::min(SUB_FRAME_SCALE_OPPONENT_BESIDE, BESIDE_TWO_THIRDS) : SUB_FRAME_SCALE_STRANGER;

    const auto widthFor = [](float height) {
        return CoordConverter::ConvPhysWidthToRelWidth(CoordConverter::ConvRelHeightToPhysHeight(height));
    };
    const float besideWidth =
        isBattle ? (1 - 2 * TABLET_EDGE - INTER_PAPER_H_SPACE) / ((1 + subFrameRelativeScale) * (1 + 2 * PAPER_REACH))
                 : 1 - 2 * TABLET_EDGE;
    float width = std::min({MAX_FRAME_RELATIVE_WIDTH_TABLET, besideWidth, widthFor(freeHeight - TABLET_UNDER_PLATE)});
    // Below two thirds of the width the frame would waste the tablet's breadth: it takes part of the row below, never
    // the sentence nor the meaning under it.
    if (width < MIN_FRAME_RELATIVE_WIDTH_TABLET)
        width = std::min(MIN_FRAME_RELATIVE_WIDTH_TABLET, besideWidth);
    mainFrameWidthPhys = CoordConverter::ConvRelWidthToPhysWidth(width);

    const float mainHeight = GetFrameHeightRel(false);
    // What the row below leaves, beyond a stranger's smallest frame and its name, widens the gap up to a balloon's
    // room; under a tall sentence the gap gives way to the stranger's frame. A battle's row holds the name plates.
    const auto heightOf = [](float share) {
        return CoordConverter::ConvPhysHeightToRelHeight(CoordConverter::ConvRelWidthToPhysWidth(share));
    };
    const float below = 1 - upperContentsHeightRatio - mainHeight;
    // The frame's paper keeps at least the theme's gap from the plate.
    const float clear = std::min(below, heightOf(PAPER_REACH * width + INTER_PAPER_H_SPACE));
    const float least = std::clamp(below - heightOf(MIN_STRANGER_WIDTH), clear, std::max(clear, TABLET_UNDER_PLATE));
    const float wanted = below - heightOf(MIN_STRANGER_WIDTH * STRANGER_ROW_SHARE);
    const float top = 0.5f - upperContentsHeightRatio -
                      (isBattle ? TABLET_UNDER_BATTLE_PLATE : std::clamp(wanted, least, TABLET_BALLOON_ROOM));
    const float space = INTER_PAPER_H_SPACE + PAPER_REACH * width * (1 + subFrameRelativeScale);
    const float pairWidth = isBattle ? width * (1 + subFrameRelativeScale) + space : width;
    mainFrameCenterOffsetRel = {(width - pairWidth) / 2, top - mainHeight / 2};
    // A frame that reaches down into the row below steps right, clear of my avatar.
    if (!isBattle && top - mainHeight < -0.5f + TABLET_BOTTOM_ROW - 1e-4f)
        mainFrameCenterOffsetRel.x = std::max(0.0f, TABLET_AVATAR_COLUMN + width / 2 - 0.5f);
    strangerDriftRel = {STRANGER_DRIFT_REACH, 0};
    if (isBattle) {
        const float subHalfWidth = GetFrameWidthRel(true) / 2;
        // Level with the foot of mine, where the eye drops from the sentence to the opponent.
        subFrameCenterOffsetRel = {mainFrameCenterOffsetRel.x + width / 2 + space + subHalfWidth,
                                   top - mainHeight + GetFrameHeightRel(true) / 2};
        return;
    }
    // A stranger drifts along the row under the frame, never over it, and opens its frame below mine, their papers
    // apart, with room under it for the stranger's name. Under a tall sentence the row below is short: the stranger
    // shrinks to fit it, but stays large enough to tap.
    const float paperAndAir = heightOf(PAPER_REACH * width) + STRANGER_AIR;
    const float room = (0.5f + top - mainHeight - paperAndAir) / (STRANGER_ROW_SHARE + PAPER_REACH) / mainHeight;
    if (room >= MIN_STRANGER_WIDTH / width) {
        subFrameRelativeScale = std::min(room, SUB_FRAME_SCALE_STRANGER);
        const float subHeight = GetFrameHeightRel(true);
        subFrameCenterOffsetRel = {0, top - mainHeight - paperAndAir - subHeight * (0.5f + PAPER_REACH)};
        return;
    }
    // Where even the smallest does not fit, it drifts up and down the column at my frame's left, between the erase
    // button at its top and my avatar at its foot, its face above its frame and its name below, its paper and its
    // name the theme's margin from my paper, as a frame of another's keeps apart from mine.
    const float airWidth = STRANGER_AIR * CoordConverter::PanelHeight() / CoordConverter::PanelWidth();
    const float columnRight =
        mainFrameCenterOffsetRel.x - width / 2 - PAPER_REACH * width - float(Theme::margin) / Camera::PANEL_WIDTH;
    const float columnLeft = -0.5f + airWidth;
    subFrameRelativeScale = std::clamp((columnRight - columnLeft) / (1 + 2 * PAPER_REACH) / width,
                                       MIN_STRANGER_WIDTH / width, SUB_FRAME_SCALE_STRANGER);
    const float subHeight = GetFrameHeightRel(true);
    const float laneTop = top - heightOf(2 * CORNER_BUTTON_REACH * width) - STRANGER_AIR - STRANGER_ABOVE * subHeight;
    const float laneFoot = -0.5f + TABLET_BOTTOM_ROW + STRANGER_BELOW * subHeight;
    // Against the column's right, so that a frame wider than the column gives up the screen's air, not the margin.
    subFrameCenterOffsetRel = {columnRight - GetFrameWidthRel(true) * (0.5f + PAPER_REACH), (laneTop + laneFoot) / 2};
    strangerDriftRel = {0, std::max(0.0f, (laneTop - laneFoot) / 2)};
}

void LetterFrameLayouter::Setup(FrameLayoutType type, const FrameMargin& margin)
{
    layOut(type, margin, 0, false);
}

void LetterFrameLayouter::layOut(FrameLayoutType type, const FrameMargin& margin, float gap, bool roomForBalloon)
{
    const bool hasSubFrame = type != FrameLayoutType::SINGLE;
    strangerDriftRel = {STRANGER_DRIFT_REACH, 0};
    subFrameRelativeScale = !hasSubFrame                      ? 1
                            : type == FrameLayoutType::BATTLE ? SUB_FRAME_SCALE_OPPONENT
                                                              : SUB_FRAME_SCALE_STRANGER;
    const float stackHeight = hasSubFrame ? 1 + INTER_FRAME_V_SPACE + subFrameRelativeScale : 1;
    const float freeHeight = CoordConverter::ConvRelHeightToPhysHeight(1 - margin.Top - margin.Bottom);
    const float freeWidth = CoordConverter::ConvRelWidthToPhysWidth(1 - margin.Left - margin.Right);
    mainFrameWidthPhys = std::min(freeWidth, freeHeight * MAX_FRAME_RELATIVE_HEIGHT / stackHeight - gap);
    if (roomForBalloon) {
        // The gap under the plate holds a balloon; over a frame too wide for the buttons beside it, one above the hint
        // button also clears the button's upper half. Where the screen is short for that, the frames shrink a little.
        const float panelWidth = GetFrameWidthRel(false) * CoordConverter::PanelWidth();
        // A battle has no hint button.
        const bool onCorner =
            type != FrameLayoutType::BATTLE && (CoordConverter::PanelWidth() - panelWidth) / 2 < BESIDE_BUTTON_ROOM;
        const float wanted =
            (PHONE_BALLOON_ROOM + (onCorner ? CORNER_BUTTON_REACH * panelWidth : 0)) / CoordConverter::PanelHeight();
        const float extra = std::max(0.0f, wanted - gap);
        mainFrameWidthPhys = std::min(freeWidth, (freeHeight - CoordConverter::ConvRelHeightToPhysHeight(extra)) *
                                                         MAX_FRAME_RELATIVE_HEIGHT / stackHeight -
                                                     gap);
        gap += extra;
    }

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
