#include "core/media/SpriteManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "engine/look/Theme.h"
#include "handwriting/frame/CorrectCircle.h"
#include "handwriting/frame/HintButtonSuggestionGuide.h"
#include "handwriting/frame/HintMessage.h"
#include "handwriting/frame/LetterDisplay.h"
#include "handwriting/frame/MirrorReceiver.h"
#include "tests/harness/BareFrames.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/Handwriting.h"

#include <functional>
#include <set>

using testing::Contains;
using testing::ElementsAre;

namespace {

/// A screen, its plate and its battle in one, which notes what the frames tell it.
struct Screen : FrameHost, FramePlate, FrameBattle {
    FrameBattle* GetFrameBattle() override { return this; }
    float GetButtonWidthRel() const override { return 0.12f; }
    bool IsPermanentHintMode() const override { return IsHintBlank; }
    void RecordResult(bool wasCorrect) override { Results.push_back(wasCorrect); }
    void ShootEnergyBallToOpponentsScoreGauge(int score, Vec2 /*start*/) override { TheirBalls.push_back(score); }

    BlankPlace GetBlankPosAndSizeRel(int /*blankIndex*/) const override { return {{-0.2f, 0.35f}, 0.1f}; }
    void AttachLetterFrame(DrawerType /*type*/, int /*blankIndex*/, AnswerInputFrame& /*frame*/) override {}

    void SetMyInputStartTime(int /*questionNo*/) override { ++PenDowns; }
    void SetBdOpponentInputStartTime(int /*questionNo*/) override {}
    void SetMyKakuAnsTime(int /*questionNo*/, int kakuNo, bool /*kaku*/, bool /*letter*/) override
    {
        Kakus.push_back(kakuNo);
    }
    void SetBdOpponentKakuAnsTime(int /*questionNo*/, int /*kakuNo*/, bool /*kaku*/, bool /*letter*/) override {}
    int GetKakuGroupScore(const KakuGroup& group) const override { return static_cast<int>(group.size()); }
    float GetSenderFrameWidthPhys() const override { return SenderWidth; }

    bool IsHintBlank = false;
    float SenderWidth = 0;
    int PenDowns = 0;
    std::vector<bool> Results;
    std::vector<int> Kakus;
    std::vector<int> TheirBalls;
};

/// The box around the drawn vertices that `counts` takes, given their layer and themselves; null when there are none.
template <typename Counts>
QRectF boundsWhere(const DrawSurface& surface, Counts counts)
{
    Drawing drawing(0.02f);
    surface.DrawWithChildren(drawing);
    QPolygonF corners;
    for (const auto& [layer, mesh] : drawing.Meshes()) {
        for (const Mesh::Vertex& vertex : mesh.Vertices) {
            EXPECT_TRUE(vertex.Position.IsFinite());
            if (counts(layer, vertex))
                corners.append({vertex.Position.x, vertex.Position.y});
        }
    }
    return corners.boundingRect();
}

/// The box around all that is drawn at the orders from `lowest` to `highest`; null when there is nothing.
QRectF drawnBounds(const DrawSurface& surface, int lowest, int highest)
{
    return boundsWhere(surface, [&](const auto& layer, const Mesh::Vertex&) {
        return layer.first >= lowest && layer.first <= highest;
    });
}

QRectF inkBounds(const DrawSurface& surface)
{
    return drawnBounds(surface, InkOrder::INK, InkOrder::INK);
}

/// The distinct colours of the visible vertices drawn at `order`, as red, green, blue and alpha bytes.
std::set<std::array<std::uint8_t, 4>> inkColours(const DrawSurface& surface, int order = InkOrder::INK)
{
    Drawing drawing(0.02f);
    surface.DrawWithChildren(drawing);
    std::set<std::array<std::uint8_t, 4>> colours;
    for (const auto& [layer, mesh] : drawing.Meshes()) {
        for (const Mesh::Vertex& vertex : mesh.Vertices) {
            // The smoothing fringe at the outline is clear.
            if (layer.first == order && vertex.Color[3] > 0)
                colours.insert(vertex.Color);
        }
    }
    return colours;
}

std::array<std::uint8_t, 4> bytesOf(const QColor& color)
{
    return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
            static_cast<std::uint8_t>(color.blue()), 255};
}

Rgba rgbaOf(const std::array<std::uint8_t, 4>& bytes)
{
    return Rgba::FromBytes(bytes[0], bytes[1], bytes[2]);
}

/// How far the ink drawn at `order` has gone from `from` toward the tint `to`, when all of it is one colour and that
/// colour one on the tint's way and nothing else; none otherwise.
std::optional<float> oneMixOf(const DrawSurface& surface, const QColor& from, const QColor& to,
                              int order = InkOrder::INK)
{
    constexpr int STEPS = 1000;
    const std::set<std::array<std::uint8_t, 4>> colours = inkColours(surface, order);
    if (colours.size() != 1)
        return std::nullopt;
    const Rgba shown = rgbaOf(*colours.begin());
    for (int step = 0; step <= STEPS; ++step) {
        const float share = static_cast<float>(step) / STEPS;
        const Rgba mixed = TintMix(Rgba::From(from), Rgba::From(to), share);
        // The bytes are rounded down from the mix.
        if (std::abs(mixed.r - shown.r) < 1.5f / 255 && std::abs(mixed.g - shown.g) < 1.5f / 255 &&
            std::abs(mixed.b - shown.b) < 1.5f / 255)
            return share;
    }
    return std::nullopt;
}

/// Whether ink on its way to a tint reads as a deeper shade of it: of the tint's hue within a few degrees, and about as
/// colourful for its lightness. Ink mixed with green as paint is, in equal parts of each channel, is a grey green, and
/// with gold an olive brown, whose hue leans from gold's toward yellow-green: mud.
bool isShadeOf(const DrawSurface& surface, const QColor& tint)
{
    const Oklab want = Oklab::From(Rgba::From(tint));
    const std::set<std::array<std::uint8_t, 4>> colours = inkColours(surface);
    return colours.size() == 1 && [&](const Oklab& shown) {
        return std::abs(shown.Hue() - want.Hue()) < 5 && shown.Chroma() / shown.L > 0.7f * want.Chroma() / want.L;
    }(Oklab::From(rgbaOf(*colours.begin())));
}

/// How long a tint sampled every `step` seconds showed whole, and how long the ink showed a mix of it and its own
/// colour.
struct TintTimes {
    float Whole = 0;
    float Mixed = 0;
};

TintTimes tintTimesOf(const std::vector<float>& shares, float step)
{
    TintTimes times;
    for (const float share : shares) {
        if (share > 0.98f)
            times.Whole += step;
        else if (share > 0.02f)
            times.Mixed += step;
    }
    return times;
}

bool showsShape(const DrawSurface& surface)
{
    return !drawnBounds(surface, InkOrder::HINT_BACK, InkOrder::HINT_FRONT).isNull();
}

/// Whether a point lies on the ink as drawn, or on what another of its layers draws, triangle by triangle, finer than
/// any picture's pixels.
std::function<bool(QPointF)> inkShapeOf(DrawSurface& surface, int order = InkOrder::INK)
{
    Drawing drawing(0.001f);
    surface.DrawWithChildren(drawing);
    std::vector<QPolygonF> triangles;
    for (const auto& [layer, mesh] : drawing.Meshes()) {
        for (std::size_t i = 0; layer.first == order && i < mesh.Indices.size(); i += 3) {
            QPolygonF triangle;
            for (const Mesh::Index index : std::span(mesh.Indices).subspan(i, 3))
                triangle.append({mesh.Vertices[index].Position.x, mesh.Vertices[index].Position.y});
            triangles.push_back(triangle);
        }
    }
    return [triangles = std::move(triangles)](QPointF point) {
        return std::ranges::any_of(triangles, [&](const QPolygonF& t) { return t.containsPoint(point, {}); });
    };
}

/// How far along the line from one point to another the ink lies, as a share of it, sampled at as many points.
double inkAlong(const std::function<bool(QPointF)>& isInk, QPointF from, QPointF to, int samples)
{
    int covered = 0;
    for (int i = 0; i < samples; ++i)
        covered += isInk(from + (to - from) * (i + 0.5) / samples);
    return static_cast<double>(covered) / samples;
}

class Frames : public GameTest {
protected:
    void SetUp() override
    {
        Boot();
        frames.emplace(FrameLayoutType::BATTLE);
    }
    void TearDown() override
    {
        frames.reset();
        GameTest::TearDown();
    }

    Screen screen;
    std::optional<BareFrames> frames;
};

} // namespace

TEST_F(Frames, LayouterFitsTheFramesToTheFreeArea)
{
    LetterFrameLayouter layouter;
    // Under the plate, room for a balloon above the hint button, which the frame's width puts on its corner, 0.09 of
    // the width above the frame: 110 of 1920 units and that. The frame gives up a little of its width for it.
    layouter.Setup(FrameLayoutType::SINGLE, 0.3f);
    const float width = layouter.GetFrameWidthRel(false);
    EXPECT_NEAR(width, 0.8133, 1e-4);
    EXPECT_NEAR(layouter.GetCornerPosRel(false, FrameCorner::TopLeft).y, 0.2 - (110 + 0.09 * 0.85 * 1080) / 1920, 1e-4);

    layouter.Setup(FrameLayoutType::BATTLE, 0.3f);
    EXPECT_NEAR(layouter.GetMainFrameWidth(), BATTLE_FRAME_WIDTH, 0.01);
    const Vec2 corner = layouter.GetCornerPosRel(false, FrameCorner::BottomRight);
    const Vec2 subCorner = layouter.GetCornerPosRel(true, FrameCorner::TopLeft);
    EXPECT_NEAR(corner.x - subCorner.x, 0.75 * 0.43 * layouter.GetFrameWidthRel(false), 1e-4);
    EXPECT_NEAR(corner.y - subCorner.y, 0.1 * layouter.GetFrameHeightRel(false), 1e-4);

    layouter.Setup(FrameLayoutType::SINGLE, FrameMargin{0.1f, 0.1f, 0.2f, 0.1f});
    EXPECT_NEAR(layouter.GetCenterOffsetRel(false).x, 0.05, 1e-4);
    EXPECT_NEAR(layouter.GetCornerPosRel(false, FrameCorner::TopLeft).y, 0.4, 1e-4);
}

class TabletFrames : public GameTest {
protected:
    TabletFrames() { Options.Engine.ScreenPixels = {960, 1280}; }
};

