/*
 * Leads both sides' letter frames through a question, from deployment over writing to stowing. The
 * opponent's frames are created when the question is shown, and their list also tells whether a
 * question is on: Stop empties it, and handlers that come later find no frame. Requests from the
 * room and from this device meet in the same few methods, which act only on a side that is still
 * writing, so repeated requests have no effect. A frame is stowed once its circle and energy balls
 * are done, and the last one lets the cycle move on.
 */
#include "play/battle/sequence/FrameDuel.h"

#include "engine/look/Theme.h"
#include "play/battle/BattleRoomManager.h"
#include "play/battle/displays/ContestantBadge.h"
#include "play/battle/displays/VsLogo.h"
#include "play/quiz/QuestionPanel.h"

namespace {

// How often a finished frame checks whether its circle and balls have gone.
constexpr float CIRCLE_DISPLAY_WAIT_DELAY = 0.05f;
/// After the end of a question, how long the other device may take to say that its frame is done.
constexpr float STOW_REQUEST_TIME_LIMIT = 2;
constexpr float NAME_PLATE_ASPECT = 0.22f;

QRectF stageRectOf(const LetterFrameLayouter& layouter, bool isSubFrame)
{
    const auto corner = [&](FrameCorner which) {
        return CoordConverter::ConvRelPosToStagePos(layouter.GetCornerPosRel(isSubFrame, which));
    };
    return {corner(FrameCorner::TopLeft), corner(FrameCorner::BottomRight)};
}

/// Astride the frame's lower left corner, and mostly below it, clear of the ink; whole on the screen and clear of its
/// edge by the theme's margin where the frame stands near it.
QRectF namePlateRect(const QRectF& frame, qreal widthShare)
{
    constexpr qreal SCREEN_EDGE = Theme::margin;
    const qreal width = frame.width() * widthShare;
    const qreal height = width * NAME_PLATE_ASPECT;
    // A frame 400 wide at 30 with a share of 0.5 has a plate 200 wide, which would start at 0 and
    // is moved in to the margin. The inner max keeps the upper bound from falling below the lower
    // one on a narrow panel, where std::clamp would be undefined.
    const qreal left = std::clamp(frame.left() - 0.15 * width, SCREEN_EDGE,
                                  std::max(SCREEN_EDGE, CoordConverter::PanelWidth() - SCREEN_EDGE - width));
    // About a third of the plate overlaps the frame: of a height of 44, 15.4 lie above the frame's
    // foot and 28.6 below.
    return {left, frame.bottom() - 0.35 * height, width, height};
}

} // namespace

FrameDuel::FrameDuel(QObject* parent, QuestionPanel& questionPanel)
    : SceneObject(parent), panel(questionPanel), cycle(*panel.Cycle), room(BattleRoomManager::Instance()),
      vsLogo(panel.Show(new VsLogo(this)))
{
    for (const Side side : {MY_SIDE, OPPONENTS_SIDE})
        sides[side] = {panel.Show(new NamePlate(this, ContestantBadge::ColorOf(side))), new ObjectList(this)};
    placeOrnaments();
    panel.Show(SubCorrectCircle)->IsOpponents = true;
    SubCorrectCircle->OnCircleShownHandler = [this] { onSubCircleShown(); };

    connect(&room, &BattleRoomManager::subCorrectCircleRequested, this, &FrameDuel::showSubCorrectCircle);
    connect(&room, &BattleRoomManager::subFrameStowRequested, this, &FrameDuel::stowSubFrame);
    connect(&room, &BattleRoomManager::letterInputTerminated, this, &FrameDuel::endMyQuestion);
    connect(&room.Race(), &StrokeRace::kakuWon, this, &FrameDuel::onKakuWon);
}

void FrameDuel::placeOrnaments()
{
    const QRectF main = stageRectOf(panel.Layouter, false);
    const QRectF sub = stageRectOf(panel.Layouter, true);
    const QRectF myPlate = namePlateRect(main, 0.5);
    const QRectF theirPlate = namePlateRect(sub, 0.95);
    QSizeF logo(main.width() * 0.3, main.height() * 0.25);
    // Leaves a fifth of the logo's width free: a logo 120 wide starts 144 to the left of the frame
    // and ends 24 before it.
    QPointF corner(sub.left() - 1.2 * logo.width(), sub.center().y() - 0.6 * logo.height());
    // To the left of a frame below mine; beside it, in the row under my frame between the two names, where the
    // column above the other frame is left to my buttons and the emotes. Never over my frame, nor touching the
    // screen's foot.
    if (sub.left() > main.right()) {
        // Half a gap of air off my frame's paper and the name plates, the theme's margin off the foot.
        const qreal air = Theme::gap / 2.0;
        const QRectF row(QPointF(myPlate.right() + air, main.bottom() + main.height() / 48 + air),
                         QPointF(theirPlate.left() - air, CoordConverter::PanelHeight() - Theme::margin));
        // The logo is only ever made smaller here; in a roomy row it keeps its size.
        if (logo.width() > row.width() || logo.height() > row.height())
            logo.scale(row.size(), Qt::KeepAspectRatio);
        corner = row.center() - QPointF(logo.width() / 2, logo.height() / 2);
    }
    vsLogo->SetArea({corner, logo});
    sides[MY_SIDE].Plate->SetArea(myPlate);
    sides[OPPONENTS_SIDE].Plate->SetArea(theirPlate);
}

