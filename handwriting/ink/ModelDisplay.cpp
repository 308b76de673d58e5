/*
 * Shows the letter's model in several guises: hint shapes under the ink, emphasis, start dots,
 * tracers, and a replay that writes stroke after stroke. What it creates for a segment is mostly
 * held in that segment's entry of `shown`, by weak pointers that may have gone null or point to
 * something on its way out, hence the checks before use. Reset sizes that list, so it has to run
 * once the letter is set and before anything is shown. Two flags tie the calls together: a lasting
 * hint lets UpdateStrokeHint mark the current kaku, and guiding lets the replay clear the guide as
 * it goes.
 */
#include "handwriting/ink/ModelDisplay.h"

#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "engine/look/Theme.h"
#include "handwriting/ink/InkMetrics.h"
#include "handwriting/ink/JudgeOverlay.h"
#include "handwriting/ink/ModelBrush.h"
#include "handwriting/ink/PenTexture.h"

namespace {

constexpr float INK_WIDTH = 2;
constexpr float EMPHASIS_WIDTH = 3;
constexpr float SECONDS_AFTER_LAST_STROKE = 1.5f;
/// The weight of the kanji's type beside a letter shown whole by itself: the stem of its semi-bold face, as a share of
/// its size, set at this share of the square.
constexpr float TYPE_STEM_SHARE = 0.068f;
constexpr float TYPE_SIZE_SHARE = 0.82f;

// A QPointer turns null when its object is deleted, so a slot may be passed whether or not it was
// ever filled.
template <class T>
void destroy(const QPointer<T>& graphic)
{
    if (graphic)
        graphic->Destroy();
}

} // namespace

ModelDisplay::ModelDisplay(Graphic* parent, const LetterPathChecker& letter, DrawingMirror* mirror)
    : Graphic(parent), letter(letter), mirror(mirror)
{
}

void ModelDisplay::Reset()
{
    // Pending steps go first, as a replay waiting for its next stroke would otherwise carry on in
    // the new letter.
    CancelAllInvokes();
    // Goes through the children rather than `shown`, as some graphics, such as the dot of
    // ShowCorrectEndPos, have no slot there.
    for (Graphic* graphic : findChildren<Graphic*>(Qt::FindDirectChildrenOnly))
        graphic->Destroy();
    shown.assign(letter.GetNumTotalStrokes(), {});
    isShowingPermanentHint = false;
    isGuiding = false;
    Comments.Entries = SettingManager::Instance().GetKakuCommentEntriesToShow(letter.GetLetter());
}

void ModelDisplay::ShowAllStrokeShape(bool isPermanent, bool showHeadPos, bool isImmediate)
{
    // Has to be set before the loop, since showShape passes it on to each shape.
    isShowingPermanentHint = isPermanent;
    for (int segment = 0; hasSegment(segment); ++segment)
        showShape(segment, isImmediate, PathIndicator::DEFAULT_COLOR_ID, INK_WIDTH);
    if (showHeadPos)
        UpdateStrokeHint();
}