TEST_F(TabletFrames, KeepTwoThirdsOfTheWidthWithTheOtherFrameBesideAndClearOfTheRowBelow)
{
    Boot();
    SettingManager::Instance().SetValue(u"LAYOUT_MODE"_s, u"LAYOUT_TABLET"_s);
    LetterFrameLayouter layouter;
    const auto box = [&](bool isSubFrame) {
        return QRectF(QPointF(layouter.GetCornerPosRel(isSubFrame, FrameCorner::TopLeft).x,
                              -layouter.GetCornerPosRel(isSubFrame, FrameCorner::TopLeft).y),
                      QPointF(layouter.GetCornerPosRel(isSubFrame, FrameCorner::BottomRight).x,
                              -layouter.GetCornerPosRel(isSubFrame, FrameCorner::BottomRight).y));
    };
    const QRectF screen(-0.5, -0.5, 1, 1);
    // A one-line sentence, and a tall one in two lines with readings as in the introduction. Under the short one the
    // meaning of a tapped word stands clear of the plate, 12 and 67 of 1440 units, and the frame's paper reaches 15
    // beyond it.
    struct Case {
        FrameLayoutType Type;
        float PlateBottom;
        float Gap;
    };
    for (const auto& [type, PLATE_BOTTOM, GAP] : {Case{FrameLayoutType::BATTLE, 0.345f, 0.034f},
                                                  {FrameLayoutType::SINGLE_WITH_STRANGER, 0.345f, 0.07f},
                                                  {FrameLayoutType::SINGLE_WITH_STRANGER, 0.4f, 0}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " under " << PLATE_BOTTOM);
        layouter.Setup(type, PLATE_BOTTOM);
        const QRectF mine = box(false);
        const QRectF theirs = box(true);
        EXPECT_GE(mine.width(), 2.0 / 3);
        EXPECT_GE(mine.top(), PLATE_BOTTOM - 0.5 + GAP - 1e-4) << "below the sentence and the meaning under it";
        EXPECT_TRUE(mine.bottom() <= 0.5 - ParamTable::BannerBarHeightLow || mine.left() >= -0.3 - 1e-4)
            << "above my avatar or beside it";
        EXPECT_FALSE(mine.intersects(theirs));
        // Their papers keep air between them, and a stranger's frame, however short the row under mine, stays large
        // enough to tap.
        const auto paper = [](const QRectF& square, double air) {
            return square.adjusted(-square.width() / 48 - air, -square.height() / 48 - air, square.width() / 48 + air,
                                   square.height() / 48 + air);
        };
        EXPECT_FALSE(paper(mine, 0.004).intersects(paper(theirs, 0)));
        EXPECT_GE(theirs.width() * Camera::PANEL_WIDTH, Theme::touchSize - 1e-3);
        if (type == FrameLayoutType::BATTLE) {
            // The papers, which reach a 48th of their side beyond the squares, stand the theme's gap apart.
            const double apart = (theirs.left() - theirs.width() / 48) - (mine.right() + mine.width() / 48);
            EXPECT_GE(apart, double(Theme::gap) / Camera::PANEL_WIDTH - 1e-4);
        }
        EXPECT_TRUE(screen.contains(mine));
        EXPECT_TRUE(screen.contains(theirs));
    }
}

TEST_F(Frames, ALetterIsWrittenRecordedAndStowedOnItsBlank)
{
    LetterFrame& frame = frames->Deploy(u"水"_s, {.Host = &screen, .Plate = &screen});
    int finished = 0;
    frame.GetPathDrawer().OnLetterDrawnHandler = [&] { ++finished; };
    const Vec2 head = NextStroke(frame).front();
    WriteStroke(frame, {head, head + Vec2{0, -0.1f}});
    // The hint waits for the trace of the whole stroke, its hook included.
    EXPECT_TRUE(RunUntil([&] { return Sees(u"hook"_s); }, 3));
    EXPECT_TRUE(inkBounds(*frame.Surface()).isNull());

    WriteLetter();
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(screen.Results, ElementsAre(true));
    EXPECT_EQ(SettingManager::Instance().GetKanjiWeakScore(u"水"_s, false), 1);
    EXPECT_EQ(PlayedSounds.count(u"Sounds/CorrectShort.wav"_s), 4);

    frame.ShiftToPlateMode(0.42f, true, false);
    frame.UpdatePlateModePosition({0.25f, 0.25f});
    ASSERT_TRUE(RunUntil([&] { return frame.GetFrameState() == FrameState::STOWED; }, 0.5f));
    EXPECT_EQ(CenterOf(u"writingSquare"_s).toPoint(), QPoint(810, 480));
    EXPECT_NEAR(Find(u"writingSquare"_s).width() * frame.GetFrameScale(), 108, 0.1);
    EXPECT_FALSE(inkBounds(*frame.Surface()).isNull());
    EXPECT_TRUE(PlayedSounds.contains(u"Sounds/Attach.wav"_s));
}

TEST_F(Frames, DeployingAgainStartsFromAnEmptyLetter)
{
    LetterFrame& frame = frames->Deploy(u"川"_s);
    WriteWrongStroke(frame);
    EXPECT_EQ(frame.GetPathDrawer().GetNumMisses(), 1);
    WriteNextKaku(frame);
    frame.ShowHint(false, true, StrokeTracer::TraceColor::BLUE);
    frame.ShiftToDrawingMode(0.1f);
    RunFor(1);
    EXPECT_EQ(frame.GetNumTotalKaku(), 3);
    EXPECT_TRUE(inkBounds(*frame.Surface()).isNull());

    EXPECT_FALSE(frame.SetLetter(u"あ"_s));
    frame.BuildLetter();
    frame.ShowHint(true, true, StrokeTracer::TraceColor::BLUE);
    WriteStroke(frame, {{0, 0}, {0.2f, 0}});
    EXPECT_FALSE(showsShape(*frame.Surface()));
}

TEST_F(Frames, APassingHintCostsAMissAndALastingOneTheRecord)
{
    LetterFrame& frame = frames->Deploy(u"十"_s, {.Host = &screen});
    frame.ShowHint(false, true, StrokeTracer::TraceColor::BLUE);
    RunFor(0.8f);
    EXPECT_TRUE(showsShape(*frame.Surface()));
    RunFor(1);
    EXPECT_FALSE(showsShape(*frame.Surface()));

    screen.IsHintBlank = true;
    frame.ShowHint(true, true, StrokeTracer::TraceColor::BLUE);
    RunFor(3);
    EXPECT_EQ(frame.GetPathDrawer().GetNumMisses(), 1);
    const auto currentKaku = [&] { return drawnBounds(*frame.Surface(), InkOrder::HINT_FRONT, InkOrder::HINT_FRONT); };
    EXPECT_GT(currentKaku().width(), 3 * currentKaku().height());
    // The guide is in the theme's gold: the kaku to write now full, the rest pale.
    const auto hues = [&](int order) {
        std::set<std::array<std::uint8_t, 3>> shown;
        for (const std::array<std::uint8_t, 4>& colour : inkColours(*frame.Surface(), order))
            shown.insert({colour[0], colour[1], colour[2]});
        return shown;
    };
    const auto hueOf = [](const QColor& color) {
        const std::array<std::uint8_t, 4> bytes = bytesOf(color);
        return std::array<std::uint8_t, 3>{bytes[0], bytes[1], bytes[2]};
    };
    EXPECT_THAT(hues(InkOrder::HINT_FRONT), ElementsAre(hueOf(Theme::gold)));
    EXPECT_THAT(hues(InkOrder::HINT_BACK), ElementsAre(hueOf(Theme::goldPale)));
    // The start of the gold kaku is marked in the hint's deep gold, under the ink; no vermilion mark is left over it.
    const auto startMark = [&] { return drawnBounds(*frame.Surface(), InkOrder::START_MARK, InkOrder::START_MARK); };
    EXPECT_THAT(hues(InkOrder::START_MARK), Contains(hueOf(Theme::hintStart)));
    EXPECT_TRUE(currentKaku().contains(startMark().center()));
    EXPECT_TRUE(hues(InkOrder::MARKS).empty());
    EXPECT_LT(InkOrder::START_MARK, InkOrder::INK - 3);
    WriteNextKaku(frame);
    EXPECT_GT(currentKaku().height(), 3 * currentKaku().width());
    EXPECT_TRUE(currentKaku().contains(startMark().center()));
    EXPECT_TRUE(hues(InkOrder::MARKS).empty());
    WriteNextKaku(frame);
    EXPECT_TRUE(screen.Results.empty());
}

