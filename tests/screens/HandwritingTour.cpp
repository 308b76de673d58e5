/*
 * Draws handwriting outside a quiz and takes pictures of it, either as sheets of many written
 * letters in a grid or as single writing frames that strokes are written into. The sheet tour
 * builds lists of samples and hands them to one helper, which cuts them into pages. The frame
 * tours deploy frames on a BareFrames, write with the harness's stroke functions and shoot between
 * the steps. Their steps build on the ink and the time already spent, so moving one changes the
 * pictures after it.
 */
#include "core/kanji/KanjiGradeManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "handwriting/frame/CorrectCircle.h"
#include "handwriting/frame/LetterDisplay.h"
#include "tests/harness/BareFrames.h"
#include "tests/harness/Handwriting.h"
#include "tests/screens/ScreenTour.h"

namespace {

class InkSheets : public ScreenTour {
protected:
    // A letter to draw and what to draw it with. Lists may leave out the pen or the paper, and an
    // empty name is then passed to the display.
    struct Sample {
        QString Letter;
        QString Pen;
        QString Paper;
    };

    // Runs after the base constructor, so this size replaces the device's. Its 3:4 shape is what
    // the count of rows on a sheet relies on.
    InkSheets() { Options.Engine.ScreenPixels = {960, 1280}; }

    // Fills square cells row by row and takes one picture per full or begun sheet, numbered from
    // 1; an empty list gives no picture.
    void ShootSheets(const QString& name, const QList<Sample>& samples, int columns)
    {
        const qreal cell = Camera::PANEL_WIDTH / static_cast<qreal>(columns);
        // The rows that fit a 3:4 screen, rounded down: 6 columns give 8 rows and 48 letters, 3
        // give 4 rows and 12, while 4 give 5 rows and 20, with a strip left free at the foot.
        const int perSheet = columns * (columns * 4 / 3);
        for (int first = 0; first < samples.size(); first += perSheet) {
            // Made anew for each sheet and alive until its picture is taken, as the displays are
            // created on it.
            BareFrames sheet;
            for (int i = 0; const Sample& sample : samples.mid(first, perSheet)) {
                auto* display = new LetterDisplay(&sheet);
                EXPECT_TRUE(display->SetLetter(sample.Letter));
                display->ShowWritten(sample.Pen);
                // With 6 columns, sample 7 of a sheet lands in column 1 of row 1, both counted
                // from 0.
                const QPoint place(i % columns, i / columns);
                BareFrames::Place(*display, QRectF(QPointF(place) * cell, QSizeF(cell, cell)).adjusted(4, 4, -4, -4));
                display->SetPaper(sample.Paper);
                ++i;
            }
            Shoot(u"%1-%2"_s.arg(name).arg(first / perSheet + 1), 0.1f);
        }
    }
};

/// A battle's screen as far as a balloon by my frame sees it: the opponent's frame with its paper is taken.
struct BattleHost : FrameHost {
    explicit BattleHost(const LetterFrameLayouter& layouter) : layouter(layouter) {}
    QList<QRectF> TakenAroundFrame() const override
    {
        // True asks for the opponent's corners, false for mine. They are converted to the stage
        // first, so that the paper's reach, a share of the width, is added in stage units.
        const QRectF theirs(
            CoordConverter::ConvRelPosToStagePos(layouter.GetCornerPosRel(true, FrameCorner::TopLeft)),
            CoordConverter::ConvRelPosToStagePos(layouter.GetCornerPosRel(true, FrameCorner::BottomRight)));
        const qreal paper = theirs.width() * LetterFrameLayouter::PAPER_REACH;
        return {theirs.adjusted(-paper, -paper, paper, paper)};
    }
    // Held by reference, so the layouter must outlive this host.
    const LetterFrameLayouter& layouter;
};

} // namespace

