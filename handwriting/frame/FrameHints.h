/// Answers the drawer's calls for guidance with dots and traces on the model, and with balloons over the frame.
#pragma once

#include "handwriting/frame/HintMessage.h"
#include "handwriting/pen/PenListeners.h"

#include <QPointer>

class InkDisplay;
class LetterFrame;
class ModelDisplay;

class FrameHints : public HintListener {
public:
    FrameHints(LetterFrame& frame, ModelDisplay& model, InkDisplay& ink);

    void ShowCorrectHeadPosAndStroke() override;
    void ShowCorrectStroke(std::optional<Vec2> hanePos) override;
    void ShowCorrectEndPos() override;
    void UpdateStrokeHint() override;
    void HideHeadPosHint() override;
    void ShowAllCorrectStrokes() override;
    void ShowNextStrokeHint(Vec2 position) override;
    bool ShowKakuCommentIfAny(int kakuNo) override;
    void ShowDrawnBushu(const LetterRadical& radical, bool isRaised) override;

private:
    /// Over the frame a balloon would hide the writing: it stands beside the paper instead, clear of the balloons that
    /// already stand there.
    /// Where there are `kakus`, its tail reaches toward the nearest of their ink.
    void keepOffFrame(HintMessage& balloon, const KakuGroup& kakus = {});
    void pointAt(Vec2 position, const QString& key);

    LetterFrame& frame;
    ModelDisplay& model;
    InkDisplay& ink;
    QPointer<HintMessage> pointer;
    /// The balloons shown beside the frame, while they last.
    QList<QPointer<HintMessage>> standing;
};
