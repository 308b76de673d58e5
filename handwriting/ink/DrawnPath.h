/// The ink of one drawn segment, in a pen's look, with the sparks, tints and tracers that play on it.
#pragma once

#include "engine/draw/ParticleEmitter.h"
#include "handwriting/ink/InkMetrics.h"
#include "handwriting/ink/PenTexture.h"
#include "handwriting/judge/DrawnSegment.h"

class DrawnPath : public Graphic {
public:
    /// A pen's stamps come one every so many `stampStep`s along the segment, in its own units; with 0, at every point.
    /// `decoration` chooses textures and stamps, and must outlive the path.
    DrawnPath(Graphic* parent, std::shared_ptr<const PenTexture> pen, InkPlacement placement, float stampStep,
              RandomSource& decoration);

    /// Takes the segment's newest form.
    void Show(const DrawnSegment& grown);
    /// For a continuous pen: `next` carries on from this segment, which draws both as one line.
    void ContinueWith(DrawnPath* next);
    /// `next` goes its own way again, as when it is taken back.
    void StopContinuingWith(DrawnPath* next);
    /// All the ink of the letter, which this path's meets and crosses; it must outlive the path.
    void SetLetterInk(const std::vector<DrawnPath*>* ink) { letterInk = ink; }
    /// The model has a dot here, which a pen with a picture for dots shows as that.
    void SetIsDot(bool isDot) { this->isDot = isDot; }
    /// The model has a hook here: the flick at the end of the segment that it continues, drawn with it as one line.
    void SetIsHook(bool isHook) { this->isHook = isHook; }
    /// The model's next segment carries on from this one's end, where the line turns rather than stops.
    void SetIsCarriedOn(bool isCarriedOn) { this->isCarriedOn = isCarriedOn; }
    /// The segment that carries this one on is a hook, which the brush is pressed at the corner to flick out.
    void SetIsCarriedIntoHook(bool isCarriedIntoHook) { this->isCarriedIntoHook = isCarriedIntoHook; }
    bool IsEmpty() const { return segment.GetNumPoints() == 0; }
    Vec2 GetStartPos() const { return placement.Apply(segment.GetStartPos()); }
    Vec2 GetEndPos() const { return placement.Apply(segment.GetEndPos()); }

    /// Thins away, and is then destroyed.
    void FadeOut();
    void FadeTo(float endOpacity, float seconds);

    /// What a tint tells the player.
    enum class TintKind {
        Feedback, ///< A kaku is right, or won.
        Hint,     ///< A hint names the kaku.
        Praise,   ///< The kaku, or the letter, is written well.
    };
    /// The whole ink is the colour at once, holds it for `seconds` and goes back to its own in the theme's short fade.
    /// A stroke shows one tint at a time: each takes the place of the one before, but feedback never that of praise.
    void Tint(Rgba color, float seconds, TintKind kind = TintKind::Feedback);
    /// A tint of another colour gives way at once, as another stroke takes this one: the handover shows no moment of
    /// the two, nor the muddy mix between a bright tint and the dark ink.
    void EndTintUnlike(Rgba color);
    bool IsPraised() const { return isWashing() && washKind == TintKind::Praise; }
    void ShrinkToPointEmphasize(Vec2 target, Rgba color, Handler onFinished);

    /// Only the first call throws sparks, in the praise's colour of the frame (on another's, their side's).
    void AddHaneParticle(Rgba color);
    /// Until stopped, sparks of that colour follow the newest point.
    void StartHaraiParticle(Rgba color);
    void StopHaraiParticle();

private:
    struct PlacedStamp {
        PenStamp Stamp;
        int Point = 0;
    };
    /// One end of the line that a path draws, and the way out of the line there.
    struct LineEnd {
        Vec2 At;
        Vec2 Out;
        float Width = 0;
    };
    struct LineEnds {
        LineEnd Head;
        LineEnd Tail;
    };
    /// Where two lines' ends meet at a corner: the point where both stop, and the way of the cut along which they meet.
    struct Mitre {
        Vec2 Corner;
        Vec2 Cut;
    };

    void Draw(Drawing& drawing) const override;
    /// Gives the line a brush's swelling, when the pen has one.
    void swell();
    bool isShownAsDot() const { return isDot && !pen->DotSprite.isEmpty(); }
    /// The caps and width of the main line, which effects on it share.
    RibbonStyle inkShape() const;
    void drawLines(Drawing& drawing) const;
    void drawStamps(Drawing& drawing) const;
    void drawJoints(Drawing& drawing) const;
    void drawDot(Drawing& drawing) const;
    /// For a pen that strikes sparks, throws them from the newest point.
    void strikeSparks();
    /// The paths that carry this one's line on, one after another to its end, each of them with ink.
    std::vector<const DrawnPath*> carriers() const;
    /// The path that draws the line that this one is part of: the first of those that carry each other on.
    const DrawnPath* lineHead() const;
    /// The ends of the line that this path draws, carried on by its continuations; none where it draws no line.
    std::optional<LineEnds> lineEnds() const;
    /// For a pen that mitres its joins, where another line's end meets this end at a corner, the nearest such.
    std::optional<Mitre> mitreAt(const LineEnd& end) const;
    /// For such a pen, where this end stops on another line's side, as at a T, the place where it meets that line's
    /// near edge, flush along it, so that one road or track runs into the other rather than lying over it.
    std::optional<Mitre> abutmentAt(const LineEnd& end) const;
    /// Mixes the colour into the whole ink by the share that `strength` gives over `seconds`; it takes the place of
    /// any colour that was showing. The ink is one colour at any moment, never part washed and part not.
    void wash(Rgba color, float seconds, Easing easing, std::function<float(float)> strength);
    void stopWashing();
    bool isWashing() const { return washShare > 0; }
    /// The ink's own colour with the wash mixed in, at the ink's own opacity.
    Rgba washed(Rgba own) const
    {
        return isWashing() ? TintMix(own, Rgba{washColor.r, washColor.g, washColor.b, own.a}, washShare) : own;
    }

    std::shared_ptr<const PenTexture> pen;
    InkPlacement placement;
    DrawnSegment segment;
    /// The segment's points as they are shown, and the smooth line through them.
    RibbonPath points;
    RibbonPath line;
    /// The line with fewer points, for shadows and halos so faint that they need not follow it as closely.
    RibbonPath faintLine;
    QString material;
    std::vector<PlacedStamp> stamps;
    float stampStep;
    RandomSource& decoration;
    /// The stamp steps that the segment has passed.
    int stampSteps = 0;
    float relativeWidth = 1;
    float relativeOpacity = 1;
    Rgba washColor;
    TintKind washKind = TintKind::Feedback;
    float washShare = 0;
    float washSecondsLeft = 0;
    bool isHaneParticleShown = false;
    bool isDot = false;
    bool isHook = false;
    bool isCarriedOn = false;
    bool isCarriedIntoHook = false;
    const std::vector<DrawnPath*>* letterInk = nullptr;
    std::vector<QPointer<DrawnPath>> continuations;
    /// The segment that draws this one's line, if any.
    QPointer<DrawnPath> continued;
    QPointer<ParticleEmitter> haraiParticle;
    QPointer<ParticleEmitter> forgeSparks;
};
