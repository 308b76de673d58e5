/*
 * Judges the pen as a state machine over Released, Drawing and Held. HandlePointer resamples raw
 * events and feeds HandleMouseInput, which passes each sample to the begin, continue or end step.
 * Those steps move the letter's cursor and the drawn segments together, so that the segment being
 * drawn is the one under the cursor. Much of the order here follows from that: misses, refusals
 * and rewards are noted while the cursor is still on the segment they concern, before it advances
 * or a reset moves it back.
 */
#include "handwriting/pen/PathDrawer.h"

#include "handwriting/pen/StrokeLogManager.h"

#include <utility>

namespace {

constexpr float SAMPLE_SPACING = 0.02f; ///< Of the frame's width.

} // namespace

PathDrawer::PathDrawer(LetterPathChecker& letter, PenListeners listeners, const PenSettings& settings, PenRole role)
    : letter(letter), listeners(listeners), settings(settings), role(role),
      resampler(SAMPLE_SPACING * letter.GetFrameWidth()),
      drawn(role.IsInvisible ? nullptr : &listeners.Ink, listeners.Mirror, letter.GetCenterPos()),
      misses(settings.Level.PerfectAnswerMissThreshold), rewarder(letter, listeners, settings, role)
{
}

bool PathDrawer::SetLetter(const QString& kanji)
{
    dropDrawing();
    // An empty frame is left alone, so the mirror gets no needless clear.
    if (GetNumDrawnPaths() > 0)
        drawn.ClearDrawnPaths();
    rewarder.StartNewLetter();
    return letter.SetLetter(kanji);
}

void PathDrawer::HandlePointer(Vec2 position, bool isPressed)
{
    // A release passes even with such a position, because the position is not used then.
    if (isPressed && !position.IsFinite())
        return;
    // A stroke that lost its input half way is not the writer's fault: it is taken back without a miss.
    if (IsDrawing() && !listeners.Writing.IsDrawingEnabled()) {
        resetCurrentDrawnPath();
        setState(PenState::Held);
    }
    const bool wasPressed = std::exchange(isPointerPressed, isPressed);
    if (!isPressed) {
        // The last position is judged as a move before the lift, so gates crossed there still
        // count toward the goal. If that move aborts the stroke, the lift below merely releases
        // the pen.
        if (wasPressed && IsDrawing())
            HandleMouseInput(resampler.GetPosition(), true, false);
        // If writing was disabled at pen-down the state is still Released, so each later move
        // tries to begin a stroke until one can start.
        HandleMouseInput(resampler.GetPosition(), false, true);
    } else if (!wasPressed || state == PenState::Released) {
        resampler.Begin(position);
        HandleMouseInput(position, true, false);
    } else {
        for (const Vec2 sample : resampler.MoveTo(position))
            HandleMouseInput(sample, true, false);
    }
}

void PathDrawer::HandleMouseInput(Vec2 position, bool isMouseDown, bool isMouseUp)
{
    if (!letter.HasLetter())
        return;
    // The flag is not cleared again, so the auto mode asks once per drawer, not once per letter.
    if (settings.IsAutoMode && !std::exchange(isShowingCorrectStrokes, true))
        listeners.Hints.ShowAllCorrectStrokes();

    if (isMouseDown && state == PenState::Released && listeners.Writing.IsDrawingEnabled()) {
        onDrawBegan(position);
        return;
    }
    if (isMouseDown && IsDrawing())
        onDrawContinued(position);
    if (isMouseUp) {
        const bool wasDrawing = IsDrawing();
        // The state changes first, so handlers run by the end of the stroke find the pen released;
        // wasDrawing keeps what this line overwrites.
        setState(PenState::Released);
        if (wasDrawing)
            onDrawEnded(position);
    }
}

