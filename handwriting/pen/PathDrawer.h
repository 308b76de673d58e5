/// Drives the judging of one frame. It turns pen samples into drawn segments and decides, at pen-down, on every
/// move and at pen-up, whether the writer started right, turned into the next segment, strayed or finished.
#pragma once

#include "engine/Handler.h"
#include "handwriting/pen/DrawnLetter.h"
#include "handwriting/pen/KakuRewarder.h"
#include "handwriting/pen/MissCounter.h"
#include "handwriting/pen/PointerResampler.h"
#include "handwriting/pen/TurnDetector.h"

/// Why the drawer last refused a stroke, for the tools that measure the judge. The game shows hints instead.
struct PenRefusal {
    /// `HookTurn`: left the corridor of a segment that this pen-down had turned into.
    enum class Test { StartZone, Corridor, HookTurn, GoalZone, RanTooLong };

    Test Failed = Test::StartZone;
    int StrokeIndex = 0;     ///< The segment under the cursor.
    int LastPassedGate = -1; ///< Its furthest gate that the pen had crossed.
};

class PathDrawer {
public:
    /// `letter` must outlive the drawer. Until it has a letter, all input is ignored.
    PathDrawer(LetterPathChecker& letter, PenListeners listeners, const PenSettings& settings, PenRole role = {});

    /// Gives the checker its letter and starts with an empty frame. False when `kanji` has no model.
    bool SetLetter(const QString& kanji);

    /// The feed for a finger, pen or mouse: call it for every pointer event, at any rate. The path is resampled.
    /// With `isPressed` false the position is not used; the stroke ends where the pointer was last pressed.
    void HandlePointer(Vec2 position, bool isPressed);
    /// One sample, judged as it is.
    void HandleMouseInput(Vec2 position, bool isMouseDown, bool isMouseUp);
    bool IsDrawing() const { return state == PenState::Drawing; }
    bool IsLetterDrawn() const { return isLetterDrawn; }
    /// Since the last pen-down.
    const std::optional<PenRefusal>& GetLastRefusal() const { return lastRefusal; }

    /// Erases the letter. Its misses stay.
    void ResetAllDrawnPaths();
    std::span<const DrawnSegment> GetDrawnPaths() const { return drawn.GetSegments(); }
    int GetNumDrawnPaths() const { return static_cast<int>(GetDrawnPaths().size()); }

    /// Counts a miss that the pen did not make: a hint was asked for.
    void IncrementMissedScore();
    int GetNumMisses() const { return misses.GetLetterMisses(); }
    bool HasPerfectlyAnswered() const { return !enableResultRecording || misses.IsLetterCorrect(); }
    void SetEnableResultRecording(bool isEnabled) { enableResultRecording = isEnabled; }

    /// The number of kakus in the question's earlier letters.
    void SetCumulativeKakuNoOffset(int offset) { cumulativeKakuNoOffset = offset; }
    /// This letter's index of a kaku that is counted over the whole question; nothing if another letter has it.
    std::optional<int> ToOwnKakuIndex(int questionKakuIndex) const;

    // Replaying a mirrored frame.
    void AddDrawnPath(bool isConnectedToPrev);
    void AddPoint(const InkPoint& point) { drawn.AddPoint(point); }
    void AddHaneParticle() { drawn.AddHaneParticle(); }
    void DuplicateLastDrawnPath() { drawn.DuplicateLastDrawnPath(); }
    void ResetLastDrawnPath() { drawn.ResetLastDrawnPath(); }
    void ClearDrawnPaths() { drawn.ClearDrawnPaths(); }

    Handler OnLetterDrawnHandler;
    Handler OnMissDetectedHandler;

private:
    /// `Held`: still down after a refused start or an aborted stroke, and ignored until it is lifted.
    enum class PenState { Released, Drawing, Held };

    void onDrawBegan(Vec2 position);
    void openSegment(Vec2 position, Vec2 sample);
    void onDrawContinued(Vec2 position);
    void onDrawEnded(Vec2 position);
    void turnIntoNextStroke(Vec2 position, Vec2 sample, Vec2 adjusted);
    void abortStroke(PathVerdict verdict);
    void inkCrossedGates(Vec2 adjusted);
    void acceptStroke(Vec2 position);
    void refuseStroke();
    void noteRefusal(PenRefusal::Test test);
    void moveOnToNextKaku();
    void onCorrectStrokeDrawn();
    void onLetterDrawn();
    void onMissDetected();
    void resetCurrentDrawnPath();
    void dropDrawing();
    void setState(PenState next);
    bool isVisible() const { return !role.IsInvisible; }
    bool isStrokeLogged() const { return settings.IsStrokeLogged && isVisible(); }
    StrokePathChecker& stroke() { return letter.GetCurrentStrokePathChecker(); }

    LetterPathChecker& letter;
    PenListeners listeners;
    PenSettings settings;
    PenRole role;
    PointerResampler resampler;
    TurnDetector turns;
    DrawnLetter drawn;
    MissCounter misses;
    KakuRewarder rewarder;

    PenState state = PenState::Released;
    bool isPointerPressed = false;
    Vec2 startPosAdjustOffset;       ///< The pull of the pen-down, added to every later sample of the stroke.
    Vec2 hookOffset;                 ///< From the pen to where it turned into a hook, once it has.
    Vec2 prevDrawnPos;               ///< Where the search for crossed gates starts.
    bool isContinuousDraw = false;   ///< This pen-down has turned into another segment.
    bool isDrawingConnected = false; ///< It has run on into a kaku that may, but need not, be joined.
    bool isLetterDrawn = false;
    bool isShowingCorrectStrokes = false;
    bool enableResultRecording = true;
    int cumulativeKakuNoOffset = 0;
    std::optional<PenRefusal> lastRefusal;
};
