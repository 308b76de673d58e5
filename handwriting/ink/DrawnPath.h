/// The ink of one drawn segment, in a pen's look, with the sparks, tints and tracers that play on it.
#pragma once

#include "engine/draw/ParticleEmitter.h"
#include "handwriting/ink/InkMetrics.h"
#include "handwriting/ink/PenTexture.h"
#include "handwriting/judge/DrawnSegment.h"

class DrawnPath : public Graphic {
public:
    DrawnPath(Graphic* parent, std::shared_ptr<const PenTexture> pen, InkPlacement placement);

    /// Takes the segment's newest form.
    void Show(const DrawnSegment& grown);
    bool IsEmpty() const { return segment.GetNumPoints() == 0; }
    Vec2 GetStartPos() const { return placement.Apply(segment.GetStartPos()); }
    Vec2 GetEndPos() const { return placement.Apply(segment.GetEndPos()); }

    /// Thins away, and is then destroyed.
    void FadeOut();
    void FadeTo(float endOpacity, float seconds);

    /// Colour washes over the ink's own shape and goes again.
    void Tint(Rgba color, float seconds);
    void BurnEmphasize(Rgba color);
    void ShrinkToPointEmphasize(Vec2 target, Rgba color, Handler onFinished);

    /// Only the first call throws sparks.
    void AddHaneParticle();
    /// Until stopped, sparks follow the newest point.
    void StartHaraiParticle();
    void StopHaraiParticle();
    /// Two lights run from a place on the segment to its ends.
    void ShowTracers(float relativeStartPos, float durationRatio);

private:
    struct PlacedStamp {
        PenStamp Stamp;
        int Point = 0;
    };

    void Draw(Drawing& drawing) const override;
    /// Gives the line a brush's swelling, when the pen has one.
    void swell();
    /// The caps and width of the main line, which effects on it share.
    RibbonStyle inkShape() const;
    void drawLines(Drawing& drawing) const;
    void drawStamps(Drawing& drawing) const;
    void runTracer(float from, float to, float seconds);

    std::shared_ptr<const PenTexture> pen;
    InkPlacement placement;
    DrawnSegment segment;
    /// The segment's points as they are shown, and the smooth line through them.
    RibbonPath points;
    RibbonPath line;
    QString material;
    std::vector<PlacedStamp> stamps;
    float relativeWidth = 1;
    float relativeOpacity = 1;
    bool isHaneParticleShown = false;
    QPointer<ParticleEmitter> haraiParticle;
};