void PathDrawer::onDrawBegan(Vec2 position)
{
    // Held comes first, so that both early returns leave the pen ignored until it is lifted.
    setState(PenState::Held);
    if (isLetterDrawn)
        return;
    lastRefusal.reset();

    const Vec2 start = letter.GetCurrentStartPos();
    // With a start 4 units to the right and a ratio of 0.5, this and all later samples of the
    // stroke move 2 units right.
    startPosAdjustOffset = (start - position) * settings.Level.StartPosAdjustRatio;
    const Vec2 sample = position + startPosAdjustOffset;
    if (!letter.IsStartPosCloseEnough(sample)) {
        noteRefusal(PenRefusal::Test::StartZone);
        onMissDetected();
        listeners.Hints.ShowCorrectHeadPosAndStroke();
        if (isVisible() && letter.IsAnyOtherStartPosCloser(sample))
            listeners.Hints.ShowNextStrokeHint(start);
        return;
    }

    isContinuousDraw = isDrawingConnected = false;
    hookOffset = {};
    openSegment(position, sample);
    listeners.Writing.OnInputStarted();
    setState(PenState::Drawing);
    // The backup must come before the relocation, or resetCurrentDrawnPath would have no earlier
    // offset to restore.
    letter.BackupRelocationOffset();
    letter.RelocateToStartAt(sample);
    prevDrawnPos = sample;
}

void PathDrawer::openSegment(Vec2 position, Vec2 sample)
{
    turns.Restart(sample);
    AddDrawnPath(letter.IsPrevStrokeConnected());
    if (isStrokeLogged())
        StrokeLogManager::Instance().StartStrokeLogging(letter, position);
}

void PathDrawer::AddDrawnPath(bool isConnectedToPrev)
{
    // A replaying drawer's cursor never moves, so the stroke is found by the number of segments.
    const std::span<const StrokePathChecker> strokes = std::as_const(letter).GetStrokes();
    // Taken before appending, the count equals the new segment's index. Past the model's end the
    // segment is a plain one.
    const int index = GetNumDrawnPaths();
    const bool isHaraiOrHane =
        index < std::ssize(strokes) && (strokes[index].IsStrokeHarai || strokes[index].IsStrokeHane);
    drawn.AddDrawnPath(isConnectedToPrev, isHaraiOrHane);
}

void PathDrawer::onDrawContinued(Vec2 position)
{
    const Vec2 sample = position + startPosAdjustOffset;
    if (!turns.Add(sample))
        return;
    if (isStrokeLogged())
        StrokeLogManager::Instance().LogStrokeInput(position, false);

    // After a turn the previous segment's last pull is kept, or the ink would jump at the corner.
    const Vec2 carriedPull = isContinuousDraw ? stroke().Prev->GetLastMouseAdjustOffset() : Vec2{};
    const Vec2 adjusted = stroke().GetAdjustedMousePos(sample + carriedPull, settings.Level.PosAdjustRatio);
    // The turn is tested first, since a pen that turns off into the next segment would otherwise
    // be judged as straying from this one. The corridor test uses the pen without the pull, while
    // the ink gets the pulled position.
    if (turns.HasTurnedOutOf(stroke()))
        turnIntoNextStroke(position, sample, adjusted);
    else if (const PathVerdict verdict = stroke().CheckPath(sample + hookOffset); verdict != PathVerdict::OnPath)
        abortStroke(verdict);
    else
        inkCrossedGates(adjusted);
}

void PathDrawer::turnIntoNextStroke(Vec2 position, Vec2 sample, Vec2 adjusted)
{
    // The next segment belongs to another kaku, so this one is complete and must be answered and
    // rewarded before the cursor advances.
    if (!letter.IsNextStrokeConnected()) {
        onCorrectStrokeDrawn();
        isDrawingConnected = true;
    }
    if (isStrokeLogged())
        StrokeLogManager::Instance().StoreStrokeLog(position);
    if (isVisible())
        listeners.Ink.OnHaraiEnded();

    // The cursor goes first: openSegment asks it whether the new segment is joined to the one
    // before.
    letter.ProceedToNextStroke();
    openSegment(position, sample);
    isContinuousDraw = true;
    // The new segment starts at the pulled position, and a hook's gates are narrow. Measured from the unpulled
    // one, a stroke that ended a little off would pass without its hook and be refused with it.
    hookOffset = letter.IsCurrentStrokeHane() ? adjusted - sample : Vec2{};
    letter.RelocateToStartAt(adjusted);
}