// Finds the width factor in two steps: first the one that makes the median gate as wide as the
// type's stem, then a correction for the area that the brush adds or takes away. In a frame 10
// wide the stem is 0.068 * 0.82 * 10 = 0.558; a median gate of 0.2 gives a factor of 2.79. If the
// brushed strokes then cover 1.25 times the area of the even ones, the result is 2.79 / 1.25 =
// 2.23.
float ModelDisplay::typeWeightWidth() const
{
    // The model's strokes, as the brush lays them, are as wide as the type's stems where most of their length is.
    std::vector<float> widths;
    for (int segment = 0; hasSegment(segment); ++segment) {
        for (const PathGate& gate : stroke(segment).GetGates()) {
            // Leaving out gates without width keeps the median, which is divided by below, above
            // zero.
            if (gate.PenWidth > 0)
                widths.push_back(gate.PenWidth);
        }
    }
    if (widths.empty())
        return INK_WIDTH;
    // The upper middle for an even count: of 4 widths, the third smallest. Only this element has
    // to be in its sorted place, so a full sort is not needed.
    const auto middle = widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2);
    std::ranges::nth_element(widths, middle);
    const float stem = TYPE_STEM_SHARE * TYPE_SIZE_SHARE * letter.GetFrameWidth();
    const float width = stem / (INK_PER_PEN_WIDTH / 2 * *middle);
    // The brush's pressed heads and stops lay more ink than a line of even width, and the thinning less: the letter is
    // as heavy as its type where it covers as much of its square as the even lines would.
    const PenTexture pen = PenTexture::Load(ToolManager::DEFAULT_PEN_TYPE_NAME);
    // Other pens get no correction for pressed heads and stops.
    if (!pen.IsBrush)
        return width;
    // Adds up the mean width times the length of each piece: widths of 0.4 and 0.6 at a distance
    // of 2 add 1.
    const auto area = [](const RibbonPath& path) {
        float sum = 0;
        for (std::size_t i = 1; i < path.size(); ++i)
            sum += Distance(path[i - 1].Position, path[i].Position) * (path[i - 1].Width + path[i].Width) / 2;
        return sum;
    };
    float even = 0;
    float brushed = 0;
    for (int segment = 0; hasSegment(segment); ++segment) {
        RibbonPath path = ModelLine::AsPlaced(stroke(segment)).Points;
        for (RibbonPoint& point : path)
            point.Width *= INK_PER_PEN_WIDTH / 2 * width;
        // The even area must be taken before the brush reshapes the same points in place.
        even += area(path);
        const ModelBrush shape = ModelBrush::Of(letter, segment);
        if (shape.IsDot)
            BrushShape::LayDot(path);
        else
            BrushShape::Lay(path, {pen.HeadPress, pen.Thinning, pen.TailPress}, shape.End, shape.HasHead);
        brushed += area(path);
    }
    // A letter whose strokes cover no area keeps the uncorrected width.
    return brushed > 0 ? width * even / brushed : width;
}

void ModelDisplay::ShowAllStrokeShapeAsInk(Rgba color)
{
    isShowingPermanentHint = true;
    const float width = typeWeightWidth();
    for (int segment = 0; hasSegment(segment); ++segment) {
        // Replaces a shape already there, where showShape would keep it in its old colour and
        // width.
        destroy(shown[segment].Shape);
        shown[segment].Shape =
            brushed(segment, &Shown::Shape, ModelLine::AsPlaced(stroke(segment)), color, width, InkOrder::HINT_BACK);
        shown[segment].Shape->ShowPath(true, true, 1);
    }
}

// Creates the indicator but leaves it to the caller to store it. `slot` names the member of Shown
// it is meant for, so that a shape joins only its own kind: a Written one continues the Written
// one before it, never the hint. The join looks back one segment, so the segments of a kaku must
// be made in ascending order and each stored before the next is made.
PathIndicator* ModelDisplay::brushed(int segment, QPointer<PathIndicator> Shown::*slot, ModelLine line, Rgba color,
                                     float strokeWidth, int order)
{
    // Whatever shows the model, for the player to trace or to watch, shows it as the default pen writes it: a kaku
    // that turns or ends in a hook as one line, as its ink is.
    auto* shape = new PathIndicator(this, std::move(line), color, strokeWidth, order);
    shape->LayAsBrush(ModelBrush::Of(letter, segment));
    if (hasSegment(segment - 1) && stroke(segment).IsConnectedToPrevStroke()) {
        if (const QPointer<PathIndicator>& previous = shown[segment - 1].*slot; IsAlive(previous))
            previous->ContinueWith(shape);
    }
    return shape;
}

void ModelDisplay::HideAllStrokeShape()
{
    isShowingPermanentHint = false;
    // Only the shapes are hidden; dots, tracers, emphasis and replayed strokes stay.
    for (const Shown& segment : shown) {
        if (IsAlive(segment.Shape))
            segment.Shape->HidePath();
    }
}

void ModelDisplay::ShowRadicalColoredStrokeShape(const QList<SubRadicalEntry>& components)
{
    isShowingPermanentHint = true;
    const float width = typeWeightWidth();
    for (const SubRadicalEntry& component : components) {
        // A segment that already has a living shape is passed over, so one named by two components
        // keeps the colour of the first.
        for (const int segment : letter.GetStrokeIndexes({component.KakuGroup.begin(), component.KakuGroup.end()}))
            showShape(segment, true, component.ColorId, width);
    }
}