TEST_F(Frames, TakesATapShorterThanAFrameButNoneOnAButton)
{
    LetterFrame& frame = frames->Deploy(u"一"_s, {.Host = &screen});
    const auto tap = [&](Vec2 position) {
        const QPointF onStage =
            Camera::Instance().WorldToStage(frame.GetPosition() + position * frame.MainFrameWidthPhys);
        Press(onStage);
        Release(onStage);
        Step();
    };
    for (const Vec2 elsewhere : {Vec2{-0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{0.5f, -0.5f}, Vec2{0, 0.62f}})
        tap(elsewhere);
    EXPECT_EQ(frame.GetPathDrawer().GetNumMisses(), 0);

    tap(NextStroke(frame).front());
    EXPECT_EQ(screen.PenDowns, 1);
    EXPECT_EQ(frame.GetPathDrawer().GetNumMisses(), 1);
}

TEST_F(Frames, AStrokeCutShortByADialogIsNoMiss)
{
    LetterFrame& frame = frames->Deploy(u"川"_s, {.Host = &screen});
    const QPointF head = Camera::Instance().WorldToStage(frame.GetLetterPathChecker().GetCurrentStartPos());
    Press(head);
    Step();
    ASSERT_TRUE(frame.GetPathDrawer().IsDrawing());

    frame.DisableAnswerInput();
    Release(head);
    RunFor(0.1f);
    frame.EnableAnswerInput();
    RunFor(0.1f);
    EXPECT_EQ(frame.GetPathDrawer().GetNumDrawnPaths(), 0);

    WriteLetter(frame);
    EXPECT_EQ(frame.GetPathDrawer().GetNumMisses(), 0);
    EXPECT_THAT(screen.Results, ElementsAre(true));
}

TEST_F(Frames, IdlingInABattleBringsAHintEvenWithThePointerOverTheFrame)
{
    LetterFrame& frame = frames->Deploy(u"二"_s, {.Host = &screen, .IsOnlineBattle = true});
    RunFor(5);
    WriteNextKaku(frame);
    RunFor(6.8f);
    EXPECT_EQ(frame.GetPathDrawer().GetNumMisses(), 0);
    RunFor(0.4f);
    EXPECT_EQ(frame.GetPathDrawer().GetNumMisses(), 1);
}

TEST_F(Frames, ARightKakuIsTintedOnItsOwnShapeAndAMissTracedInACleanLine)
{
    LetterFrame& frame = frames->Deploy(u"二"_s, {.Host = &screen});
    const DrawSurface& surface = *frame.Surface();
    WriteNextKaku(frame);
    const QRectF ink = inkBounds(surface);
    // The tint is on the ink itself, and no copy lies on it. At every moment the whole kaku is one colour, the
    // theme's green mixed with nothing but the ink, and a deep green rather than a grey one: it is green whole at once,
    // holds it and goes back into the ink in a blink, so that a still seldom catches a mix of the two.
    constexpr float STEP = 0.02f;
    std::vector<float> greens;
    for (int step = 0; step < 25; ++step) {
        RunFor(STEP);
        const std::optional<float> green = oneMixOf(surface, Theme::ink, Theme::green);
        ASSERT_TRUE(green) << "a still at " << step << " shows more than one colour, or another";
        EXPECT_TRUE(*green < 0.2f || isShadeOf(surface, Theme::green)) << "a still at " << step << " is muddy";
        greens.push_back(*green);
        EXPECT_TRUE(drawnBounds(surface, InkOrder::EMPHASIS, InkOrder::MARKS).isNull()) << "nothing floats on the ink";
    }
    EXPECT_GT(greens.front(), 0.98f) << "the green comes at once";
    EXPECT_TRUE(std::ranges::is_sorted(greens, std::greater{})) << "and goes without coming back";
    const TintTimes times = tintTimesOf(greens, STEP);
    EXPECT_GE(times.Whole, Theme::slowSeconds - STEP);
    EXPECT_LE(times.Mixed, 0.12f);
    EXPECT_LT(greens.back(), 0.02f);
    RunFor(0.1f);
    EXPECT_THAT(inkColours(surface), ElementsAre(bytesOf(Theme::ink)));

    // The model's next stroke is written for the player in a line as wide as ink, which then goes by itself.
    WriteWrongStroke(frame);
    RunFor(0.6f);
    const QRectF trace = drawnBounds(surface, InkOrder::MARKS, InkOrder::MARKS);
    ASSERT_FALSE(trace.isNull());
    EXPECT_NEAR(trace.height(), ink.height(), 0.3 * ink.height());
    RunFor(3);
    EXPECT_TRUE(drawnBounds(surface, InkOrder::MARKS, InkOrder::MARKS).isNull());
}

TEST_F(Frames, ATracerOnATintedKakuShowsOneColourAtATime)
{
    LetterFrame& frame = frames->Deploy(u"二"_s, {.Host = &screen});
    const DrawSurface& surface = *frame.Surface();
    WriteNextKaku(frame);
    RunFor(0.03f);
    ASSERT_GT(oneMixOf(surface, Theme::ink, Theme::green).value_or(0), 0.1f);

    // The gold takes the green's place on the whole ink at once, holds it and goes back into the ink in a blink;
    // nothing runs over the ink.
    constexpr float STEP = 0.02f;
    frame.GetMirrorReceiver().ShowRemoteDrawnPathTracer(0, 0.5f);
    std::vector<float> golds;
    for (int step = 0; step < 100 && (golds.empty() || golds.back() > 0); ++step) {
        RunFor(STEP);
        const std::optional<float> gold = oneMixOf(surface, Theme::ink, Theme::gold);
        ASSERT_TRUE(gold) << "a still at " << step << " shows more than one colour, or another";
        EXPECT_TRUE(*gold < 0.02f || isShadeOf(surface, Theme::gold)) << "a still at " << step << " is muddy";
        EXPECT_TRUE(inkColours(surface, InkOrder::EMPHASIS).empty());
        golds.push_back(*gold);
    }
    ASSERT_FALSE(golds.empty());
    EXPECT_GT(golds.front(), 0.98f);
    EXPECT_TRUE(std::ranges::is_sorted(golds, std::greater{}));
    const TintTimes times = tintTimesOf(golds, STEP);
    EXPECT_GE(times.Whole, 0.5f);
    EXPECT_LE(times.Mixed, 0.12f);
    EXPECT_THAT(inkColours(surface), ElementsAre(bytesOf(Theme::ink)));
}

TEST_F(Frames, AKakuThatAHintNamesTurnsGoldAndBackAsAShadeOfIt)
{
    SettingManager::Instance().SetKakuCommentEntries(u"二"_s, {{1, {1}, u"short"_s}});
    // Ink of any colour: on its way back from gold a green or a blue would pass through olive and grey.
    const std::pair<QString, QColor> pens[] = {{u"DefaultPen"_s, Theme::ink},
                                               {u"GreenCrayon"_s, QColor(0x3F, 0x9A, 0x4A)},
                                               {u"BlueCrayon"_s, QColor(0x24, 0x58, 0xC4)}};
    for (const auto& [pen, own] : pens) {
        SCOPED_TRACE(pen.toStdString());
        LetterFrame& frame = frames->Deploy(u"二"_s, {.Host = &screen, .Pen = pen});
        const DrawSurface& surface = *frame.Surface();
        WriteNextKaku(frame);
        ASSERT_TRUE(IsVisible(u"hintMessage"_s));
        // The gold stays while the balloon is read, and never passes slowly through the olive and brown between it
        // and the ink.
        constexpr float STEP = 0.02f;
        std::vector<float> golds;
        for (int step = 0; step < 150; ++step) {
            RunFor(STEP);
            const std::optional<float> gold = oneMixOf(surface, own, Theme::gold);
            ASSERT_TRUE(gold) << "a still at " << step << " shows more than one colour, or another";
            EXPECT_TRUE(*gold < 0.02f || isShadeOf(surface, Theme::gold)) << "a still at " << step << " is muddy";
            golds.push_back(*gold);
        }
        EXPECT_GT(golds.front(), 0.98f);
        EXPECT_TRUE(std::ranges::is_sorted(golds, std::greater{}));
        const TintTimes times = tintTimesOf(golds, STEP);
        EXPECT_GE(times.Whole, 1.2f);
        EXPECT_LE(times.Mixed, 0.12f);
        EXPECT_THAT(inkColours(surface), ElementsAre(bytesOf(own)));
    }
}

TEST_F(Frames, AnEndInLineOrATracerGildsTheWholeKakuThatItEnds)
{
    // The first kaku of 又 turns: its segments are one stroke, and praise for where it ends or how it ran takes all of
    // it at once, never the last segment alone.
    const std::pair<const char*, std::function<void(DrawingMirror&, int)>> praises[] = {
        {"an end in line",
         [](DrawingMirror& mirror, int last) { mirror.ShowRemoteLineSegment(last, EndType::TAIL_VERT); }},
        {"a tracer", [](DrawingMirror& mirror, int last) { mirror.ShowRemoteDrawnPathTracer(last, 0.5f); }},
    };
    for (const auto& [name, praise] : praises) {
        SCOPED_TRACE(name);
        LetterFrame& frame = frames->Deploy(u"又"_s, {.Host = &screen});
        const DrawSurface& surface = *frame.Surface();
        const std::vector<int> segments = frame.GetLetterPathChecker().GetStrokeIndexes({1});
        ASSERT_GE(segments.size(), 2u);
        WriteNextKaku(frame);
        RunFor(1);
        ASSERT_THAT(inkColours(surface), ElementsAre(bytesOf(Theme::ink)));
        praise(frame.GetMirrorReceiver(), segments.back());
        float peak = 0;
        for (int step = 0; step < 100; ++step) {
            RunFor(0.02f);
            const std::optional<float> gold = oneMixOf(surface, Theme::ink, Theme::gold);
            ASSERT_TRUE(gold) << "a still at " << step << " shows more than one colour, or another";
            peak = std::max(peak, *gold);
        }
        EXPECT_GT(peak, 0.95f);
    }
}

TEST_F(Frames, PraiseLightsTheKakuJustWrittenAndNotTheOnesItMeets)
{
    // The sixth kaku of 夏 meets the sides of 目 end to end. Its gold lies on itself alone: lit again, the sides would
    // stand gold with the kaku before it dark across them.
    LetterFrame& frame = frames->Deploy(u"夏"_s, {.Host = &screen});
    const DrawSurface& surface = *frame.Surface();
    for (int kaku = 0; kaku < 5; ++kaku)
        WriteNextKaku(frame);
    RunFor(2);
    ASSERT_THAT(inkColours(surface), ElementsAre(bytesOf(Theme::ink)));
    WriteNextKaku(frame);
    const auto tintedBounds = [&] {
        return boundsWhere(surface, [](const auto& layer, const Mesh::Vertex& vertex) {
            return layer.first == InkOrder::INK && vertex.Color[3] > 0 && vertex.Color != bytesOf(Theme::ink);
        });
    };
    const QRectF letter = inkBounds(surface);
    float tallest = 0;
    for (int step = 0; step < 40; ++step) {
        RunFor(0.02f);
        const QRectF tinted = tintedBounds();
        if (!tinted.isNull())
            tallest = std::max(tallest, static_cast<float>(tinted.height()));
    }
    EXPECT_GT(tallest, 0) << "the kaku is lit";
    EXPECT_LT(tallest, 0.25 * letter.height()) << "a level stroke, and not the uprights it meets";
}

TEST_F(Frames, AWholeLetterPraisedFadesAsOne)
{
    LetterFrame& frame = frames->Deploy(u"海"_s, {.Host = &screen});
    const DrawSurface& surface = *frame.Surface();
    WriteLetter(frame);
    // The letter's gold, the ends in line and the tracers all praise it at once. Once the gold has risen, no stroke
    // lets it go before the others, which would lie darker over them where they cross.
    RunFor(0.12f);
    std::vector<float> golds;
    for (int step = 0; step < 100 && (golds.empty() || golds.back() > 0); ++step) {
        const std::optional<float> gold = oneMixOf(surface, Theme::ink, Theme::gold);
        ASSERT_TRUE(gold) << "a still at " << step << " shows more than one colour, or another";
        golds.push_back(*gold);
        RunFor(0.02f);
    }
    EXPECT_GT(std::ranges::max(golds), 0.95f);
    EXPECT_THAT(inkColours(surface), ElementsAre(bytesOf(Theme::ink)));
}

/// Which of `tints` lie on a stroke's ink, or on a copy of it flying off it: each colour that its visible vertices
/// show, as the tint that the ink is on its way to, once it is a twentieth of the way or more.
std::set<std::size_t> tintsOn(const DrawnPath& path, std::span<const QColor> tints)
{
    constexpr int STEPS = 200;
    Drawing drawing(0.02f);
    path.DrawWithChildren(drawing);
    std::set<std::array<std::uint8_t, 3>> colours;
    for (const auto& [layer, mesh] : drawing.Meshes()) {
        if (layer.first < InkOrder::INK || layer.first > InkOrder::EMPHASIS)
            continue;
        for (const Mesh::Vertex& vertex : mesh.Vertices) {
            if (vertex.Color[3] > 0)
                colours.insert({vertex.Color[0], vertex.Color[1], vertex.Color[2]});
        }
    }
    // Each colour is the mix, of those on the tints' ways, that it lies nearest, if it lies near one.
    std::set<std::size_t> shown;
    for (const auto& colour : colours) {
        const Rgba seen = Rgba::FromBytes(colour[0], colour[1], colour[2]);
        float nearest = 2.5f / 255;
        std::optional<std::size_t> nearestTint;
        for (std::size_t tint = 0; tint < tints.size(); ++tint) {
            for (int step = STEPS / 20; step <= STEPS; ++step) {
                const Rgba mixed =
                    TintMix(Rgba::From(Theme::ink), Rgba::From(tints[tint]), static_cast<float>(step) / STEPS);
                const float off =
                    std::max({std::abs(mixed.r - seen.r), std::abs(mixed.g - seen.g), std::abs(mixed.b - seen.b)});
                if (off < nearest) {
                    nearest = off;
                    nearestTint = tint;
                }
            }
        }
        if (nearestTint)
            shown.insert(*nearestTint);
    }
    return shown;
}

TEST_F(Frames, AStrokeShowsOneFeedbackAtATimeAndPraiseTakesItsPlace)
{
    // 海 written whole earns praise for ends in line, for tracers and for its place, and its radical is named. In a
    // quiz a right kaku is green; in an online battle it is blue, and the ink of a radical earned flies off it in
    // gold. At every frame while it is written and after, the letter shows one tint at most: the newest takes the
    // place of the one before on every stroke at once.
    const QColor tints[] = {Theme::green, Theme::blue, Theme::gold, Theme::goldPale};
    constexpr std::size_t GOLD = 2;
    for (const bool isOnlineBattle : {false, true}) {
        SCOPED_TRACE(isOnlineBattle ? "battle" : "quiz");
        LetterFrame& frame = frames->Deploy(u"海"_s, {.Host = &screen, .IsOnlineBattle = isOnlineBattle});
        int frameNo = 0;
        int golden = 0;
        int others = 0;
        const auto sample = [&] {
            ++frameNo;
            std::set<std::size_t> onLetter;
            for (const Graphic* graphic : frame.Surface()->findChildren<Graphic*>()) {
                const auto* path = dynamic_cast<const DrawnPath*>(graphic);
                if (!path)
                    continue;
                const std::set<std::size_t> on = tintsOn(*path, tints);
                onLetter.insert(on.begin(), on.end());
            }
            EXPECT_LE(onLetter.size(), 1u) << "frame " << frameNo;
            golden += onLetter.contains(GOLD);
            others += !onLetter.empty() && !onLetter.contains(GOLD);
        };
        const auto onStage = [&](Vec2 at) {
            return Camera::Instance().WorldToStage(frame.GetPosition() + at * frame.MainFrameWidthPhys);
        };
        const int kakus = frame.GetLetterPathChecker().GetNumTotalKakus();
        for (int kaku = 0; kaku < kakus; ++kaku) {
            const std::vector<Vec2> path = PointerPositions(NextStroke(frame), WRITING_SPEED);
            Press(onStage(path.front()));
            for (const Vec2 position : path) {
                MoveTo(onStage(position));
                Step();
                sample();
            }
            Release(onStage(path.back()));
            Step();
            sample();
        }
        EXPECT_EQ(frame.GetPathDrawer().GetNumMisses(), 0);
        for (int step = 0; step < 120; ++step) {
            Step();
            sample();
        }
        EXPECT_GT(golden, 0) << "praise came";
        EXPECT_GT(others, 0) << "and right kakus were tinted";
    }
}

TEST_F(Frames, ACommentUnderTheFrameStandsAcrossItAtItsOwnWidth)
{
    // The three drops of 海 lie at its left; a comment about them, far wider than a comment's least size, stands under
    // the frame near them and no further out than the frame's sides.
    const QString comment = u"水がはねる三つのしずく"_s;
    SettingManager::Instance().SetKakuCommentEntries(u"海"_s, {{1, {1, 2, 3}, comment}});
    LetterFrame& frame = frames->Deploy(u"海"_s, {.Host = &screen});
    for (int kaku = 0; kaku < 3; ++kaku)
        WriteNextKaku(frame);
    RunFor(0.3f);
    QQuickItem* balloon = nullptr;
    for (QQuickItem* each : Player::FindAll(u"hintMessage"_s)) {
        if (each->parentItem()->property("shownText").toString() == comment)
            balloon = each;
    }
    ASSERT_TRUE(balloon);
    const QQuickItem& area = *balloon->parentItem();
    const QRectF off = area.property("keepOff").toRectF();
    const QRectF paper(off.x() * area.width(), off.y() * area.height(), off.width() * area.width(),
                       off.height() * area.height());
    const QRectF body(balloon->position(), balloon->size());
    EXPECT_GT(body.width(), 2 * HintMessage::CommentSize(comment).width());
    EXPECT_GE(body.left(), paper.left() - 0.5);
    EXPECT_LE(body.right(), paper.right() + 0.5);
    EXPECT_GE(body.top(), paper.bottom() - 0.5);
    EXPECT_LT(body.left(), paper.center().x()) << "near the drops it speaks of";
}

TEST_F(Frames, AHookGrowsOutOfItsLineAndNarrowsToAPoint)
{
    constexpr int STEPS = 400;
    for (const QString& pen : {u"DefaultPen"_s, u"WritingBrush"_s, u"RedWritingBrush"_s, u"Pencil"_s}) {
        SCOPED_TRACE(pen.toStdString());
        LetterFrame& frame = frames->Deploy(u"水"_s, {.Host = &screen, .Pen = pen});
        WriteNextKaku(frame);
        RunFor(1);
        const auto isInk = inkShapeOf(*frame.Surface());
        // The upright stands in the middle and its hook flicks left, out of its foot.
        const QRectF ink = inkBounds(*frame.Surface());
        const double middle = ink.center().y();
        const double upright = inkAlong(isInk, {ink.left(), middle}, {ink.right(), middle}, STEPS) * ink.width();
        // Across the hook, near its tip, the ink is narrow beside the line; a hook stuck on as a piece of its own ends
        // round, half as wide as the line, even there.
        const double nearTip = ink.left() + 0.05 * (ink.center().x() - ink.left());
        const double tip = inkAlong(isInk, {nearTip, ink.top()}, {nearTip, ink.bottom()}, STEPS) * ink.height();
        EXPECT_GT(upright, 0);
        EXPECT_LT(tip, 0.4 * upright);
    }
}

TEST_F(Frames, TheDefaultPenPressesItsHeadLikeABrush)
{
    constexpr int STEPS = 200;
    LetterFrame& frame = frames->Deploy(u"一"_s, {.Host = &screen});
    WriteLetter(frame);
    RunFor(0.5f);
    const auto isInk = inkShapeOf(*frame.Surface());
    // How much of a line across the stroke, at a share of its length, the ink covers.
    const QRectF ink = inkBounds(*frame.Surface());
    const auto thicknessAt = [&](double share) {
        const double x = ink.left() + share * ink.width();
        return inkAlong(isInk, {x, ink.top()}, {x, ink.bottom()}, STEPS);
    };
    // Without the press the model's own widths give about 1.1.
    EXPECT_GT(thicknessAt(0.06), 1.5 * thicknessAt(0.5));
}

TEST_F(Frames, TheHammerStrikesSparksOnlyWhileItWritesAndEndsItsBarsRound)
{
    constexpr int STEPS = 400;
    // The first bar of 二, which leaves the letter open: no sparks of a letter stowed.
    LetterFrame& frame = frames->Deploy(u"二"_s, {.Host = &screen, .Pen = u"Hammer"_s});
    const DrawSurface& surface = *frame.Surface();
    // The box around the pictures that lie on the ink, as sparks do.
    const auto sparksOn = [&] {
        return boundsWhere(surface, [](const auto& layer, const Mesh::Vertex& vertex) {
            return layer.first > InkOrder::INK && !layer.second.isEmpty() && vertex.Color[3] > 0;
        });
    };
    std::vector<QPointF> path;
    for (const Vec2 position : PointerPositions(NextStroke(frame), WRITING_SPEED))
        path.push_back(Camera::Instance().WorldToStage(frame.GetPosition() + position * frame.MainFrameWidthPhys));
    // Halfway along, sparks fly from the head.
    Press(path.front());
    for (std::size_t i = 0; i < path.size(); ++i) {
        MoveTo(path[i]);
        Step();
        if (i == path.size() / 2) {
            const QRectF sparks = sparksOn();
            const QRectF ink = inkBounds(surface);
            ASSERT_FALSE(sparks.isNull()) << "no sparks while the stroke is being struck";
            EXPECT_GT(sparks.right(), ink.center().x());
        }
    }
    Release(path.back());
    Step();
    // At rest, in a little more than a tint's time, nothing lies on the iron.
    RunFor(0.6f);
    EXPECT_TRUE(sparksOn().isNull()) << "sparks left on the letter";

    // Each end of the bar is rounded off as forged iron is, not cut square: across the bar a tenth of its width inside
    // its farthest reach, the iron is far narrower than the bar.
    const auto isInk = inkShapeOf(*frame.Surface());
    const QRectF ink = inkBounds(surface);
    const auto thicknessAt = [&](double x) { return inkAlong(isInk, {x, ink.top()}, {x, ink.bottom()}, STEPS); };
    const double bar = thicknessAt(ink.center().x()) * ink.height();
    ASSERT_GT(bar, 0);
    for (const double x : {ink.left() + 0.1 * bar, ink.right() - 0.1 * bar}) {
        SCOPED_TRACE(x);
        EXPECT_LT(thicknessAt(x) * ink.height(), 0.75 * bar);
    }
}

TEST_F(Frames, AStrokeShownToTraceIsLaidInTheBrushAsTheInkIs)
{
    constexpr int STEPS = 200;
    LetterFrame& frame = frames->Deploy(u"一"_s, {.Host = &screen});
    screen.IsHintBlank = true;
    frame.ShowHint(true, true, StrokeTracer::TraceColor::BLUE);
    RunFor(1);
    const auto isShape = inkShapeOf(*frame.Surface(), InkOrder::HINT_FRONT);
    const QRectF shape = drawnBounds(*frame.Surface(), InkOrder::HINT_FRONT, InkOrder::HINT_FRONT);
    ASSERT_FALSE(shape.isNull());
    const auto thicknessAt = [&](double share) {
        const double x = shape.left() + share * shape.width();
        return inkAlong(isShape, {x, shape.top()}, {x, shape.bottom()}, STEPS) * shape.height();
    };
    // Pressed at its head and thinning as it runs on, as the brush writes it, and not a wire of the model's even width.
    EXPECT_GT(thicknessAt(0.06), 1.3 * thicknessAt(0.5));
    EXPECT_GT(thicknessAt(0.3), 1.05 * thicknessAt(0.7));

    // As wide as the ink that writes it, within what the pen's own scale adds.
    WriteNextKaku(frame);
    RunFor(1);
    const QRectF ink = inkBounds(*frame.Surface());
    const auto isInk = inkShapeOf(*frame.Surface());
    const double inkMiddle = inkAlong(isInk, {ink.center().x(), ink.top()}, {ink.center().x(), ink.bottom()}, STEPS);
    const double scale = PenTexture::Load(ToolManager::DEFAULT_PEN_TYPE_NAME).WidthScale;
    EXPECT_NEAR(thicknessAt(0.5) * scale, inkMiddle * ink.height(), 0.15 * inkMiddle * ink.height());
}

TEST_F(Frames, ATintFillsTheInksOwnOutlineAndNoMore)
{
    constexpr int CELLS = 150;
    using Colour = std::array<std::uint8_t, 4>;
    LetterFrame& frame = frames->Deploy(u"目"_s, {.Host = &screen});
    const DrawSurface& surface = *frame.Surface();
    // The triangles of all that is painted on the ink or over it, each in its most opaque colour.
    const auto paint = [&] {
        Drawing drawing(0.001f);
        surface.DrawWithChildren(drawing);
        std::vector<std::pair<QPolygonF, Colour>> triangles;
        for (const auto& [layer, mesh] : drawing.Meshes()) {
            for (std::size_t i = 0; layer.first > InkOrder::GUIDE_LINES && i < mesh.Indices.size(); i += 3) {
                QPolygonF triangle;
                Colour colour{};
                for (const Mesh::Index index : std::span(mesh.Indices).subspan(i, 3)) {
                    triangle.append({mesh.Vertices[index].Position.x, mesh.Vertices[index].Position.y});
                    if (mesh.Vertices[index].Color[3] > colour[3])
                        colour = mesh.Vertices[index].Color;
                }
                if (colour[3] > 0)
                    triangles.emplace_back(triangle, colour);
            }
        }
        return triangles;
    };
    for (int kaku = 0; kaku < 3; ++kaku)
        WriteNextKaku(frame);
    RunFor(0.05f);
    const auto tinted = paint();
    RunFor(2);
    const auto inked = paint();
    // The colour painted last at each cell of a grid over the letter.
    const QRectF box = inkBounds(surface).adjusted(-0.2, -0.2, 0.2, 0.2);
    const auto cellsOf = [&](const std::vector<std::pair<QPolygonF, Colour>>& triangles) {
        std::vector<std::optional<Colour>> cells;
        for (int row = 0; row < CELLS; ++row) {
            for (int column = 0; column < CELLS; ++column) {
                const QPointF at(box.left() + (column + 0.5) * box.width() / CELLS,
                                 box.top() + (row + 0.5) * box.height() / CELLS);
                std::optional<Colour> shown;
                for (const auto& [triangle, colour] : triangles) {
                    if (triangle.containsPoint(at, {}))
                        shown = colour;
                }
                cells.push_back(shown);
            }
        }
        return cells;
    };
    const std::vector<std::optional<Colour>> tint = cellsOf(tinted);
    const std::vector<std::optional<Colour>> ink = cellsOf(inked);
    // The tint of the kaku just written, the green of a right one or the gold of praise, paints the cells that its ink
    // paints once the tint has gone, but for a few at the edge, and no others: no bar of even width over the strokes,
    // no halo around them.
    long inkCells = 0;
    long tintCells = 0;
    long differing = 0;
    for (std::size_t i = 0; i < ink.size(); ++i) {
        inkCells += ink[i].has_value();
        tintCells += tint[i] && *tint[i] != bytesOf(Theme::ink);
        differing += ink[i].has_value() != tint[i].has_value();
    }
    EXPECT_GT(tintCells, inkCells / 5);
    EXPECT_LT(differing, 0.02 * inkCells);
}

TEST_F(Frames, ARoadAndARailwayMarkADotWithARoundPicture)
{
    for (const QString& pen : {u"Road"_s, u"Railway"_s}) {
        SCOPED_TRACE(pen.toStdString());
        LetterFrame& frame = frames->Deploy(u"汁"_s, {.Host = &screen, .Pen = pen});
        // A dot that is begun has no ink yet, and draws nothing.
        const QPointF begin =
            Camera::Instance().WorldToStage(frame.GetPosition() + NextStroke(frame).front() * frame.MainFrameWidthPhys);
        Press(begin);
        Step();
        Drawing begun(0.001f);
        frame.Surface()->DrawWithChildren(begun);
        Release(begin);
        Step();
        RunFor(1);

        const PenStroke dot = NextStroke(frame);
        WriteNextKaku(frame);
        RunFor(0.5f);
        Drawing drawing(0.001f);
        frame.Surface()->DrawWithChildren(drawing);
        QPolygonF mark;
        for (const auto& [layer, mesh] : drawing.Meshes()) {
            EXPECT_TRUE(layer.first != InkOrder::INK && layer.first != InkOrder::INK - 1)
                << "the dot is no stub of line, nor of its bed";
            if (layer.first == InkOrder::STAMPS) {
                for (const Mesh::Vertex& vertex : mesh.Vertices)
                    mark.append({vertex.Position.x, vertex.Position.y});
            }
        }
        ASSERT_FALSE(mark.isEmpty());
        // A round picture, a roundabout or a turntable, upright over the middle of the dot and wider than the line
        // would be: no piece of road or track that stops short.
        const QRectF bounds = mark.boundingRect();
        const Vec2 head = dot.front() * frame.MainFrameWidthPhys;
        const Vec2 tail = dot.back() * frame.MainFrameWidthPhys;
        EXPECT_NEAR(bounds.width(), bounds.height(), 0.01 * bounds.width());
        const Vec2 middle = (head + tail) / 2;
        EXPECT_TRUE(bounds.contains(middle.x, middle.y));
        EXPECT_GT(bounds.width(), 0.75f * Distance(head, tail));

        WriteLetter(frame);
        RunFor(0.5f);
        EXPECT_GT(inkBounds(*frame.Surface()).width(), 0.5 * frame.MainFrameWidthPhys) << "the rest is line";
    }
}

TEST_F(Frames, ARoadOrARailwayLaysEveryDropOfALetterAsADot)
{
    // A dot that swells as a drop is one however long it runs: the left dot of 心, longer than its others, and the
    // dot of 以, longer still. The lines among them stay line.
    const std::pair<QString, std::vector<bool>> letters[] = {
        {u"心"_s, {true, false, true, true}},
        {u"以"_s, {false, false, true, false, false}},
        {u"永"_s, {true, false, false, false, false}},
        // The crosses of 爾 in 璽 are short lines, two by two: as drops they would run together into a blot. Its dots
        // above them and in 玉 are dots.
        {u"璽"_s,
         {false, false, true, false, false, false, false, false, false, false, false, false, false, false, false, false,
          false, false, true}},
    };
    for (const QString& pen : {u"Road"_s, u"Railway"_s}) {
        for (const auto& [letter, dots] : letters) {
            SCOPED_TRACE((pen + u' ' + letter).toStdString());
            LetterFrame& frame = frames->Deploy(letter, {.Host = &screen, .Pen = pen});
            std::size_t lineBefore = 0;
            for (std::size_t kaku = 0; kaku < dots.size(); ++kaku) {
                WriteNextKaku(frame);
                RunFor(0.5f);
                Drawing drawing(0.001f);
                frame.Surface()->DrawWithChildren(drawing);
                std::size_t line = 0;
                for (const auto& [layer, mesh] : drawing.Meshes())
                    line += layer.first == InkOrder::INK ? mesh.Vertices.size() : 0;
                EXPECT_EQ(line == lineBefore, dots[kaku]) << "kaku " << kaku + 1;
                lineBefore = line;
            }
        }
    }
}

/// The places of its texture that the ink itself lays on one spot, one for each triangle of the mesh that covers it.
std::vector<Vec2> texturePlacesAt(const Mesh& mesh, Vec2 spot)
{
    std::vector<Vec2> places;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const Mesh::Vertex& a = mesh.Vertices[mesh.Indices[i]];
        const Mesh::Vertex& b = mesh.Vertices[mesh.Indices[i + 1]];
        const Mesh::Vertex& c = mesh.Vertices[mesh.Indices[i + 2]];
        // Not the clear fringe at its edge.
        if (a.Color[3] == 0 || b.Color[3] == 0 || c.Color[3] == 0)
            continue;
        const Vec2 ab = b.Position - a.Position;
        const Vec2 ac = c.Position - a.Position;
        const Vec2 ap = spot - a.Position;
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (std::abs(area) < 1e-9f)
            continue;
        const float toB = (ap.x * ac.y - ap.y * ac.x) / area;
        const float toC = (ab.x * ap.y - ab.y * ap.x) / area;
        if (toB < 0 || toC < 0 || toB + toC > 1)
            continue;
        places.push_back(a.Uv + (b.Uv - a.Uv) * toB + (c.Uv - a.Uv) * toC);
    }
    return places;
}

