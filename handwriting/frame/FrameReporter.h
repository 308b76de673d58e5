/// Passes what a frame's drawer finds on to those who keep score: the screen, the battle and the player's records.
#pragma once

#include "handwriting/frame/FrameLinks.h"
#include "handwriting/pen/PenListeners.h"

class InkDisplay;

class FrameReporter : public WritingListener, public BonusListener {
public:
    FrameReporter(const LetterFrame& frame, FrameHost& host, InkDisplay& ink);

    bool IsDrawingEnabled() const override;
    void OnInputStarted() override;
    void OnKakuAnswered(const KakuAnswer& answer) override;
    void OnDrawingChanged(bool isDrawing) override;
    void OnHintSuggested() override { host.ShowHintSuggestion(); }
    void OnLetterResult(const LetterResult& result) override;

    void OnTracerMark(int segment, float relativePos) override;
    void OnEndMark(int segment, EndType end) override;
    void OnBonusScored(Vec2 position, int score) override;

private:
    void shootEnergyBall(const KakuGroup& group, Vec2 start);

    const LetterFrame& frame;
    FrameHost& host;
    InkDisplay& ink;
};