void ModelDisplay::ShowGuide()
{
    // From here on the replay removes the guide's shape of each segment that it has written.
    isGuiding = true;
    for (int segment = 0; hasSegment(segment); ++segment) {
        destroy(shown[segment].Shape);
        shown[segment].Shape = brushed(segment, &Shown::Shape, ModelLine::AsPlaced(stroke(segment)),
                                       Rgba::From(Theme::hintOther), INK_WIDTH, InkOrder::HINT_BACK);
        shown[segment].Shape->ShowPath(true, true, 1);
    }
}

void ModelDisplay::showShape(int segment, bool isImmediate, int colorId, float strokeWidth)
{
    QPointer<PathIndicator>& shape = shown[segment].Shape;
    if (IsAlive(shape))
        return;
    shape = brushed(segment, &Shown::Shape, ModelLine::AsPlaced(stroke(segment)), PathIndicator::PaletteColor(colorId),
                    strokeWidth, InkOrder::HINT_BACK);
    shape->ShowPath(isShowingPermanentHint, isImmediate);
}

void ModelDisplay::SetKakuColor(int kakuNo, Rgba color)
{
    for (const int segment : letter.GetStrokeIndexes({kakuNo})) {
        if (IsAlive(shown[segment].Shape))
            shown[segment].Shape->SetColor(color);
    }
}

void ModelDisplay::EmphasizeStrokeShape(int segment, int colorId)
{
    if (!hasSegment(segment))
        return;
    // `shape` and `emphasis` here and above are references into `shown`, so assigning to them
    // fills the slot.
    QPointer<PathIndicator>& emphasis = shown[segment].Emphasis;
    destroy(emphasis);
    // Wider than the hint, 3 against 2, and one order below it, so it shows as a rim around the
    // hint's shape.
    emphasis = brushed(segment, &Shown::Emphasis, ModelLine::AsPlaced(stroke(segment)),
                       PathIndicator::PaletteColor(colorId), EMPHASIS_WIDTH, InkOrder::HINT_BACK - 1);
    emphasis->EmphasizePath();
}

void ModelDisplay::DeEmphasizeStrokeShape(int segment)
{
    if (hasSegment(segment) && IsAlive(shown[segment].Emphasis))
        shown[segment].Emphasis->DeEmphasizePath();
}

void ModelDisplay::UpdateStrokeHint()
{
    // Carried from a kaku's first segment over those connected to it, so that the whole kaku takes
    // one colour. It is true only while that first segment is the current one: with a kaku of
    // segments 2 and 3, both are highlighted when the current index is 2.
    bool isCurrentKaku = false;
    for (int segment = 0; hasSegment(segment); ++segment) {
        if (!stroke(segment).IsConnectedToPrevStroke()) {
            isCurrentKaku = isShowingPermanentHint && segment == letter.GetCurrentStrokeIndex();
            if (isCurrentKaku)
                showHeadPos(segment, true, {});
            else
                destroy(shown[segment].Head);
        }
        if (const QPointer<PathIndicator>& shape = shown[segment].Shape; IsAlive(shape)) {
            shape->SetColor(Rgba::From(isCurrentKaku ? Theme::hintCurrent : Theme::hintOther));
            shape->SetOrder(isCurrentKaku ? InkOrder::HINT_FRONT : InkOrder::HINT_BACK);
        }
    }
}

void ModelDisplay::ShowCorrectStroke(StrokeTracer::TraceColor color, Handler onTraced)
{
    trace(letter.GetCurrentStrokeIndex(), color, std::move(onTraced));
}

void ModelDisplay::trace(int segment, StrokeTracer::TraceColor color, Handler onTraced)
{
    // A request made while the segment's tracer lives is dropped together with its handler, so
    // `onTraced` does not run for it.
    if (!hasSegment(segment) || IsAlive(shown[segment].Tracer))
        return;
    shown[segment].Tracer = new StrokeTracer(this, mirror, letter.GetCenterPos());
    shown[segment].Tracer->TraceStrokes(stroke(segment), color, strokeTracerSpeed, std::move(onTraced));
}

void ModelDisplay::ShowCorrectHeadPosAndStroke()
{
    // The index is taken now and captured, so the trace follows the dot's stroke even if the
    // current one changes meanwhile. If the segment already has a living dot, neither a new dot
    // nor the trace starts.
    const int segment = letter.GetCurrentStrokeIndex();
    showHeadPos(segment, false, [this, segment] { trace(segment, StrokeTracer::TraceColor::RED, {}); });
}