/// How far apart the places of its texture, across the line, that the ink itself lays on one spot lie.
float textureOverlap(const Mesh& mesh, Vec2 spot)
{
    const std::vector<Vec2> places = texturePlacesAt(mesh, spot);
    if (places.empty())
        return 0;
    const auto [low, high] = std::ranges::minmax(places | std::views::transform(&Vec2::y));
    return high - low;
}

/// Checks the letter written whole in each pen that lays a line of road or track, as the shop shows a pen off: in the
/// model's own lines, whose corners are sharp.
void checkInTrackPens(const QString& letter,
                      const std::function<void(LetterDisplay&, std::span<const StrokePathChecker>)>& check)
{
    for (const QString& pen : {u"Road"_s, u"Railway"_s}) {
        SCOPED_TRACE((pen + u' ' + letter).toStdString());
        LetterDisplay display(nullptr);
        ASSERT_TRUE(display.SetLetter(letter));
        display.ShowWritten(pen);
        check(display, display.GetLetterPathChecker().GetStrokes());
    }
}

/// The mesh of the line itself that the ink lays, or none.
const Mesh* lineMesh(const Drawing& drawing)
{
    const auto found = std::ranges::find_if(drawing.Meshes(), [](const auto& layer) {
        return layer.first.first == InkOrder::INK && !layer.first.second.isEmpty();
    });
    return found == drawing.Meshes().end() ? nullptr : &found->second;
}