QList<QRectF> FrameDuel::OrnamentAreas() const
{
    return {sides[MY_SIDE].Plate->Area(), sides[OPPONENTS_SIDE].Plate->Area(), vsLogo->Area()};
}

void FrameDuel::OnQuestionShown()
{
    isEnding = false;
    secondsSinceEnding = 0;
    // One frame for each of mine, in the same order, because currentFrame looks up both lists by
    // blank index.
    for (int blank = 0; blank < cycle.MyLetterFrames().size(); ++blank) {
        FrameSetup setup;
        setup.Drawer = DrawerType::Opponent;
        setup.Plate = cycle.Plate();
        setup.BlankIndex = blank;
        LetterFrame* frame = opFrames.emplace_back(cycle.CreateLetterFrame(setup));
        connect(frame, &LetterFrame::shown, sides[OPPONENTS_SIDE].Plate, &NamePlate::Appear);
        connect(frame, &LetterFrame::stowed, this, &FrameDuel::onOpponentsFrameStowed);
    }
    const Contestant me = room.GetMe();
    const Contestant& opponent = room.GetOpponent();
    sides[MY_SIDE].Plate->SetName(me.NickName);
    sides[MY_SIDE].Plate->SetRating(me.Record.Rate);
    sides[OPPONENTS_SIDE].Plate->SetName(opponent.NickName);
    sides[OPPONENTS_SIDE].Plate->SetRating(opponent.Record.Rate);
    // Comes last, when all frames exist and their signals are connected.
    deployOpponentsNextFrame();
}

void FrameDuel::Stop()
{
    // A wait begun in stowWhenReady would otherwise go on and use a current frame that no longer
    // exists.
    CancelAllInvokes();
    opFrames.clear();
    // The mirror must not go on drawing into a frame of a finished question.
    room.Mirror().SetSubPathDrawer(nullptr);
}

int FrameDuel::blankIndexOf(Side side) const
{
    return side == MY_SIDE ? cycle.Plate()->CurrentMyBlankIndex : cycle.Plate()->CurrentOpBlankIndex;
}

LetterFrame* FrameDuel::currentFrame(Side side) const
{
    // No frames of the opponent means that no question is on, and this holds for my side too.
    if (opFrames.isEmpty())
        return nullptr;
    // An index outside the list yields null instead of failing.
    return (side == MY_SIDE ? cycle.MyLetterFrames() : opFrames).value(blankIndexOf(side));
}

bool FrameDuel::isWriting(Side side) const
{
    const LetterFrame* frame = currentFrame(side);
    // A frame still on its way in or already called back does not count as writing.
    return frame && frame->GetFrameState() == FrameState::DEPLOYED && !sides[side].IsStowing;
}

void FrameDuel::deployOpponentsNextFrame()
{
    LetterFrame* frame = currentFrame(OPPONENTS_SIDE);
    if (!frame)
        return;
    const int blank = blankIndexOf(OPPONENTS_SIDE);
    const QString kanji = cycle.Plate()->GetCurrentBlankKanji(PlayerType::Opponent);
    // A new letter may be stowed and circled once more.
    sides[OPPONENTS_SIDE].IsStowing = hasCircledOpponentsLetter = false;
    frame->SetLetter(kanji);
    frame->SetCumulativeKakuNoOffset(cycle.GetKakuNoOffset(blank));
    frame->ShiftToDrawingMode(QuestionCycle::FRAME_DEPLOY_TRANSITION_TIME);
    // At once: the other device may be a little ahead, and its first points must not be lost.
    room.Mirror().SetSubPathDrawer(frame);
    emit opponentsLetterStarted(blank);
}

void FrameDuel::OnMyFrameShown()
{
    sides[MY_SIDE].IsStowing = false;
    sides[MY_SIDE].Plate->Appear();
    vsLogo->Appear();
}

void FrameDuel::OnMyCircleShown()
{
    terminateMyLetterInput();
    // My last letter ends the question for both sides, even if the opponent is still writing.
    if (cycle.Plate()->IsCurrentBlankTheLast(PlayerType::Me))
        EndQuestion();
}

void FrameDuel::EndQuestion()
{
    // Ends my side before the other device is told. A request from there leads straight to
    // endMyQuestion, so it is not sent back.
    endMyQuestion();
    room.ForceTerminateOthersLetterInputAndStowFrames();
}