void ModelDisplay::showHeadPos(int segment, bool isPermanent, const Handler& onShrunk)
{
    if (!hasSegment(segment) || IsAlive(shown[segment].Head))
        return;
    // A lasting hint stays where the model was placed, and so does its dot, which marks the start of the gold kaku
    // in the hint's own colour and under the ink: where that start lies on a stroke already written, the ink hides it.
    auto* dot = isPermanent ? new PulsingDot(this, stroke(segment).GetHeadPos(), Rgba::From(Theme::hintStart),
                                             InkOrder::START_MARK)
                            : new PulsingDot(this, stroke(segment).GetStartPos());
    if (isPermanent)
        dot->SwellAndShrink(0.3f, 0.6f, true, onShrunk);
    else
        dot->SwellAndShrink(0.6f, 0.3f, false, onShrunk);
    shown[segment].Head = dot;
}

void ModelDisplay::ShowCorrectEndPos()
{
    // No slot holds this dot, so HideHeadPosHint does not reach it.
    if (letter.HasLetter())
        (new PulsingDot(this, letter.GetCurrentStrokePathChecker().GetEndPos()))->SwellAndShrink(0.8f, 0.2f, false);
}

void ModelDisplay::HideHeadPosHint()
{
    for (const Shown& segment : shown)
        destroy(segment.Head);
}

void ModelDisplay::RemoveAllStrokeTracers()
{
    for (const Shown& segment : shown)
        destroy(segment.Tracer);
}

void ModelDisplay::ShowAllCorrectStrokes(Handler onShown)
{
    // A step still waiting from an earlier replay would otherwise write on beside the new one.
    CancelInvoke(u"write"_s);
    for (const Shown& segment : shown)
        destroy(segment.Written);
    writeFrom(0, onShown);
}

// Writes one segment and passes itself on as the handler for the next, until the index runs past
// the last. The end is then reported after 1.5 seconds, or without that wait for a letter with no
// segments.
void ModelDisplay::writeFrom(int segment, const Handler& onShown)
{
    if (!hasSegment(segment)) {
        Invoke(u"write"_s, segment > 0 ? SECONDS_AFTER_LAST_STROKE : 0, onShown);
        return;
    }
    const StrokePathChecker& model = stroke(segment);
    // With WriteInk set, this stroke is drawn fully faded and serves as the clock: its progress
    // goes to WriteInk, which gets the segment and the share written so far.
    shown[segment].Written = brushed(segment, &Shown::Written, ModelLine::AsExpected(model, model.RelocationOffset),
                                     Rgba::From(Theme::ink).Faded(WriteInk ? 0 : 1), INK_WIDTH, InkOrder::INK);
    const Handler writeNext = [this, segment, onShown] { writeFrom(segment + 1, onShown); };
    const Handler onTraced = [this, segment, writeNext] {
        // The guide is for strokes still to come; under one written it would show around a narrower ink.
        if (isGuiding)
            destroy(shown[segment].Shape);
        // KakuIndex counts from 0, the comments from 1.
        const int kakuNo = stroke(segment).KakuIndex + 1;
        const bool endsKaku = !stroke(segment).IsConnectedToNextStroke();
        if (endsKaku)
            Comments.ShowIfAny(kakuNo, letter);
        // Only a finished kaku with another to follow gets a pause. A connected segment goes on at
        // once, so that the kaku is written in one movement, and after the last one writeFrom sets
        // its own wait.
        if (endsKaku && hasSegment(segment + 1))
            Invoke(u"write"_s, Comments.GetPauseAfter(kakuNo), writeNext);
        else
            writeNext();
    };
    shown[segment].Written->TracePath(Comments.GetWritingSpeed(), onTraced,
                                      [this, segment](float share) { RunHandler(WriteInk, segment, share); });
}

void ModelDisplay::Update(float /*seconds*/)
{
    // The overlay reads the judge's state afresh at each drawing, so it needs a redraw on every
    // update to keep up with it.
    if (ParamTable::Instance().IsDebugDrawEnabled)
        emit redrawWanted();
}

void ModelDisplay::Draw(Drawing& drawing) const
{
    if (ParamTable::Instance().IsDebugDrawEnabled)
        DrawJudgeOverlay(letter, drawing);
}