/// How wide the ink draws a line at a gate of the model.
float inkWidthAt(const LetterDisplay& display, const PathGate& gate)
{
    return gate.PenWidth * INK_PER_PEN_WIDTH * display.Ink()->GetPlacement().Scale * display.Ink()->GetPen().WidthScale;
}

TEST_F(Frames, ARoadAndARailwayBendAtCornersAndHooksInOnePiece)
{
    for (const QString& letter : {u"口"_s, u"心"_s, u"学"_s}) {
        checkInTrackPens(letter, [](LetterDisplay& display, std::span<const StrokePathChecker> strokes) {
            Drawing drawing(0.001f);
            display.Surface()->DrawWithChildren(drawing);
            const Mesh* line = lineMesh(drawing);
            ASSERT_TRUE(line);

            // Broken in two where one segment turns into the next, the line would lay the end of one piece over
            // the start of the other, two places of its texture on one spot.
            int corners = 0;
            for (std::size_t next = 1; next < strokes.size(); ++next) {
                if (!strokes[next].IsConnectedToPrevStroke())
                    continue;
                ++corners;
                const PathGate& end = *std::ranges::find(strokes[next - 1].GetGates() | std::views::reverse, false,
                                                         &PathGate::IsExtended);
                const Vec2 corner = display.Ink()->GetPlacement().Apply(end.Center + end.CenterOffset);
                const float width = end.PenWidth * INK_PER_PEN_WIDTH * display.Ink()->GetPlacement().Scale;
                float widest = 0;
                for (int row = -10; row <= 10; ++row) {
                    for (int column = -10; column <= 10; ++column) {
                        const Vec2 step{static_cast<float>(column), static_cast<float>(row)};
                        widest = std::max(widest, textureOverlap(*line, corner + step * (width / 10)));
                    }
                }
                EXPECT_LT(widest, 0.1f) << "at the corner into segment " << next;
            }
            EXPECT_GT(corners, 0);
        });
    }
}

/// A stroke's end of the model, where its ink draws it, the way out of the stroke there, and the ink's width at the
/// stroke's middle.
struct DrawnEnd {
    Vec2 At;
    Vec2 Out;
    float Width = 0;
};

DrawnEnd drawnEndOf(const LetterDisplay& display, const StrokePathChecker& stroke, bool isHead)
{
    const InkPlacement placement = display.Ink()->GetPlacement();
    // Not the gates beyond the model's tail.
    std::vector<PathGate> model;
    std::ranges::copy_if(stroke.GetGates(), std::back_inserter(model),
                         [](const PathGate& gate) { return !gate.IsExtended; });
    const PathGate& end = isHead ? model.front() : model.back();
    const PathGate& next = isHead ? model[model.size() / 4] : model[model.size() * 3 / 4];
    const Vec2 at = placement.Apply(end.Center + end.CenterOffset);
    return {at, (at - placement.Apply(next.Center + next.CenterOffset)).Normalized(),
            inkWidthAt(display, model[model.size() / 2])};
}

TEST_F(Frames, ARoadAndARailwayMeetAtTheCornersWhereStrokesMeetEndToEnd)
{
    // The first two kakus of 口 start together at its upper left, the first ends where the fourth starts, at its lower
    // left, and the second, turning down, ends where the fourth ends, at its lower right. The model's ends lie near one
    // another, one running past the other's line or stopping short of it.
    checkInTrackPens(u"口"_s, [](LetterDisplay& display, std::span<const StrokePathChecker> strokes) {
        const auto isInk = inkShapeOf(*display.Surface());
        ASSERT_EQ(strokes.size(), 4u);
        const auto endOf = [&](const StrokePathChecker& stroke, bool isHead) {
            return drawnEndOf(display, stroke, isHead);
        };
        const std::pair<DrawnEnd, DrawnEnd> corners[] = {
            {endOf(strokes[0], true), endOf(strokes[1], true)},
            {endOf(strokes[0], false), endOf(strokes[3], true)},
            {endOf(strokes[2], false), endOf(strokes[3], false)},
        };
        for (const auto& [one, other] : corners) {
            // Where the middles of the two lines cross.
            const Vec2 gap = other.At - one.At;
            const float turn = one.Out.x * other.Out.y - one.Out.y * other.Out.x;
            const Vec2 corner = one.At + one.Out * ((gap.x * other.Out.y - gap.y * other.Out.x) / turn);
            SCOPED_TRACE(testing::Message() << "at " << corner.x << ", " << corner.y);
            const auto inkAt = [&](Vec2 point) { return isInk({point.x, point.y}); };
            // The square beyond the corner, within the lines' width, is road or track: no paper shows in it.
            int paper = 0;
            for (int a = 0; a <= 4; ++a) {
                for (int b = 0; b <= 4; ++b)
                    paper += inkAt(corner + (one.Out * static_cast<float>(a) + other.Out * static_cast<float>(b)) *
                                                (0.4f * one.Width / 4))
                                 ? 0
                                 : 1;
            }
            EXPECT_EQ(paper, 0);
            // Neither line runs on past the other's outer edge, half a width beyond the corner.
            for (const DrawnEnd& end : {one, other}) {
                EXPECT_FALSE(inkAt(corner + end.Out * (0.8f * end.Width)));
                // And the line reaches its corner, leaving no gap before it.
                EXPECT_TRUE(inkAt(corner - end.Out * (0.6f * end.Width)));
            }
        }
    });
}