void FrameDuel::endMyQuestion()
{
    // The end may be asked for by my last circle, by the time limit and by the other device; the
    // first one counts.
    if (!IsUndecided())
        return;
    isEnding = cycle.IsForcedToProceedToNextQuestion = true;
    cycle.Plate()->ForceShowAllQuestionString();
    terminateMyLetterInput();
}

void FrameDuel::Update(float seconds)
{
    if (!isEnding)
        return;
    // A frame that was on its way when the question ended has missed the word.
    terminateMyLetterInput();
    secondsSinceEnding += seconds;
    // The computer has no device that could ask for the stowing, so its frame goes at once. A
    // person's device gets the time limit to ask, and after that the frame is stowed without it.
    // Further calls find the side no longer writing.
    if (room.GetIsBdMode() || secondsSinceEnding > STOW_REQUEST_TIME_LIMIT)
        stowSubFrame();
}

void FrameDuel::terminateMyLetterInput()
{
    if (!isWriting(MY_SIDE))
        return;
    vsLogo->Disappear();
    cycle.DisableMyInput();
    panel.Aids->HideButtons();
    // On the other device my frame is the sub frame, and it waits for this request.
    room.StowRemoteSubFrame();
    stowWhenReady(MY_SIDE);
}

void FrameDuel::showSubCorrectCircle()
{
    // The exchange lets one circle through for each letter. It is reached only while the opponent
    // is writing, so a request that comes too early does not use it up.
    if (isWriting(OPPONENTS_SIDE) && !std::exchange(hasCircledOpponentsLetter, true))
        SubCorrectCircle->Show(!cycle.Plate()->IsCurrentBlankTheLast(PlayerType::Opponent), true);
}

void FrameDuel::onSubCircleShown()
{
    // A person's device asks for all this itself.
    if (opFrames.isEmpty() || !room.GetIsBdMode())
        return;
    stowSubFrame();
    // Only my side needs ending here, as there is no other device to tell.
    if (cycle.Plate()->IsCurrentBlankTheLast(PlayerType::Opponent))
        endMyQuestion();
}

void FrameDuel::stowSubFrame()
{
    if (!isWriting(OPPONENTS_SIDE))
        return;
    // Detached before the frame starts back, so that strokes still arriving are not drawn on it.
    // The signal after it makes the computer give up its hidden frame.
    room.Mirror().SetSubPathDrawer(nullptr);
    emit opponentsLetterEnded();
    stowWhenReady(OPPONENTS_SIDE);
}

void FrameDuel::stowWhenReady(Side side)
{
    // Set before any waiting, so that isWriting turns false and a second request cannot start a
    // second wait.
    sides[side].IsStowing = true;
    sides[side].Plate->Disappear();
    // Both the test and the deed: while the circle or a ball is on show it returns true, and on
    // the first call without them it stows the frame and returns false.
    const auto mustWait = [this, side] {
        const CorrectCircle* circle = side == MY_SIDE ? cycle.MainCorrectCircle : SubCorrectCircle;
        if (circle->IsShowing() || sides[side].Balls->Count() > 0)
            return true;
        // The race numbers blanks from 1, so the blank with index 0 is asked for as 1. The ink
        // stays only with the side that won the blank's last stroke.
        const bool keepsInk = room.Race().GetWinnerOfLastKaku(blankIndexOf(side) + 1) == side;
        if (side == MY_SIDE)
            cycle.StowMyFrame(keepsInk);
        else
            currentFrame(side)->ShiftToPlateMode(QuestionCycle::FRAME_STOW_TRANSITION_TIME, keepsInk, false);
        return false;
    };
    // Tried at once, so that a frame with nothing to wait for goes without delay. Each side
    // repeats under its own name, and the two waits do not get mixed up.
    if (mustWait())
        Repeat(side == MY_SIDE ? u"shiftMyFrameToPlateWhenReady"_s : u"shiftOpFrameToPlateWhenReady"_s,
               CIRCLE_DISPLAY_WAIT_DELAY, mustWait);
}

void FrameDuel::onOpponentsFrameStowed()
{
    if (opFrames.isEmpty())
        return;
    // A question that is ending deploys no further letter, even if blanks are left.
    if (isEnding || cycle.Plate()->IsCurrentBlankTheLast(PlayerType::Opponent)) {
        cycle.ProceedWhenReady();
        return;
    }
    // Must come before the deployment, which picks its frame and letter by the current blank.
    cycle.Plate()->ProceedToNextBlank(PlayerType::Opponent);
    deployOpponentsNextFrame();
}

bool FrameDuel::AreAllFramesStowed() const
{
    // Covers frames that were not needed as well: a single one in any other state holds the next
    // question back.
    return std::ranges::all_of(cycle.MyLetterFrames() + opFrames,
                               [](const LetterFrame* frame) { return frame->GetFrameState() == FrameState::STOWED; });
}

void FrameDuel::onKakuWon(Side side, int kakuIndex) const
{
    // Points may still come in when there is no current frame, and then there is nothing to mark.
    if (LetterFrame* frame = currentFrame(side))
        frame->OnKakuWon(kakuIndex);
}