void PathDrawer::abortStroke(PathVerdict verdict)
{
    // Running on past the end of a kaku takes the stroke back, but is no miss.
    const bool isMiss = verdict == PathVerdict::OutOfPath || letter.IsNextStrokeConnected();
    if (verdict == PathVerdict::RanTooLong)
        noteRefusal(PenRefusal::Test::RanTooLong);
    else
        noteRefusal(isContinuousDraw ? PenRefusal::Test::HookTurn : PenRefusal::Test::Corridor);
    if (isMiss)
        onMissDetected();
    // After the miss, because this moves the cursor back to the kaku's first segment, from where
    // the hints below start.
    resetCurrentDrawnPath();
    if (isMiss)
        listeners.Hints.ShowCorrectStroke(std::nullopt);
    else
        listeners.Hints.ShowCorrectEndPos();
    setState(PenState::Held);
}

void PathDrawer::inkCrossedGates(Vec2 adjusted)
{
    // Without a crossing the step's start stays where it is, so a slow pen loses no gate.
    const LineSegment step{prevDrawnPos, adjusted};
    // One step may cross several gates. The step is fixed before the loop, so moving prevDrawnPos
    // inside it does not shorten the search for the remaining ones.
    while (const std::optional<InkPoint> point = stroke().CheckGateIntersection(step)) {
        prevDrawnPos = adjusted;
        drawn.AddCrossing(*point);
        if (stroke().IsInSweetSpotOfHane())
            drawn.AddHaneParticle();
        if (isVisible() && stroke().IsInSweetSpotOfHarai())
            listeners.Ink.OnHaraiSweetSpot();
    }
}

void PathDrawer::onDrawEnded(Vec2 position)
{
    if (isVisible())
        listeners.Ink.OnHaraiEnded();
    // Reaching the goal is not enough while a joined segment is still to come, unless that segment
    // may be left out.
    if (stroke().HasReachedGoalZone() && (!letter.IsNextStrokeConnected() || letter.IsNextStrokeSkippable()))
        acceptStroke(position);
    else if (isDrawingConnected && stroke().CanBeConnectedToPrevStroke())
        resetCurrentDrawnPath(); // The pen only trailed off toward the next kaku.
    else
        refuseStroke();
}

void PathDrawer::acceptStroke(Vec2 position)
{
    // The length is judged before the extension adds points that the pen did not draw.
    rewarder.RewardLength(GetDrawnPaths());
    if (stroke().IsAutoStrokeExtensionNeeded()) {
        while (const std::optional<InkPoint> point = stroke().GetNextAutoExtensionPos())
            drawn.AddPoint(*point);
    }
    onCorrectStrokeDrawn();
    if (isStrokeLogged())
        StrokeLogManager::Instance().StoreStrokeLog(position);

    if (letter.IsNextStrokeSkippable()) {
        drawn.DuplicateLastDrawnPath();
        letter.ProceedToNextStroke();
    }
    if (letter.DoesNextStrokeExist())
        moveOnToNextKaku();
    else
        onLetterDrawn();
}

void PathDrawer::refuseStroke()
{
    noteRefusal(PenRefusal::Test::GoalZone);
    onMissDetected();
    resetCurrentDrawnPath();
    // The reset has put the cursor on the kaku's first segment, so a hook has to be looked up at
    // the end of the chain.
    const StrokePathChecker& last = stroke().GetLastStrokeInChain();
    listeners.Hints.ShowCorrectStroke(isVisible() && last.IsStrokeHane ? std::optional(last.GetEndPos())
                                                                       : std::nullopt);
}

/// Before the segments are taken back, which opens their gates again.
void PathDrawer::noteRefusal(PenRefusal::Test test)
{
    const std::span<const PathGate> gates = stroke().GetGates();
    // Searches from the last gate backwards. With five gates and index 2 the furthest passed, rend
    // - passed is 3, which gives 2; with none passed it is 0, which gives -1.
    const auto passed = std::ranges::find(gates.rbegin(), gates.rend(), true, &PathGate::HasPassed);
    lastRefusal = PenRefusal{test, letter.GetCurrentStrokeIndex(), static_cast<int>(gates.rend() - passed) - 1};
}