/// How many lines lay their texture on one spot: the places of it that cover the spot, told apart along and across.
int linesLaidAt(const Mesh& mesh, Vec2 spot)
{
    // Within one line the texture's place changes smoothly; two lines lay places far apart.
    constexpr float APART = 0.05f;
    std::vector<Vec2> places;
    for (const Vec2 place : texturePlacesAt(mesh, spot)) {
        if (std::ranges::none_of(places, [&](Vec2 known) { return Distance(known, place) < APART; }))
            places.push_back(place);
    }
    return static_cast<int>(places.size());
}

TEST_F(Frames, ARoadAndARailwayRunIntoTheLineThatAStrokeStopsOn)
{
    // The fourth kaku of 田, its fifth segment, runs from its left side to its right and stops on both.
    checkInTrackPens(u"田"_s, [](LetterDisplay& display, std::span<const StrokePathChecker> strokes) {
        Drawing drawing(0.001f);
        display.Surface()->DrawWithChildren(drawing);
        const Mesh* line = lineMesh(drawing);
        ASSERT_TRUE(line);
        const auto isInk = inkShapeOf(*display.Surface());
        ASSERT_EQ(strokes.size(), 6u);
        const float width = inkWidthAt(display, strokes[4].GetGates().front());
        for (const bool isHead : {true, false}) {
            const DrawnEnd end = drawnEndOf(display, strokes[4], isHead);
            const Vec2 at = end.At;
            const Vec2 out = end.Out;
            SCOPED_TRACE(isHead ? "head" : "tail");
            // Inside the side that it stops on, on its own side of that side's middle, only the side is laid: the
            // stroke's end lies on no part of it.
            for (const float back : {0.1f, 0.2f, 0.3f})
                EXPECT_EQ(linesLaidAt(*line, at - out * (back * width)), 1) << back;
            // And it reaches that side, leaving no paper between.
            const Vec2 reached = at - out * (0.7f * width);
            EXPECT_TRUE(isInk({reached.x, reached.y}));
        }
    });
}

TEST_F(Frames, ARoadAndARailwayLeaveNoPaperWhereLinesMeetAtAnAngle)
{
    // In 永 the fourth kaku sweeps down onto the upright, and the fifth leaves it from there at a slant: neither a
    // corner of two ends nor a T. Around the fifth's head, within half a width, every spot is road or track, its top or
    // the bed under it.
    checkInTrackPens(u"永"_s, [](LetterDisplay& display, std::span<const StrokePathChecker> strokes) {
        const auto isTop = inkShapeOf(*display.Surface());
        const auto isBed = inkShapeOf(*display.Surface(), InkOrder::INK - 1);
        const StrokePathChecker& sweep = strokes.back();
        const float width = inkWidthAt(display, sweep.GetGates().front());
        const Vec2 head = drawnEndOf(display, sweep, true).At;
        int paper = 0;
        constexpr int STEPS = 8;
        for (int a = -STEPS; a <= STEPS; ++a) {
            for (int b = -STEPS; b <= STEPS; ++b) {
                const Vec2 spot = head + Vec2{static_cast<float>(a), static_cast<float>(b)} * (0.5f * width / STEPS);
                if (Distance(spot, head) <= 0.5f * width && !isTop({spot.x, spot.y}) && !isBed({spot.x, spot.y}))
                    ++paper;
            }
        }
        EXPECT_EQ(paper, 0);
    });
}

/// Shows `letter` written whole in `pen` and hands it, drawn finely, to `look`.
template <typename Look>
void drawWritten(const QString& letter, const QString& pen, Look look)
{
    SCOPED_TRACE(letter.toStdString());
    LetterDisplay display(nullptr);
    ASSERT_TRUE(display.SetLetter(letter));
    display.ShowWritten(pen);
    Drawing drawing(0.001f);
    display.Surface()->DrawWithChildren(drawing);
    look(display, drawing);
}

/// A tile of a track's bed holds one sleeper, across this share of it.
constexpr float SLEEPER_FROM = 15.0f / 32;
constexpr float SLEEPER_TO = 30.0f / 32;

/// The mesh of a track's bed, or none.
const Mesh* bedMesh(const Drawing& drawing)
{
    const auto found = std::ranges::find_if(drawing.Meshes(), [](const auto& layer) {
        return layer.first.first == InkOrder::INK - 1 && !layer.first.second.isEmpty();
    });
    return found == drawing.Meshes().end() ? nullptr : &found->second;
}

/// Where the middles of the sleepers that a track's bed shows lie on the window, from its head on: the places along
/// the bed's middle where its texture shows the middle of a sleeper.
std::vector<QPointF> sleepersOf(const Mesh& bed)
{
    constexpr float MIDDLE = (SLEEPER_FROM + SLEEPER_TO) / 2;
    std::vector<QPointF> sleepers;
    const Mesh::Vertex* last = nullptr;
    for (const Mesh::Vertex& vertex : bed.Vertices) {
        if (vertex.Uv.y != 0.5f)
            continue;
        if (last && vertex.Uv.x > last->Uv.x) {
            for (float u = std::ceil(last->Uv.x - MIDDLE) + MIDDLE; u <= vertex.Uv.x; ++u) {
                if (u <= last->Uv.x)
                    continue;
                const float t = (u - last->Uv.x) / (vertex.Uv.x - last->Uv.x);
                sleepers.push_back(Camera::Instance().WorldToStage(Lerp(last->Position, vertex.Position, t)));
            }
        }
        last = &vertex;
    }
    return sleepers;
}

TEST_F(Frames, ATracksSleepersStayWhereTheyAreLaidAsItsLineGrows)
{
    // At every frame while the pen writes a kaku, the sleepers laid so far are the first of those that the kaku
    // written whole has, within a pixel: on a straight line all of them. Where a line turns, the corner is rounded
    // once the pen has turned it, and the sleepers on the arc move with the line, as far back as the arc reaches: a
    // track's width, two sleepers, from the corner.
    constexpr std::size_t SLEEPERS_BY_A_CORNER = 4;
    const std::pair<QString, std::size_t> letters[] = {{u"一"_s, 0}, {u"乙"_s, SLEEPERS_BY_A_CORNER}};
    for (const auto& [letter, unsettled] : letters) {
        SCOPED_TRACE(letter.toStdString());
        LetterFrame& frame = frames->Deploy(letter, {.Host = &screen, .Pen = u"Railway"_s});
        const auto sleepersNow = [&] {
            Drawing drawing(0.001f);
            frame.Surface()->DrawWithChildren(drawing);
            const Mesh* bed = bedMesh(drawing);
            return bed ? sleepersOf(*bed) : std::vector<QPointF>{};
        };
        std::vector<std::vector<QPointF>> growing;
        const std::vector<Vec2> path = PointerPositions(NextStroke(frame), WRITING_SPEED);
        const auto onStage = [&](Vec2 at) {
            return Camera::Instance().WorldToStage(frame.GetPosition() + at * frame.MainFrameWidthPhys);
        };
        Press(onStage(path.front()));
        for (const Vec2 position : path) {
            MoveTo(onStage(position));
            Step();
            growing.push_back(sleepersNow());
        }
        Release(onStage(path.back()));
        Step();
        RunFor(0.5f);
        const std::vector<QPointF> whole = sleepersNow();
        ASSERT_GT(whole.size(), 6u);
        EXPECT_GT(growing[growing.size() / 2].size(), 2u);
        for (std::size_t frameNo = 0; frameNo < growing.size(); ++frameNo) {
            const std::vector<QPointF>& laid = growing[frameNo];
            ASSERT_LE(laid.size(), whole.size()) << "frame " << frameNo;
            for (std::size_t i = 0; i + unsettled < laid.size(); ++i)
                EXPECT_LT(QLineF(laid[i], whole[i]).length(), 1.0) << "frame " << frameNo << ", sleeper " << i;
        }
    }
}

TEST_F(Frames, ATrackEndsBetweenSleepersNotOnASliverOfOne)
{
    const auto isOnSleeper = [](float u) {
        const float x = u - std::floor(u);
        return x > SLEEPER_FROM && x < SLEEPER_TO;
    };
    for (const QString& letter : {u"大"_s, u"以"_s}) {
        drawWritten(letter, u"Railway"_s, [&](LetterDisplay& display, const Drawing& drawing) {
            const auto bed = std::ranges::find_if(drawing.Meshes(), [](const auto& layer) {
                return layer.first.first == InkOrder::INK - 1 && !layer.first.second.isEmpty();
            });
            ASSERT_NE(bed, drawing.Meshes().end());
            // Each sweep's free end, a flat cut across the track: just inside it, the bed shows ballast, not the edge
            // of a sleeper cut off there.
            int ends = 0;
            for (const StrokePathChecker& stroke : display.GetLetterPathChecker().GetStrokes()) {
                if (!stroke.IsStrokeHarai)
                    continue;
                const DrawnEnd end = drawnEndOf(display, stroke, false);
                for (const float across : {-0.2f, 0.0f, 0.2f}) {
                    const Vec2 spot =
                        end.At - end.Out * (0.04f * end.Width) + end.Out.Perpendicular() * (across * end.Width);
                    for (const Vec2 place : texturePlacesAt(bed->second, spot))
                        EXPECT_FALSE(isOnSleeper(place.x)) << place.x;
                }
                ++ends;
            }
            EXPECT_GT(ends, 0);
        });
    }
}

/// Whether a hook's ink runs on out of its kaku's line: well out along the hook, clear of the line, there is ink, and
/// it is one piece of ink with the line, with no paper between them at the turn, where no car or train stands across
/// it. `hook` is the hook's segment among `strokes`, whose gates lie where `place` puts them on the ink's surface.
void expectHookRunsOn(DrawSurface& surface, std::span<const StrokePathChecker> strokes, std::size_t hook,
                      const std::function<Vec2(Vec2)>& place, float width)
{
    const std::function<bool(QPointF)> isInk = inkShapeOf(surface);
    const std::function<bool(QPointF)> isStamp = inkShapeOf(surface, InkOrder::STAMPS);
    constexpr float OUT_ALONG = 0.8f;
    constexpr float BACK_WIDTHS = 2;
    constexpr int CELLS_PER_WIDTH = 6;
    const auto modelLine = [&](const StrokePathChecker& stroke) {
        std::vector<Vec2> line;
        for (const PathGate& gate : stroke.GetGates()) {
            if (!gate.IsExtended)
                line.push_back(place(gate.Center + gate.CenterOffset));
        }
        return line;
    };
    const std::vector<Vec2> flick = modelLine(strokes[hook]);
    const std::vector<Vec2> before = modelLine(strokes[hook - 1]);
    const Vec2 corner = flick.front();
    const Vec2 out = corner + (flick.back() - corner) * OUT_ALONG;
    const Vec2 line = *std::ranges::find_if(before | std::views::reverse,
                                            [&](Vec2 point) { return Distance(point, corner) >= BACK_WIDTHS * width; });
    const auto inkAt = [&](Vec2 point) { return isInk({point.x, point.y}); };
    ASSERT_TRUE(inkAt(line));
    EXPECT_TRUE(inkAt(out)) << "no ink out along the hook";
    for (const Vec2 turn : {corner, (corner + out) / 2, out})
        EXPECT_FALSE(isStamp({turn.x, turn.y})) << "a picture on the turn";

    // From the line, cell by cell of ink, to the hook.
    const float cell = width / CELLS_PER_WIDTH;
    const Vec2 low =
        Vec2{std::min({line.x, corner.x, out.x}), std::min({line.y, corner.y, out.y})} - Vec2{1, 1} * width;
    const Vec2 high =
        Vec2{std::max({line.x, corner.x, out.x}), std::max({line.y, corner.y, out.y})} + Vec2{1, 1} * width;
    const int columns = static_cast<int>(std::ceil((high.x - low.x) / cell));
    const int rows = static_cast<int>(std::ceil((high.y - low.y) / cell));
    const auto cellOf = [&](Vec2 point) {
        return std::pair{static_cast<int>((point.x - low.x) / cell), static_cast<int>((point.y - low.y) / cell)};
    };
    std::vector<char> seen(static_cast<std::size_t>(columns * rows), 0);
    std::vector<std::pair<int, int>> open{cellOf(line)};
    while (!open.empty()) {
        const auto [column, row] = open.back();
        open.pop_back();
        if (column < 0 || row < 0 || column >= columns || row >= rows || seen[row * columns + column])
            continue;
        seen[row * columns + column] = 1;
        if (!inkAt(low + Vec2{column + 0.5f, row + 0.5f} * cell))
            continue;
        seen[row * columns + column] = 2;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            open.emplace_back(column + dx, row + dy);
    }
    const auto [outColumn, outRow] = cellOf(out);
    EXPECT_EQ(seen[outRow * columns + outColumn], 2) << "the hook's ink is a piece apart from its line";
}

