/// The square in which one kanji is written. It puts together the letter's model, the drawer that judges the pen, and
/// the displays of ink and hints. A `Main` frame reads the pointer (or is written in by a computer); a sub frame shows
/// what it is sent through `GetMirrorReceiver`. To show a letter in a card or a list, see LetterDisplay.
#pragma once

#include "handwriting/frame/AnswerInputFrame.h"
#include "handwriting/ink/InkMetrics.h"
#include "handwriting/ink/StrokeTracer.h"
#include "handwriting/pen/PathDrawer.h"

struct PointerSample;

class LetterFrame : public AnswerInputFrame {
    Q_OBJECT
    QML_NAMED_ELEMENT(LetterFrameLogic)
    QML_UNCREATABLE("")

public:
    explicit LetterFrame(QObject* parent);
    ~LetterFrame() override;

    void Setup(const FrameSetup& frameSetup) override;

    /// The letter is built when the frame reaches its drawing position. False when it has no model: do not pose it.
    bool SetLetter(const QString& kanji);
    const QString& GetLetter() const { return letterToDraw; }
    /// Builds the letter from empty now, for a frame that was put in place by `SetDrawingMode`.
    void BuildLetter();
    /// 0 until the letter is built.
    int GetNumTotalKaku() const { return GetLetterPathChecker().GetNumTotalKakus(); }
    void SetCumulativeKakuNoOffset(int offset) { GetPathDrawer().SetCumulativeKakuNoOffset(offset); }

    void ShiftToPlateMode(float seconds, bool keepDrawnPaths, bool isStaying) override;
    void EnableAnswerInput() override;
    void DisableAnswerInput() override;

    /// A passing hint also traces the current stroke, and costs a miss.
    void ShowHint(bool isPermanent, bool showLetterShape, StrokeTracer::TraceColor color);
    void HideHint();
    void EraseDrawnLetter() { GetPathDrawer().ResetAllDrawnPaths(); }
    bool IsMasteredStarEarned() { return GetPathDrawer().HasPerfectlyAnswered(); }
    /// This side has won a kaku, counted from 0 over the whole question. Tell every frame of that side: the one that
    /// has the kaku flashes it.
    void OnKakuWon(int questionKakuIndex);

    // From `Setup` on.
    PathDrawer& GetPathDrawer();
    const LetterPathChecker& GetLetterPathChecker() const;
    /// Replays another frame's drawing here. Whatever no honest sender would send is dropped.
    DrawingMirror& GetMirrorReceiver();

    bool IsMouseInDraggableZone(Vec2 position, bool addMargin) const;
    /// On the hint, erase or bookmark button at the corners, or on a floating stranger.
    bool IsMouseCloseToAnyButton(Vec2 position);

    /// Set at the 3rd, 4th, 9th, 14th … press of a finger; the screen clears it.
    bool IsContinuousTouchDetected = false;

signals:
    /// For an avatar's eyes: where the pen is, from -1 to 1 across the frame, and that it has been lifted.
    void gazeMoved(Vec2 position);
    void gazeReleased();

protected:
    void Update(float seconds) override;
    void OnShiftToDrawingPosEnded() override;
    void OnFrameStowed() override;

private:
    struct Parts;

    InkPlacement inkPlacement();
    FrameWriter* writer() const;
    void handlePointer(const PointerSample& sample);
    void countPress();

    std::unique_ptr<Parts> parts;
    QString letterToDraw;
    /// Null once a writer that is a QObject has gone; this frame itself for any other.
    QPointer<QObject> writerLife;
    float elapsedTimeSinceLastInput = 0;
    int touchDetectionCount = 0;
    bool wasPointerDown = false;
    bool wasFingerDown = false;
    bool isGazing = false;
};