TEST_F(InkSheets, LettersPensAndPapers)
{
    constexpr int NUM_LETTERS = 240;
    // An unset variable counts as the Japanese phone, so a plain run draws the sheets. The skip
    // comes before the boot and returns from the test.
    if (qEnvironmentVariable("TESSARO_TOUR", u"ja-phone"_s) != u"ja-phone")
        GTEST_SKIP() << "The sheets are the same in every language and on every device.";
    Boot();
    const QString all = KanjiGradeManager::Instance().GetAllLetters();
    QList<Sample> letters;
    // Takes letters at even steps through the whole list: of 2400, every tenth from index 10 to
    // 2390. Starting at 1 leaves one place for the letter added below, so the 240 fill exactly
    // five sheets of 48.
    for (int i = 1; i < NUM_LETTERS; ++i)
        letters.append({all[i * all.size() / NUM_LETTERS]});
    letters.append({u"鬱"_s});
    ShootSheets(u"ink-letters"_s, letters, 6);

    QList<Sample> pens;
    for (const ToolTypeEntry& pen : ToolManager::Instance().GetToolTypeList(ToolCategory::Pen))
        pens.append({u"海"_s, pen.Type});
    ShootSheets(u"ink-pens"_s, pens, 3);

    // Dots, corners and hooks in the pens that draw them in their own way.
    QList<Sample> dots;
    for (const QString& pen : {u"Road"_s, u"Railway"_s}) {
        for (const QString& letter : {u"永"_s, u"心"_s, u"口"_s, u"犬"_s, u"学"_s, u"以"_s, u"大"_s, u"小"_s, u"田"_s})
            dots.append({letter, pen});
    }
    ShootSheets(u"ink-dots"_s, dots, 3);

    // Corners, a crossing and dots in the pens whose look is in their surface.
    QList<Sample> surfaces;
    for (const QString& pen : {u"Hammer"_s, u"BlueCrayon"_s, u"GreenCrayon"_s}) {
        for (const QString& letter : {u"口"_s, u"大"_s, u"心"_s, u"小"_s})
            surfaces.append({letter, pen});
    }
    ShootSheets(u"ink-surfaces"_s, surfaces, 4);

    // Hooks of every kind, each growing out of its line, in the default pen and in brushes and a pencil.
    QList<Sample> hooks;
    // Four pens with five letters each fill one sheet of 20 exactly; one more pen or letter would
    // start a second.
    for (const QString& pen : {u"DefaultPen"_s, u"WritingBrush"_s, u"RedWritingBrush"_s, u"Pencil"_s}) {
        for (const QString& letter : {u"水"_s, u"手"_s, u"心"_s, u"式"_s, u"子"_s})
            hooks.append({letter, pen});
    }
    ShootSheets(u"ink-hooks"_s, hooks, 4);

    QList<Sample> papers;
    for (const ToolTypeEntry& paper : ToolManager::Instance().GetToolTypeList(ToolCategory::Paper))
        papers.append({u"永"_s, {}, paper.Type});
    ShootSheets(u"ink-papers"_s, papers, 4);
}

TEST_F(ScreenTour, WritingFrame)
{
    Boot();
    const QString comment = StartLanguage == Language::Jp ? u"水がはねる三つのしずく"_s : u"three drops of water"_s;
    SettingManager::Instance().SetKakuCommentEntries(u"海"_s, {{1, {1, 2, 3}, comment}});
    BareFrames frames(FrameLayoutType::BATTLE);
    // The opponent's frame comes first, because mine is given its mirror receiver.
    LetterFrame& theirs = frames.Deploy(u"海"_s, {.Drawer = DrawerType::Opponent, .IsOnlineBattle = true});
    BattleHost host(frames.Layouter);
    LetterFrame& mine = frames.Deploy(u"海"_s, {.Host = &host, .Mirror = &theirs.GetMirrorReceiver()});

    mine.ShowHint(true, true, StrokeTracer::TraceColor::BLUE);
    for (int kaku = 0; kaku < 3; ++kaku)
        WriteNextKaku(mine);
    // The short settle times in this test catch passing states, as the picture is taken only after
    // that much time has run.
    Shoot(u"frame-comment"_s, 0.25f);
    mine.HideHint();
    RunFor(2);

    WriteNextKaku(mine);
    WriteNextKaku(mine);
    Shoot(u"frame-flash"_s, 0.08f);
    WriteStroke(mine, {{-0.3f, -0.1f}, {-0.3f, -0.12f}});
    WriteWrongStroke(mine);
    Shoot(u"frame-miss"_s, 0.4f);
    RunFor(3);

    WriteLetter(mine);
    auto* circle = new CorrectCircle(&frames);
    // False picks my own frame's measures here, as true picks the opponent's in the host above.
    circle->SetCenterOffset(0.9f * frames.Layouter.GetFrameWidthRel(false), frames.Layouter.GetCenterOffsetRel(false));
    Stage::Instance().Show(circle);
    circle->Show(false, false);
    Shoot(u"frame-correct"_s, 0.5f);

    // The flag lives in a singleton and stays on from here, so this step comes last, after the
    // pictures that should not show the overlay.
    ParamTable::Instance().IsDebugDrawEnabled = true;
    mine.EraseDrawnLetter();
    Shoot(u"frame-judge-overlay"_s, 3);
}

TEST_F(ScreenTour, HookBalloon)
{
    Boot();
    BareFrames frames(FrameLayoutType::SINGLE);
    LetterFrame& frame = frames.Deploy(u"水"_s);
    // A first stroke that stops short of its hook is refused; once its trace is drawn, the balloon points at the hook.
    const Vec2 head = NextStroke(frame).front();
    WriteStroke(frame, {head, head + Vec2{0, -0.1f}});
    EXPECT_TRUE(RunUntil([] { return IsVisible(u"hintMessage"_s); }, 3));
    Shoot(u"frame-hook"_s, 0.3f);
}

TEST_F(ScreenTour, PensInTheFrame)
{
    if (qEnvironmentVariable("TESSARO_TOUR", u"ja-phone"_s) != u"ja-phone")
        GTEST_SKIP() << "A pen looks the same in every language, and the phone's frame is the smallest.";
    Boot();
    // The pens whose look is in their form rather than their colour, at the size they are written at.
    for (const QString& pen : {u"Blue3dPen"_s, u"Orange3dPen"_s, u"Hammer"_s}) {
        // New frames for each pen, so that no ink of the pen before is in the picture.
        BareFrames frames(FrameLayoutType::SINGLE);
        WriteLetter(frames.Deploy(u"海"_s, {.Pen = pen}));
        RunFor(2);
        Shoot(u"frame-pen-%1"_s.arg(pen));
    }
}
