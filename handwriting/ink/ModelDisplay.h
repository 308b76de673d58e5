/// Shows the model of a letter: its shape as a hint, its components in colours, where the next stroke starts and how it
/// runs, and the whole stroke order. The "current" segment is the one under the letter checker's cursor.
/// Without a letter every operation does nothing. Kaku numbers start at 1, segment indexes at 0.
#pragma once

#include "core/kanji/BushuManager.h"
#include "handwriting/ink/KakuComments.h"
#include "handwriting/ink/PathIndicator.h"
#include "handwriting/ink/PulsingDot.h"
#include "handwriting/ink/StrokeTracer.h"
#include "handwriting/judge/LetterPathChecker.h"

class ModelDisplay : public Graphic {
public:
    /// Traces are also sent to `mirror`, which may be null.
    ModelDisplay(Graphic* parent, const LetterPathChecker& letter, DrawingMirror* mirror = nullptr);

    /// To be called when the checker has a new letter: drops all that is shown and takes the player's stroke comments.
    void Reset();

    // Shapes.
    void ShowAllStrokeShape(bool isPermanent, bool showHeadPos, bool isImmediate);
    /// Every stroke at once, in its own shape, for a letter shown whole by itself rather than under a player's writing:
    /// as heavy as the kanji's type would be in its place, so that it reads as no lighter than the print beside it;
    /// by default in the hint's colour.
    void ShowAllStrokeShapeAsInk(Rgba color = PathIndicator::PaletteColor(PathIndicator::DEFAULT_COLOR_ID));
    void HideAllStrokeShape();
    /// Every stroke at once, each in its component's colour, as heavy as `ShowAllStrokeShapeAsInk` lays them.
    void ShowRadicalColoredStrokeShape(const QList<SubRadicalEntry>& components);
    void SetKakuColor(int kakuNo, Rgba color);
    void EmphasizeStrokeShape(int segment, int colorId);
    void DeEmphasizeStrokeShape(int segment);
    /// Under a lasting hint, brings the current kaku forward and marks its head.
    void UpdateStrokeHint();

    // The current segment.
    /// Nothing while its last trace is still to be seen.
    void ShowCorrectStroke(StrokeTracer::TraceColor color, Handler onTraced = {});
    void ShowCorrectHeadPosAndStroke();
    void ShowCorrectEndPos();
    void HideHeadPosHint();
    void SetStrokeTraceSpeed(float speed) { strokeTracerSpeed = speed; }
    void RemoveAllStrokeTracers();

    /// Writes the letter stroke by stroke, with its comments, and calls `onShown` a while after the last.
    void ShowAllCorrectStrokes(Handler onShown);
    /// Under a letter about to be written, its strokes as a quiet guide: each a pale shape as wide as ink, which goes
    /// once its stroke is written.
    void ShowGuide();

    KakuComments Comments;
    /// When set, this lays the ink of the stroke order, in place of the plain line.
    std::function<void(int segment, float share)> WriteInk;

private:
    /// A segment has at most one of each.
    struct Shown {
        QPointer<PathIndicator> Shape;
        QPointer<PathIndicator> Emphasis;
        QPointer<PathIndicator> Written;
        QPointer<PulsingDot> Head;
        QPointer<StrokeTracer> Tracer;
    };

    void Update(float seconds) override;
    void Draw(Drawing& drawing) const override;
    bool hasSegment(int segment) const { return segment >= 0 && segment < std::ssize(shown); }
    const StrokePathChecker& stroke(int segment) const { return letter.GetStrokes()[segment]; }
    /// The stroke width that gives the model the weight of the kanji's type at the square's size.
    float typeWeightWidth() const;
    /// A line of the model's segment in the default pen's brush.
    /// It is drawn with the one in the same `slot` of the segment that it carries on from, if that is shown.
    PathIndicator* brushed(int segment, QPointer<PathIndicator> Shown::*slot, ModelLine line, Rgba color,
                           float strokeWidth, int order);
    void showShape(int segment, bool isImmediate, int colorId, float strokeWidth);
    void showHeadPos(int segment, bool isPermanent, const Handler& onShrunk);
    void trace(int segment, StrokeTracer::TraceColor color, Handler onTraced);
    void writeFrom(int segment, const Handler& onShown);

    const LetterPathChecker& letter;
    DrawingMirror* mirror;
    std::vector<Shown> shown;
    bool isShowingPermanentHint = false;
    bool isGuiding = false;
    float strokeTracerSpeed = 1;
};
