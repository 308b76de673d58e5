/// The frame in which one blank is answered. It has two places, small on its blank (plate mode) and large where the
/// layouter puts it (drawing mode), moves between them, and tells its owner when it has arrived.
/// Its view covers the stage: show it with `Stage::Show`, or in a `Views` as large as the stage.
#pragma once

#include "engine/draw/DrawSurface.h"
#include "handwriting/frame/FrameLinks.h"
#include "handwriting/frame/LetterFrameLayouter.h"

#include <QUrl>

class DrawingMirror;
class GuideLines;

enum class FrameState { STOWED, STOWING, DEPLOYED, DEPLOYING };

/// All pointers but the layouter may be null.
struct FrameSetup {
    /// Read once, during the set-up.
    const LetterFrameLayouter* Layouter = nullptr;
    FrameHost* Host = nullptr;
    DrawerType Drawer = DrawerType::Main;
    /// A pen's name; an unknown one gives the default pen.
    QString Pen;
    FramePlate* Plate = nullptr;
    int BlankIndex = 0;
    bool IsOnlineBattle = false;
    /// A hidden frame, in which the computer writes and which is seen only through its mirror.
    bool IsInvisibleSender = false;
    /// Writes in a `Main` frame; only chooses the paper of a `Stranger` frame.
    FrameWriter* Writer = nullptr;
    /// Gets a copy of all that is drawn. It must outlive the frame.
    DrawingMirror* Mirror = nullptr;
};

class AnswerInputFrame : public SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnswerInputFrameLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(DrawSurface* Surface READ Surface CONSTANT)
    Q_PROPERTY(QUrl Paper MEMBER paperPicture NOTIFY changed)
    Q_PROPERTY(QUrl CornerTag MEMBER cornerTagPicture NOTIFY changed)
    /// The side of the writing square in drawing mode, in panel units.
    Q_PROPERTY(float Side READ StageSide NOTIFY changed)
    Q_PROPERTY(bool IsShown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool IsHandedToBlank READ IsHandedToBlank NOTIFY changed)
    /// Whether the blank shows the ink: once the frame is stowed, or already while it holds a finished letter in view.
    Q_PROPERTY(bool IsInkOnBlank READ IsInkOnBlank NOTIFY changed)
    Q_PROPERTY(QPointF Center READ StageCenter NOTIFY moved)
    Q_PROPERTY(float Scale READ GetFrameScale NOTIFY moved)
    Q_PROPERTY(float BackgroundOpacity READ GetBackgroundOpacity NOTIFY moved)

public:
    explicit AnswerInputFrame(QObject* parent);

    /// Once, before anything else. The frame starts in plate mode.
    virtual void Setup(const FrameSetup& frameSetup);

    // Jumps.
    void SetPlateMode();
    void SetDrawingMode();
    // Animations.
    virtual void ShiftToDrawingMode(float seconds);
    /// With `isStaying` the frame shrinks where it is.
    virtual void ShiftToPlateMode(float seconds, bool keepDrawnPaths, bool isStaying);
    void UpdatePlateModePosition(Vec2 relativePosition);
    /// For a blank that shows the stowed ink itself, so that it moves and fades with the sentence:
    /// `DrawSurfaceView { of: frame.Surface; visible: frame.IsHandedToBlank }`. The frame's own view then steps back.
    void HandInkToBlankWhenStowed() { Set(handsInkToBlank, true); }
    /// While the finished letter stays in view before the frame goes, its blank shows that ink too, so that the
    /// sentence reads whole and the letter lands on itself. Until the frame is deployed again.
    void ShowInkOnBlankWhileHeld() { Set(showsInkWhileHeld, true); }

    virtual void EnableAnswerInput() { IsDrawingEnabled = true; }
    virtual void DisableAnswerInput() { IsDrawingEnabled = false; }

    FrameState GetFrameState() const { return frameState; }
    DrawerType GetDrawerType() const { return setup.Drawer; }
    bool IsSubFrame() const { return setup.Drawer != DrawerType::Main; }
    /// What a balloon by the frame keeps off besides the frame, in panel units.
    QList<QRectF> TakenAroundFrame() const { return setup.Host ? setup.Host->TakenAroundFrame() : QList<QRectF>(); }
    bool IsInvisibleSender() const { return setup.IsInvisibleSender; }
    /// Where the frame's centre is now, in world units.
    Vec2 GetPosition() const { return pose.Position; }
    float GetFrameScale() const { return pose.Scale; }
    float GetBackgroundOpacity() const { return pose.BackgroundOpacity; }
    /// What is drawn on the frame, in the world units of its drawing position. Any `DrawSurfaceView` can show a copy.
    DrawSurface* Surface() const { return surface; }

    bool IsDrawingEnabled = false;
    /// Only a stylus or a mouse writes: fingers are ignored.
    bool IsPenOnlyMode = false;
    /// A stylus has been put down on the frame.
    bool IsPenDetected = false;
    float MainFrameWidthPhys = 1;
    Vec2 DrawingModePositionPhys;
    Handler OnFrameShownHandler;
    Handler OnFrameStowedHandler;

signals:
    /// With the two handlers, for further listeners.
    void shown();
    void stowed();
    void moved();

protected:
    virtual void OnShiftToDrawingPosEnded();
    virtual void OnFrameStowed();

    /// Draws the dashes, unless the paper has lines of its own.
    void AddGuideLines();
    /// The sparks and the sound of landing on the blank.
    void PlayStowParticle();
    /// The screen, or one that ignores everything.
    FrameHost& Host() { return setup.Host ? *setup.Host : noHost; }

    FrameSetup setup;
    bool keepDrawnPaths = true;

private:
    struct Pose {
        Vec2 Position;
        float Scale = 0;
        float BackgroundOpacity = 0;
        float GuideOpacity = 0;
    };

    QString choosePaperType();
    Pose platePose() const;
    Pose drawingPose() const;
    void setPose(const Pose& newPose);
    void shiftTo(Pose (AnswerInputFrame::*target)() const, float seconds, Handler onArrived);
    float StageSide() const;
    QPointF StageCenter() const;
    bool IsShown() const { return !setup.IsInvisibleSender && !IsHandedToBlank(); }
    bool IsHandedToBlank() const { return handsInkToBlank && frameState == FrameState::STOWED; }
    bool IsInkOnBlank() const { return handsInkToBlank && (showsInkWhileHeld || frameState == FrameState::STOWED); }

    FrameHost noHost;
    DrawSurface* surface;
    GuideLines* guideLines = nullptr;
    QString paperType;
    QUrl paperPicture;
    QUrl cornerTagPicture;
    FrameState frameState = FrameState::STOWED;
    Pose pose;
    Vec2 plateModePositionPhys;
    float plateModeScale = 0;
    bool handsInkToBlank = false;
    bool showsInkWhileHeld = false;
};
