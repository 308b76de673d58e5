/// The computer on the training screen: as a passing stranger, and as a developer's stand-in.

#include "core/settings/SettingManager.h"
#include "play/opponent/strangers/FloatingStrangerAvatarButton.h"
#include "play/quiz/QuestionPanel.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/QuizMoves.h"

namespace {

const QString STRANGER = u"stranger"_s;

// The helpers look through the panel's live children on each call, so a count reflects the moment
// it is asked for.
class Passersby : public GameTest {
protected:
    static LetterFrame& Train(const QString& sentence = u"[森,もり]"_s)
    {
        StartCourse(SentenceCourse({sentence, u"[山,やま]"_s}));
        return FindOpenFrame();
    }
    static QList<LetterFrame*> StrangersFrames()
    {
        QList<LetterFrame*> frames = QuestionPanel::Instance().findChildren<LetterFrame*>();
        // The panel holds my own frames as well, so the drawer type is what tells a stranger's
        // apart.
        frames.removeIf([](const LetterFrame* frame) { return frame->GetDrawerType() != DrawerType::Stranger; });
        return frames;
    }
    static qsizetype NumButtons()
    {
        return QuestionPanel::Instance().findChildren<FloatingStrangerAvatarButton*>().size();
    }
};

TEST_F(Passersby, OneComesByWritesTheLetterAndGoes)
{
    Boot();
    LetterFrame& mine = Train();
    RunFor(4.5f);
    EXPECT_FALSE(IsVisible(STRANGER));
    TapStranger();
    RunFor(0.2f);
    ASSERT_EQ(StrangersFrames().size(), 1);

    // The QPointer turns null when the frame is deleted, which is how the wait below learns that
    // the stranger has gone.
    const QPointer<LetterFrame> theirs = StrangersFrames().first();
    int segmentsSeen = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Counted only while the frame is deployed, so the last count outlives the frame and
            // can be compared with my letter's strokes.
            if (theirs && theirs->GetFrameState() == FrameState::DEPLOYED)
                segmentsSeen = theirs->GetPathDrawer().GetNumDrawnPaths();
            return !theirs;
        },
        60));
    EXPECT_EQ(segmentsSeen, mine.GetLetterPathChecker().GetNumTotalStrokes());
    // The stranger's strokes must leave my frame untouched: none drawn, none missed, and still
    // open to my writing.
    EXPECT_EQ(mine.GetPathDrawer().GetNumDrawnPaths(), 0);
    EXPECT_EQ(mine.GetPathDrawer().GetNumMisses(), 0);
    EXPECT_TRUE(mine.IsDrawingEnabled);
}

TEST_F(Passersby, OnlyOneWritesAndAllGoWithMyLetterOrTheCourse)
{
    Prepare = [] { ParamTable::Instance().IsScreenShotMode = true; }; // They open their frames but never finish.
    Boot();
    LetterFrame& mine = Train();
    TapStranger();
    RunFor(1);
    // On an empty list value(0) gives null, so the assertion below fails cleanly where first()
    // would not.
    const QPointer<LetterFrame> first = StrangersFrames().value(0);
    ASSERT_TRUE(first);
    TapStranger();
    RunFor(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(StrangersFrames().size(), 1);

    WriteLetter(mine);
    EXPECT_TRUE(RunUntil([] { return NumButtons() == 0 && StrangersFrames().isEmpty(); }, 3));

    TapStranger();
    QuestionPanel::Instance().HidePanel();
    RunFor(2);
    EXPECT_EQ(NumButtons(), 0);
}

TEST_F(Passersby, AnUntappedOneDriftsAwayAndNoneComeWhenSwitchedOff)
{
    Boot();
    LetterFrame& mine = Train();
    ASSERT_TRUE(RunUntil([] { return NumButtons() == 1; }, 7));
    const QPointer button = QuestionPanel::Instance().findChild<FloatingStrangerAvatarButton*>();
    // The button must still be there 11 seconds after it was seen, and gone by 15.7.
    RunFor(11);
    EXPECT_TRUE(button);
    RunFor(4.7f);
    EXPECT_FALSE(button);

    SettingManager::Instance().SetValue(u"SHOW_SAMPLE_STROKE_INPUT"_s, u"SHOW_SAMPLE_STROKE_INPUT_OFF"_s);
    WriteLetter(mine);
    RunFor(3);
    // Twenty seconds is well past the seven within which the first one came, so a new arrival
    // would show.
    EXPECT_FALSE(RunUntil([] { return NumButtons() > 0; }, 20));
}

TEST_F(Passersby, ADevelopersStandInWritesEveryBlankOfAQuestion)
{
    Prepare = [] { ParamTable::Instance().IsMyBdMode = ParamTable::Instance().IsPerfectBdMode = true; };
    Boot();
    Train(u"[大,だい][小,しょう]"_s);
    EXPECT_TRUE(RunUntil([] { return QuestionPanel::Instance().Cycle->CurrentQuestionNo == 2; }, 60));
}

} // namespace
