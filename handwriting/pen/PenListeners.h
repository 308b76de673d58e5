/// How the pen drawer tells what happened. It decides and shows nothing, so it runs as well with nobody listening.
/// Positions are world positions of the frame written in. No listener may destroy the drawer from inside a call.
#pragma once

#include "handwriting/judge/BonusListener.h"
#include "handwriting/pen/DrawingMirror.h"

/// Keeps a picture of the drawn segments. An invisible drawer tells it nothing.
class InkListener {
public:
    virtual ~InkListener() = default;

    /// A segment was appended. It is empty unless it is a stand-in.
    virtual void OnSegmentAdded(const DrawnSegment& /*segment*/) {}
    /// The last segment has grown. Copy it: its earlier points may have changed too.
    virtual void OnLastSegmentChanged(const DrawnSegment& /*segment*/) {}
    /// The last segment is gone and should fade out. Erasing the letter says so once for every segment.
    virtual void OnLastSegmentRemoved() {}

    // Sparks on the last segment. The first two come again with every further point.
    virtual void OnHaneSweetSpot() {}
    virtual void OnHaraiSweetSpot() {}
    virtual void OnHaraiEnded() {}

    /// Flash the kaku: green and with the sound, but black and silent in a battle.
    virtual void OnKakuAccepted(int /*kakuIndex*/) {}
    /// The letter has the model's size and place: show the layout mark.
    virtual void OnLetterAligned(Vec2 /*centerOffset*/, float /*relativeSize*/) {}
    /// In a battle, a clean radical or a well placed letter has earned an energy ball.
    virtual void OnKakuGroupEarned(const KakuGroup& /*group*/) {}
};

/// Guides the writer. The "current" segment is the one under the letter checker's cursor at the time of the call.
/// An invisible drawer asks for no balloons (marked below), but does ask for traces, which are mirrored.
class HintListener {
public:
    virtual ~HintListener() = default;

    virtual void ShowCorrectHeadPosAndStroke() {}
    /// Trace the current kaku in red. Then, given `hanePos`, say there that a hook is needed (a balloon).
    virtual void ShowCorrectStroke(std::optional<Vec2> /*hanePos*/) {}
    virtual void ShowCorrectEndPos() {}
    /// The cursor has moved to another kaku.
    virtual void UpdateStrokeHint() {}
    virtual void HideHeadPosHint() {}
    /// The developer's auto mode: play the stroke order, then run the drawer's `OnLetterDrawnHandler`.
    virtual void ShowAllCorrectStrokes() {}

    /// Balloon: the pen came down on another stroke, and the right one starts here.
    virtual void ShowNextStrokeHint(Vec2 /*position*/) {}
    /// Balloon: open the stroke comment that ends at this kaku. Says whether there was one.
    virtual bool ShowKakuCommentIfAny(int /*kakuNo*/) { return false; }
    /// Balloon: burn the radical just finished and name it, higher up when a comment is in the way.
    virtual void ShowDrawnBushu(const LetterRadical& /*radical*/, bool /*isRaised*/) {}
};

struct KakuAnswer {
    int KakuNo = 0; ///< 1-based, counted over all letters of the question.
    bool IsKakuClean = false;
    bool IsLetterClean = false;
};

struct LetterResult {
    bool IsCorrect = false;
    std::optional<int> WeakScore; ///< Nothing when result recording is off.
};

/// The frame and the screen that the drawer writes for.
class WritingListener {
public:
    virtual ~WritingListener() = default;

    virtual bool IsDrawingEnabled() const { return true; }
    /// A pen-down was accepted.
    virtual void OnInputStarted() {}
    /// Only in a battle.
    virtual void OnKakuAnswered(const KakuAnswer& /*answer*/) {}

    // Only from a visible drawer.
    /// While a stroke is being drawn the buttons on the frame should not react.
    virtual void OnDrawingChanged(bool /*isDrawing*/) {}
    virtual void OnHintSuggested() {}
    /// Comes just before `OnLetterDrawnHandler`. To be recorded unless the blank shows a permanent hint.
    virtual void OnLetterResult(const LetterResult& /*result*/) {}
};

/// All of them must outlive the drawer.
struct PenListeners {
    InkListener& Ink;
    HintListener& Hints;
    BonusListener& Bonuses; ///< An invisible drawer reports scores but no marks.
    WritingListener& Writing;
    DrawingMirror* Mirror = nullptr;
};
