/*
 * Yields one pen position for each tick. `BeginKaku` picks one source for the whole kaku,
 * `Advance` moves along the current segment until its end is reported, and `ContinueKaku` turns to
 * the next. The letter's cursor is only read here, so the owner must move it before
 * `ContinueKaku`: the model line follows the cursor, while the recordings follow the local index,
 * and the two have to stay in step.
 */
#include "play/opponent/writing/BdPenPath.h"

#include "handwriting/pen/StrokeLogManager.h"
#include "play/opponent/Percent.h"

namespace {

/// Model units a second, at speed 1.
constexpr float BASE_VELOCITY = 6000;
constexpr float HANE_VELOCITY_RATIO = 1.8f;
constexpr float MAX_VELOCITY_RATIO = 3;
/// As a share of the segment, so that even a flick has a few points.
constexpr float MAX_STEP = 0.2f;
constexpr float MIN_STROKE_TIME = 0.02f;
constexpr float END_OF_STROKE = 0.999f;

/// Such strokes share a category but no shape, so one cannot stand in for another.
bool isMiscellaneous(const StrokeLogEntry& recording)
{
    return recording.StrokeName.contains(u"sonota");
}

} // namespace

BdPenPath::BdPenPath(const LetterPathChecker& letter, const BdPace& pace, float baseScale)
    : letter(letter), pace(pace), errors(letter, baseScale)
{
}

void BdPenPath::BeginKaku(bool prefersModel)
{
    recordings = findRecordings();
    // One miscellaneous segment is enough to put the whole kaku on the model line, since the
    // source is not changed between segments.
    if (recordings.empty())
        source = Source::Synthetic;
    else
        source = prefersModel || std::ranges::any_of(recordings, isMiscellaneous) ? Source::Hybrid : Source::Replay;
    beginStroke(0);
}

void BdPenPath::ContinueKaku()
{
    beginStroke(localStrokeIndexInKaku + 1);
}

void BdPenPath::OnMissed()
{
    errors.ForgetKaku();
    // The elapsed time and the end flag stay until the next `BeginKaku`, so `BdWriter::draw` can
    // still tell after a miss whether the segment was over.
    localStrokeIndexInKaku = 0;
}

void BdPenPath::beginStroke(int indexInKaku)
{
    localStrokeIndexInKaku = indexInKaku;
    relativePosInStroke = strokeDrawElapsedTime = 0;
    hasReachedEnd = false;
}

std::vector<StrokeLogEntry> BdPenPath::findRecordings() const
{
    std::vector<StrokeLogEntry> found;
    // Ends at the first segment that is not joined to a next one, so `Next` is followed only along
    // a joined kaku. One missing recording discards those already found, because a kaku is never
    // half replayed.
    for (const StrokePathChecker* stroke = &letter.GetCurrentStrokePathChecker();; stroke = stroke->Next) {
        const float seconds = std::max(MIN_STROKE_TIME, drawSecondsFor(*stroke, BdPace::INPUT_INTERVAL));
        std::optional<StrokeLogEntry> recording = StrokeLogManager::Instance().GetStrokeLog(*stroke, seconds);
        if (!recording)
            return {};
        found.push_back(std::move(*recording));
        if (!stroke->IsConnectedToNextStroke())
            return found;
    }
}

float BdPenPath::drawSecondsFor(const StrokeShape& stroke, float tick) const
{
    // A segment of 3000 units takes about 3000 / 6000 = 0.5 s at speed 1, and a hane of that
    // length about 0.28 s.
    const float velocity = BASE_VELOCITY * (stroke.IsStrokeHane ? HANE_VELOCITY_RATIO : 1) * DrawPercent(85, 116);
    return stroke.GetHeadToTailDistAlongPath() / (velocity * pace.GetSpeed(tick));
}

Vec2 BdPenPath::Advance(float tick)
{
    const float r = relativePosInStroke;
    Vec2 position;
    if (source == Source::Synthetic) {
        // The haste is 1 at the head, 1.25 halfway and 3 at the tail. With a duration of 0.5 s the
        // first step is 0.015 / 0.5 = 0.03 of the segment. The duration is drawn anew each tick,
        // which makes the pace slightly uneven.
        const float haste = std::min(2 * r * r * r + 1, MAX_VELOCITY_RATIO);
        const float step = BdPace::INPUT_INTERVAL / drawSecondsFor(letter.GetCurrentStrokePathChecker(), tick) * haste;
        position = followModel(r + std::min(MAX_STEP, step));
    } else if (const StrokeLogEntry& recording = recordings[localStrokeIndexInKaku]; source == Source::Hybrid) {
        // The clock decides the end here: once the recorded time is up the position is forced to
        // 1, so the segment ends even if the recording's last share falls short.
        const bool isOver = strokeDrawElapsedTime >= recording.GetStrokeDrawTime();
        position = followModel(isOver ? 1 : recording.GetRelativePos(strokeDrawElapsedTime, letter.GetLetterScale()));
    } else {
        position = replay(recording);
    }
    // Counted after the position is found, so a segment's first point is taken at time 0.
    strokeDrawElapsedTime += tick;
    return position;
}

Vec2 BdPenPath::followModel(float newRelativePos)
{
    // Anything past 0.999 snaps to exactly 1, so the pen lands on the tail and rounding cannot
    // keep the segment open.
    hasReachedEnd = newRelativePos > END_OF_STROKE;
    relativePosInStroke = hasReachedEnd ? 1 : newRelativePos;
    return errors.Distort(relativePosInStroke, pace.GetPositionAccuracy());
}

Vec2 BdPenPath::replay(const StrokeLogEntry& recording)
{
    const Vec2 scale = letter.GetLetterScale();
    // A later segment is moved so that its recorded head lies where the last one ended, or the pen
    // would jump at the corner. With a tail at (300, 200) and a recorded head at (10, 0), the
    // origin is (290, 200).
    const Vec2 origin =
        localStrokeIndexInKaku > 0 ? lastStrokeTailPos - recording.GetHeadPos(scale) : letter.GetCurrentStrokeHeadPos();
    const StrokeLogSample sample = recording.GetInterpolatedPos(strokeDrawElapsedTime, scale);
    hasReachedEnd = sample.HasReachedEnd;
    if (hasReachedEnd)
        lastStrokeTailPos = origin + sample.Position;
    return origin + sample.Position;
}