void PathDrawer::moveOnToNextKaku()
{
    letter.ProceedToNextStroke();
    listeners.Hints.UpdateStrokeHint();
    letter.RealignTo(GetDrawnPaths());
}

void PathDrawer::onCorrectStrokeDrawn()
{
    const int kakuIndex = letter.GetCurrentKakuIndex();
    // Built before StartNextKaku clears the kaku's misses. With 8 kakus in earlier letters, index
    // 2 becomes number 11.
    const KakuAnswer answer{cumulativeKakuNoOffset + kakuIndex + 1, misses.IsKakuClean(), GetNumMisses() == 0};
    misses.StartNextKaku();
    if (isVisible())
        listeners.Ink.OnKakuAccepted(kakuIndex);
    if (role.IsOnlineBattle)
        listeners.Writing.OnKakuAnswered(answer);
    rewarder.RewardKaku(GetDrawnPaths());
}

void PathDrawer::onLetterDrawn()
{
    // Set before the listeners and the handler run, so they already see a finished letter.
    isLetterDrawn = true;
    if (isVisible()) {
        listeners.Hints.HideHeadPosHint();
        const auto weakScore = enableResultRecording ? std::optional(misses.GetWeakScore()) : std::nullopt;
        listeners.Writing.OnLetterResult({misses.IsLetterCorrect(), weakScore});
    }
    RunHandler(OnLetterDrawnHandler);
}

void PathDrawer::IncrementMissedScore()
{
    // Called directly, for a hint, this leaves the stroke unmarked, so the radical can still earn
    // its ball.
    misses.CountMiss();
    if (isVisible() && misses.IsHintAdvisable())
        listeners.Writing.OnHintSuggested();
}

void PathDrawer::onMissDetected()
{
    IncrementMissedScore();
    // Marks the segment under the cursor, which KakuRewarder later checks for the radical.
    stroke().HasMissed = true;
    RunHandler(OnMissDetectedHandler);
}

/// Takes back the segments of the kaku being written.
void PathDrawer::resetCurrentDrawnPath()
{
    // For a kaku of three joined segments this removes the third and second, stepping back after
    // each, then the first, which is not joined, and stops with the cursor on it. The flag is read
    // before its segment is removed.
    while (GetNumDrawnPaths() > 0) {
        const bool isConnected = GetDrawnPaths().back().IsConnectedToPrevPath;
        drawn.ResetLastDrawnPath();
        stroke().ResetGates();
        if (!isConnected)
            break;
        letter.GoBackToPrevStroke();
    }
    letter.RestoreRelocationOffset();
}

void PathDrawer::ResetAllDrawnPaths()
{
    dropDrawing();
    drawn.ClearDrawnPaths();
    letter.ResetAll();
    listeners.Hints.UpdateStrokeHint();
}

/// A stroke under way has lost its segment, so the pen must be lifted before it draws again.
void PathDrawer::dropDrawing()
{
    isLetterDrawn = false;
    if (IsDrawing())
        setState(PenState::Held);
}

std::optional<int> PathDrawer::ToOwnKakuIndex(int questionKakuIndex) const
{
    const int index = questionKakuIndex - cumulativeKakuNoOffset;
    // With an offset of 8 and 5 kakus here, question indexes 8 to 12 give 0 to 4, and 7 or 13
    // gives nothing.
    return index >= 0 && index < letter.GetNumTotalKakus() ? std::optional(index) : std::nullopt;
}

void PathDrawer::setState(PenState next)
{
    const bool wasDrawing = IsDrawing();
    state = next;
    // Changes between Released and Held are not reported, as neither is drawing.
    if (isVisible() && IsDrawing() != wasDrawing)
        listeners.Writing.OnDrawingChanged(IsDrawing());
}