TEST_F(Frames, ARoadAndARailwayRunOnIntoEveryHook)
{
    // The hooks of 水 and 学 end a straight upright; those of 永 and 刀 end a kaku that turns a corner first. Each is
    // drawn as the shop shows the pen off, finished and while the kaku after the last hook is being written, and as
    // the player writes it.
    for (const QString& pen : {u"Road"_s, u"Railway"_s}) {
        for (const QString& letter : {u"水"_s, u"学"_s, u"永"_s, u"刀"_s}) {
            SCOPED_TRACE((pen + u' ' + letter).toStdString());
            const auto hooksOf = [](const LetterPathChecker& checker) {
                std::vector<std::size_t> hooks;
                const std::span<const StrokePathChecker> strokes = checker.GetStrokes();
                for (std::size_t i = 1; i < strokes.size(); ++i) {
                    if (strokes[i].IsStrokeHane && strokes[i].IsConnectedToPrevStroke())
                        hooks.push_back(i);
                }
                return hooks;
            };
            const auto expectOnDisplay = [&](LetterDisplay& display) {
                const std::span<const StrokePathChecker> strokes = display.GetLetterPathChecker().GetStrokes();
                const InkDisplay& ink = *display.Ink();
                for (const std::size_t hook : hooksOf(display.GetLetterPathChecker())) {
                    SCOPED_TRACE(hook);
                    expectHookRunsOn(
                        *display.Surface(), strokes, hook, [&](Vec2 at) { return ink.GetPlacement().Apply(at); },
                        inkWidthAt(display, strokes[hook].GetGates().front()));
                }
            };
            {
                SCOPED_TRACE("finished");
                LetterDisplay display(nullptr);
                ASSERT_TRUE(display.SetLetter(letter));
                display.ShowWritten(pen);
                expectOnDisplay(display);
            }
            {
                SCOPED_TRACE("writing the next kaku");
                LetterDisplay display(nullptr);
                ASSERT_TRUE(display.SetLetter(letter));
                display.SetStrokeOrderPen(pen);
                display.WriteStrokeOrder({});
                const auto last = static_cast<int>(hooksOf(display.GetLetterPathChecker()).back());
                ASSERT_TRUE(RunUntil([&] { return display.Ink()->GetNumDrawnPaths() > last + 1; }, 20));
                expectOnDisplay(display);
            }
            SCOPED_TRACE("written");
            LetterFrame& frame = frames->Deploy(letter, {.Host = &screen, .Pen = pen});
            const LetterPathChecker& checker = frame.GetLetterPathChecker();
            const std::vector<std::size_t> hooks = hooksOf(checker);
            while (checker.GetKakuIndexFromStrokeIndex(static_cast<int>(hooks.back())) >= checker.GetCurrentKakuIndex())
                WriteNextKaku(frame);
            // Once the tint of a right kaku, which lies on its shape over it, has gone.
            RunFor(2);
            const std::span<const StrokePathChecker> strokes = checker.GetStrokes();
            for (const std::size_t hook : hooks) {
                SCOPED_TRACE(hook);
                expectHookRunsOn(
                    *frame.Surface(), strokes, hook, [](Vec2 at) { return at; },
                    strokes[hook].GetGates().front().PenWidth * INK_PER_PEN_WIDTH * PenTexture::Load(pen).WidthScale);
            }
        }
    }
}

/// The rails that a track's line lays, each as the places where the rows of its mesh cross it, one line after
/// another: the rows of a line whose ends are cut flat are all the mesh holds of it.
std::vector<std::vector<Vec2>> railsOf(const Mesh& mesh, float across)
{
    // A textured row runs from one faded edge through the opaque edge, the middle and the other opaque edge to the
    // other faded one.
    constexpr std::size_t ROW = 5;
    std::vector<std::vector<Vec2>> rails;
    std::vector<Vec2> near;
    std::vector<Vec2> far;
    float lastAlong = 0;
    const auto finish = [&] {
        if (near.size() > 1) {
            rails.push_back(std::move(near));
            rails.push_back(std::move(far));
        }
        near.clear();
        far.clear();
    };
    for (std::size_t i = 0; i + ROW <= mesh.Vertices.size(); i += ROW) {
        const std::span<const Mesh::Vertex> row(mesh.Vertices.data() + i, ROW);
        EXPECT_TRUE(row[0].Uv.y == 0 && row[2].Uv.y == 0.5f && row[4].Uv.y == 1) << "not a row at " << i;
        // A line starts afresh where its rows' texture starts again at its head; past its last whole tile it holds
        // at the column that tiles start at.
        if (row[2].Uv.x < lastAlong || row[2].Uv.x == 0)
            finish();
        near.push_back(Lerp(row[1].Position, row[2].Position, across / 0.5f));
        far.push_back(Lerp(row[3].Position, row[2].Position, across / 0.5f));
        lastAlong = row[2].Uv.x;
    }
    finish();
    return rails;
}

TEST_F(Frames, ARailwaysRailsRunOnUnbrokenWhereItsCornersBend)
{
    // The rails lie this far in from the track's edges, as a share of its width.
    constexpr float RAIL = 0.24f;
    // A track bends round a circle of at least a width at its middle, so a rail turns by no more than the length of
    // it over the inner rail's radius, and an arc's last step short of that where it meets a straight; within this
    // many widths.
    constexpr float TIGHTEST_RADIUS = 1 - (0.5f - RAIL);
    constexpr float MOST_STEP = 0.15f;
    constexpr float SHORT_WIDTHS = 0.1f;
    const float STRAIGHT_ON = std::cos(0.001f);
    for (const QString& letter : {u"永"_s, u"口"_s, u"刀"_s, u"学"_s}) {
        drawWritten(letter, u"Railway"_s, [&](LetterDisplay&, const Drawing& drawing) {
            const Mesh* line = lineMesh(drawing);
            ASSERT_TRUE(line);
            // The track's width, across its first row.
            const float width = Distance(line->Vertices[1].Position, line->Vertices[3].Position);
            // It has no kink or step where an arc meets a straight: the rail turns no faster there than round the arc.
            for (const std::vector<Vec2>& rail : railsOf(*line, RAIL)) {
                std::vector<Vec2> ways;
                std::vector<float> lengths;
                std::vector<Vec2> turns;
                for (std::size_t i = 1; i < rail.size(); ++i) {
                    const Vec2 way = (rail[i] - rail[i - 1]).Normalized();
                    // A row laid on a straight piece of the mesh, as where the last whole tile ends, is no turn.
                    if (!ways.empty() && Dot(ways.back(), way) > STRAIGHT_ON) {
                        lengths.back() += Distance(rail[i - 1], rail[i]);
                        turns.back() = rail[i];
                        continue;
                    }
                    ways.push_back(way);
                    lengths.push_back(Distance(rail[i - 1], rail[i]));
                    turns.push_back(rail[i]);
                }
                for (std::size_t i = 0; i + 1 < ways.size(); ++i) {
                    float covered = 0;
                    for (std::size_t j = i + 1; j < ways.size() && covered < SHORT_WIDTHS * width; ++j) {
                        const float turn = std::acos(std::clamp(Dot(ways[i], ways[j]), -1.0f, 1.0f));
                        const float between = (lengths[i] + lengths[j]) / 2 + covered;
                        EXPECT_LT(turn, MOST_STEP + between / (TIGHTEST_RADIUS * width))
                            << "at " << turns[i].x << ", " << turns[i].y;
                        covered += lengths[j];
                    }
                }
            }
        });
    }
}

TEST_F(Frames, AWonKakuFlashesOnlyInTheFrameThatHasIt)
{
    LetterFrame& frame = frames->Deploy(u"二"_s, {.Host = &screen, .IsOnlineBattle = true});
    frame.SetCumulativeKakuNoOffset(5);
    WriteLetter(frame);
    EXPECT_THAT(screen.Kakus, ElementsAre(6, 7));
    for (const int questionKakuIndex : {0, 4, 5, 7})
        frame.OnKakuWon(questionKakuIndex);
    EXPECT_EQ(PlayedSounds.count(u"Sounds/CorrectShort.wav"_s), 1);
}

TEST_F(Frames, ASubFrameShowsTheSameWritingSmaller)
{
    screen.SenderWidth = std::numeric_limits<float>::quiet_NaN();
    LetterFrame& theirs =
        frames->Deploy(u"村"_s, {.Host = &screen, .Drawer = DrawerType::Opponent, .IsOnlineBattle = true});
    LetterFrame& mine = frames->Deploy(u"村"_s, {.IsOnlineBattle = true, .Mirror = &theirs.GetMirrorReceiver()});
    // A hint's trace lies under my ink; on their frame it is a mark of my side.
    const auto expectMirrored = [&](int myOrder, int theirOrder) {
        const auto inFrameWidths = [&](const LetterFrame& frame) {
            const DrawSurface& surface = *frame.Surface();
            const int order = &frame == &mine ? myOrder : theirOrder;
            const QRectF box = drawnBounds(surface, order, order).translated(-surface.Center.x, -surface.Center.y);
            return QLineF(box.topLeft() / surface.Side, box.bottomRight() / surface.Side);
        };
        EXPECT_GT(inFrameWidths(mine).length(), 0.2);
        EXPECT_LT(QLineF(inFrameWidths(mine).p1(), inFrameWidths(theirs).p1()).length(), 0.06);
        EXPECT_LT(QLineF(inFrameWidths(mine).p2(), inFrameWidths(theirs).p2()).length(), 0.06);
    };

    mine.ShowHint(false, false, StrokeTracer::TraceColor::BLUE);
    RunFor(0.6f);
    expectMirrored(InkOrder::HINT_FRONT, InkOrder::MARKS);
    WriteLetter(mine);
    RunFor(1);
    expectMirrored(InkOrder::INK, InkOrder::INK);
    EXPECT_THAT(screen.TheirBalls, ElementsAre(4, 7));

    mine.EraseDrawnLetter();
    RunFor(1);
    EXPECT_TRUE(inkBounds(*theirs.Surface()).isNull());
}

