/// Small hand-made letters, and a drawer that writes down everything it tells.
#pragma once

#include "handwriting/pen/PathDrawer.h"
#include "tests/support/EngineTest.h"

/// One world unit is 200 model units.
constexpr float FRAME_WIDTH = 20;
constexpr float MODEL_UNITS = 200;

/// A straight segment 0.4 wide, given in world units from the letter's centre.
inline StrokePathEntry Line(const QString& name, Vec2 from, Vec2 to, int points = 21)
{
    StrokePathEntry entry{.Name = name};
    // The points include both ends, so they lie length / (points - 1) apart and there must be at
    // least two. A 12-unit line with the default 21 points has one every 0.6 units, or 120 model
    // units.
    for (int i = 0; i < points; ++i)
        entry.Template.Center.push_back(Lerp(from, to, static_cast<float>(i) / static_cast<float>(points - 1)) *
                                        MODEL_UNITS);
    const Vec2 along = (to - from).Normalized() * 0.2f;
    const Vec2 side = along.Perpendicular();
    // The corners go round the rectangle in order, so the outline does not cross itself. It
    // reaches 0.2 past both ends as well as 0.2 to either side.
    for (const Vec2 corner : {from - along + side, to + along + side, to + along - side, from - along - side})
        entry.Template.Contour.push_back(corner * MODEL_UNITS);
    return entry;
}

// Makes the entry carry on the kaku of the entry before it, so that one kaku can span several
// segments.
inline StrokePathEntry Joined(StrokePathEntry entry)
{
    entry.IsConnectedToPrev = true;
    return entry;
}

inline LetterModel Letter(std::vector<StrokePathEntry> entries)
{
    return {u"字"_s, Vec2{1, 1} * (FRAME_WIDTH / 2 * MODEL_UNITS), std::move(entries)};
}

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    // The tolerance is a radius around the expected point, not a limit per axis, and a NaN
    // coordinate fails the match.
    return Distance(arg, expected) <= tolerance;
}

// Plays all the listeners of one drawer at once. Ink, hints, answers and results go into the
// single list Events, so a test can compare their order across interfaces as one string. Scores,
// marks and mirror calls are kept apart, which leaves that string short.
class Desk : public InkListener,
             public HintListener,
             public BonusListener,
             public WritingListener,
             public DrawingMirror {
public:
    // Checker is declared before Drawer because Drawer is built on it. The members after Drawer do
    // not exist yet when it receives the listeners, so its constructor must not call back. The
    // handler captures this, which ties it to the address of this Desk.
    explicit Desk(const LetterModel& model, const PenSettings& settings = {}, PenRole role = {}, Vec2 center = {})
        : Checker(center, FRAME_WIDTH), Drawer(Checker, {*this, *this, *this, *this, this}, settings, role)
    {
        Checker.SetLetter(model);
        Drawer.OnLetterDrawnHandler = [this] { Events << u"done"_s; };
    }

    /// One stroke through these corners, which are relative to the letter's centre.
    void Write(std::initializer_list<Vec2> corners)
    {
        for (const Vec2 corner : corners)
            Drawer.HandlePointer(Checker.GetCenterPos() + corner, true);
        Drawer.HandlePointer({}, false);
    }
    /// The events since the last call.
    QString Take() { return std::exchange(Events, {}).join(u", "_s); }

    LetterPathChecker Checker;
    PathDrawer Drawer;
    QStringList Events;
    QStringList Mirrored;
    std::vector<InkPoint> MirroredPoints;
    std::vector<int> Scores;
    // Counts tracer and end marks together and is not reset by erasing, so it adds up over several
    // writings.
    int Marks = 0;
    // Segments added less segments taken back, which shows whether a refused stroke has left ink
    // behind.
    int ShownSegments = 0;
    bool IsEnabled = true;
    bool AreButtonsLocked = false;

private:
    void OnSegmentAdded(const DrawnSegment& /*segment*/) override { ++ShownSegments; }
    void OnLastSegmentRemoved() override { --ShownSegments; }
    void OnKakuAccepted(int kakuIndex) override { Events << u"kaku %1"_s.arg(kakuIndex); }
    void OnKakuGroupEarned(const KakuGroup& group) override { Events << u"ball of %1"_s.arg(group.size()); }

    void ShowCorrectHeadPosAndStroke() override { Events << u"head"_s; }
    void ShowCorrectStroke(std::optional<Vec2> hanePos) override
    {
        Events << (hanePos ? u"trace and hook"_s : u"trace"_s);
    }
    void ShowCorrectEndPos() override { Events << u"end"_s; }
    void ShowNextStrokeHint(Vec2 /*position*/) override { Events << u"next is here"_s; }
    void ShowDrawnBushu(const LetterRadical& radical, bool /*isRaised*/) override { Events << radical.Name; }

    void OnTracerMark(int /*segment*/, float /*relativePos*/) override { ++Marks; }
    void OnEndMark(int /*segment*/, EndType /*end*/) override { ++Marks; }
    void OnBonusScored(Vec2 /*position*/, int score) override { Scores.push_back(score); }

    bool IsDrawingEnabled() const override { return IsEnabled; }
    void OnDrawingChanged(bool isDrawing) override { AreButtonsLocked = isDrawing; }
    void OnHintSuggested() override { Events << u"suggest"_s; }
    void OnKakuAnswered(const KakuAnswer& answer) override
    {
        // The two flags print as 0 or 1 without a space: "answer 13 10" is kaku number 13, itself
        // clean, in a letter that is not.
        Events << u"answer %1 %2%3"_s.arg(answer.KakuNo).arg(answer.IsKakuClean).arg(answer.IsLetterClean);
    }
    void OnLetterResult(const LetterResult& result) override
    {
        // A result without a WeakScore prints as -1, to tell it from a score of 0.
        Events << (result.IsCorrect ? u"correct %1"_s : u"wrong %1"_s).arg(result.WeakScore.value_or(-1));
    }

    void AddRemoteDrawnPath(bool isConnectedToPrev) override
    {
        Mirrored << (isConnectedToPrev ? u"joined"_s : u"new"_s);
    }
    void AddRemotePoint(const InkPoint& point) override { MirroredPoints.push_back(point); }
    void AddRemoteHaneParticle() override {}
    void DuplicateLastRemoteDrawnPath() override { Mirrored << u"duplicate"_s; }
    void ResetRemoteLastDrawnPath() override { Mirrored << u"reset"_s; }
    void ClearAllRemoteDrawnPaths() override { Mirrored << u"clear"_s; }
    void AddRemoteKakuGroupEnergyBall(const KakuGroup& /*group*/) override { Mirrored << u"ball"_s; }
    void AddRemoteAlignedFrame(Vec2 /*centerOffset*/, float /*relativeSize*/) override { Mirrored << u"aligned"_s; }
    void ShowRemoteDrawnPathTracer(int /*segment*/, float /*relativePos*/) override {}
    void ShowRemoteLineSegment(int /*segment*/, EndType /*end*/) override {}
    void AddRemoteStrokeTraceParticle(float /*duration*/, float /*width*/, Vec2 /*position*/) override {}
    void SetRemoteStrokeTraceParticleSizeAndPosition(float /*size*/, Vec2 /*position*/) override {}
};