TEST_F(Frames, TheOpponentsSmallFrameShowsPlainVermilionStrokesOnPlainPaper)
{
    ToolManager& tools = ToolManager::Instance();
    tools.SetActiveToolType(tools.FindOrDefault(ToolCategory::Paper, u"Wood01"_s));
    LetterFrame& theirs = frames->Deploy(
        u"山"_s, {.Host = &screen, .Drawer = DrawerType::Opponent, .Pen = u"Rainbow"_s, .IsOnlineBattle = true});
    LetterFrame& mine = frames->Deploy(u"山"_s, {.IsOnlineBattle = true, .Mirror = &theirs.GetMirrorReceiver()});
    const auto expectOnlyVermilion = [&](const char* when) {
        std::set<std::array<std::uint8_t, 4>> colours;
        for (const int order : {InkOrder::INK, InkOrder::STAMPS, InkOrder::EMPHASIS, InkOrder::MARKS})
            colours.merge(inkColours(*theirs.Surface(), order));
        ASSERT_FALSE(colours.empty()) << when;
        // A fading mark's colour comes times its opacity.
        for (const std::array<std::uint8_t, 4>& colour : colours) {
            const float opacity = colour[3] / 255.0f;
            const std::array<std::uint8_t, 4> vermilion = bytesOf(Theme::vermilion);
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(colour[channel], opacity * vermilion[channel], 1.5) << when;
        }
    };
    WriteLetter(mine);
    // The praise that the writer's own frame shows in gold, its sparks at a hook too, and the green of a won kaku,
    // keep to vermilion here.
    DrawingMirror& peer = theirs.GetMirrorReceiver();
    peer.AddRemoteHaneParticle();
    peer.AddRemoteAlignedFrame({}, 1);
    peer.ShowRemoteDrawnPathTracer(2, 0.5f);
    peer.ShowRemoteLineSegment(2, EndType::TAIL_HORIZ);
    peer.AddRemoteKakuGroupEnergyBall({2});
    theirs.OnKakuWon(0);
    RunFor(0.1f);
    expectOnlyVermilion("while tinted");
    // Once the last stroke's tint has faded.
    RunFor(3);
    expectOnlyVermilion("after the tints");
    EXPECT_EQ(theirs.property("Paper").toUrl(),
              SpriteManager::GetLetterFrameBase(ToolManager::DEFAULT_PAPER_TYPE_NAME));
    EXPECT_EQ(mine.property("Paper").toUrl(), SpriteManager::GetLetterFrameBase(u"Wood01"_s));
}

TEST_F(Frames, APeerCannotBreakOrFloodASubFrame)
{
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    LetterFrame& frame = frames->Deploy(u"山"_s, {.Host = &screen, .Drawer = DrawerType::Opponent, .Pen = u"../?"_s});
    DrawingMirror& peer = frame.GetMirrorReceiver();
    const auto sendEffects = [&] {
        peer.AddRemoteHaneParticle();
        for (const KakuGroup& group : {KakuGroup{}, KakuGroup{0}, KakuGroup{1, 4}, KakuGroup{1, 1}})
            peer.AddRemoteKakuGroupEnergyBall(group);
        peer.AddRemoteAlignedFrame({}, NOT_A_NUMBER);
        peer.ShowRemoteDrawnPathTracer(0, NOT_A_NUMBER);
        peer.ShowRemoteDrawnPathTracer(-1, 0.5f);
        peer.ShowRemoteLineSegment(0, static_cast<EndType>(9));
        peer.AddRemoteStrokeTraceParticle(0.2f, 0.4f, {1e30f, 0});
        peer.SetRemoteStrokeTraceParticleSizeAndPosition(NOT_A_NUMBER, {});
    };
    sendEffects();
    peer.ResetRemoteLastDrawnPath();
    peer.AddRemoteDrawnPath(true);
    for (const InkPoint& point :
         {InkPoint{{NOT_A_NUMBER, 0}, {}, 0.4f}, InkPoint{{}, {1e9f, 0}, 0.4f}, InkPoint{{}, {}, -1}})
        peer.AddRemotePoint(point);
    EXPECT_EQ(frame.GetPathDrawer().GetDrawnPaths().back().GetNumPoints(), 0);
    peer.AddRemotePoint({{}, {}, 0.4f, true});
    sendEffects();
    RunFor(0.1f);
    EXPECT_TRUE(drawnBounds(*frame.Surface(), InkOrder::EMPHASIS, InkOrder::EMPHASIS).isNull());

    for (int i = 0; i < 1000; ++i)
        peer.AddRemotePoint({{1, 1}, {1, 1}, 0.4f});
    EXPECT_EQ(frame.GetPathDrawer().GetDrawnPaths().back().GetNumPoints(), MirrorReceiver::MAX_POINTS_PER_SEGMENT);
    for (int i = 0; i < 1000; ++i) {
        peer.AddRemoteDrawnPath(true);
        peer.AddRemoteAlignedFrame({}, 1);
    }
    EXPECT_LE(frame.GetPathDrawer().GetNumDrawnPaths(), MirrorReceiver::MAX_SEGMENTS);
    EXPECT_LT(frame.findChildren<Graphic*>().size(), 1000);
    RunFor(1);
    EXPECT_TRUE(screen.TheirBalls.empty());
}

TEST_F(Frames, ADisplayReplaysTheStrokeOrderWithPlainComments)
{
    LetterDisplay display(nullptr);
    BareFrames::Place(display, {100, 100, 600, 400});
    ASSERT_TRUE(display.SetLetter(u"三"_s));
    display.SetKakuCommentEntries({{2, {2}, u"earlier"_s}, {1, {1, 2}, u"<b>later</b>"_s}, {99, {99}, u"outside"_s}});
    int ends = 0;
    display.PlayStrokeOrder([&] { ++ends; });

    ASSERT_TRUE(RunUntil([] { return IsVisible(u"hintMessage"_s); }, 2));
    EXPECT_EQ(TextOf(u"hintMessage"_s), u"<b>later</b>"_s);
    const qreal heightOfTwo = inkBounds(*display.Surface()).height();
    RunFor(8);
    EXPECT_GT(inkBounds(*display.Surface()).height(), 1.5 * heightOfTwo);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(IsVisible(u"hintMessage"_s));

    // The strokes to come lie under the replay as a pale shape as wide as the ink, never as a thin gold wire, and each
    // goes once its stroke is written.
    ASSERT_TRUE(display.SetLetter(u"一"_s));
    display.PlayStrokeOrder();
    RunFor(0.05f);
    const QRectF guide = drawnBounds(*display.Surface(), InkOrder::HINT_BACK, InkOrder::HINT_FRONT);
    EXPECT_THAT(inkColours(*display.Surface(), InkOrder::HINT_BACK), ElementsAre(bytesOf(Theme::hintOther)));
    RunFor(3);
    EXPECT_FALSE(showsShape(*display.Surface()));
    EXPECT_NEAR(guide.height(), inkBounds(*display.Surface()).height(), 0.05 * guide.height());

    ASSERT_TRUE(display.SetLetter(u"三"_s));
    std::vector<int> picked;
    display.SetOnStrokeTouchedHandler([&](int segment) { picked.push_back(segment); });
    for (const QPointF place : {QPointF(400, 430), QPointF(150, 300), QPointF(400, 170)})
        TapAt(place);
    EXPECT_THAT(picked, ElementsAre(2, 0));
}

TEST_F(Frames, AGuideGoesByItselfOrAtATap)
{
    HintButtonSuggestionGuide guide(nullptr, u"HANE_IS_NEEDED_HERE"_s);
    guide.Open();
    BareFrames::Place(guide, {100, 100, 500, 120});
    Tap(u"HANE_IS_NEEDED_HERE"_s);
    RunFor(0.4f);
    EXPECT_FALSE(guide.IsActive());

    guide.Open();
    RunFor(1.9f);
    EXPECT_TRUE(guide.IsOpen());
    RunFor(0.5f);
    EXPECT_FALSE(guide.IsActive());
    EXPECT_TRUE(guide.IsAlreadyShown);
}

TEST_F(Frames, EachSidesCircleHasItsOwnSoundAndEnds)
{
    int ends = 0;
    for (const bool isOpponents : {false, true}) {
        CorrectCircle circle(nullptr);
        circle.OnCircleShownHandler = [&] { ++ends; };
        circle.IsOpponents = isOpponents;
        circle.Show(isOpponents, true);
        EXPECT_TRUE(circle.IsShowing());
        RunFor(1);
        EXPECT_FALSE(circle.IsShowing());
    }
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(PlayedSounds.filter(u"Correct"_s),
                ElementsAre(u"Sounds/Correct.wav"_s, u"Sounds/CorrectOpponent.wav"_s));
}

TEST_F(Frames, AHintsTraceOfTheNextKakuLiesUnderTheInkInTheHintsColour)
{
    LetterFrame& frame = frames->Deploy(u"目"_s, {.Host = &screen});
    for (int kaku = 0; kaku < 4; ++kaku)
        WriteNextKaku(frame);
    RunFor(1);
    frame.ShowHint(false, true, StrokeTracer::TraceColor::BLUE);
    RunFor(0.6f);
    // The bottom of 目 is traced where the strokes written meet it, under them, in the colour that the shape gives the
    // current kaku, and not as a bar of another colour lying over them.
    const QRectF trace = drawnBounds(*frame.Surface(), InkOrder::HINT_FRONT, InkOrder::HINT_FRONT);
    ASSERT_FALSE(trace.isNull());
    EXPECT_TRUE(drawnBounds(*frame.Surface(), InkOrder::INK + 1, InkOrder::MARKS).isNull());
    const std::set<std::array<std::uint8_t, 4>> colours = inkColours(*frame.Surface(), InkOrder::HINT_FRONT);
    ASSERT_FALSE(colours.empty());
    const Rgba shown = rgbaOf(*colours.rbegin());
    const Rgba hint = Rgba::From(Theme::hintCurrent);
    EXPECT_LT(std::abs(shown.r - hint.r) + std::abs(shown.g - hint.g) + std::abs(shown.b - hint.b), 0.15f);
}

TEST_F(Frames, TheBrushTurnsACornerAsThinAsItHasBecomeWithNoLump)
{
    constexpr int STEPS = 400;
    LetterFrame& frame = frames->Deploy(u"口"_s, {.Host = &screen});
    // The upright on the left, then the top that turns down the right side.
    WriteNextKaku(frame);
    WriteNextKaku(frame);
    RunFor(2);
    const auto isShape = inkShapeOf(*frame.Surface());
    const QRectF box = drawnBounds(*frame.Surface(), InkOrder::INK, InkOrder::INK);
    // How thick the top is at a share of the box's width, within its upper quarter.
    const auto topAt = [&](double share) {
        const double x = box.left() + share * box.width();
        const double reach = box.height() / 4;
        return inkAlong(isShape, {x, box.bottom()}, {x, box.bottom() - reach}, STEPS) * reach;
    };
    const double middle = topAt(0.55);
    ASSERT_GT(middle, 0);
    double nearCorner = 0;
    for (double share = 0.7; share < 0.84; share += 0.02)
        nearCorner = std::max(nearCorner, topAt(share));
    EXPECT_LT(nearCorner, 1.1 * middle);
}

TEST_F(Frames, AKakuWrittenAtAnEvenSpeedIsTintedInTheBrushsShapeAtOnce)
{
    constexpr int STEPS = 200;
    LetterFrame& frame = frames->Deploy(u"二"_s, {.Host = &screen});
    // The pen runs at one speed from end to end, and the very still after it is lifted shows the kaku tinted.
    WriteNextKaku(frame);
    const auto isShape = inkShapeOf(*frame.Surface());
    ASSERT_THAT(inkColours(*frame.Surface()), ElementsAre(bytesOf(Theme::green)));
    const QRectF shape = drawnBounds(*frame.Surface(), InkOrder::INK, InkOrder::INK);
    const auto thicknessAt = [&](double share) {
        const double x = shape.left() + share * shape.width();
        return inkAlong(isShape, {x, shape.top()}, {x, shape.bottom()}, STEPS) * shape.height();
    };
    // Pressed hard at the head, as the brush is set down, thinner on the way, and pressed again where it stops: no bar
    // of even width, in the tint as in the ink.
    EXPECT_GT(thicknessAt(0.08), 1.5 * thicknessAt(0.5));
    double stop = 0;
    for (double share = 0.86; share < 0.98; share += 0.02)
        stop = std::max(stop, thicknessAt(share));
    EXPECT_GT(stop, 1.2 * thicknessAt(0.5));
}
