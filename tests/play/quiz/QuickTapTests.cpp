// Taps as quick as a mouse click or a finger's flick: a press and its release within one frame, and the next tap on
// the same spot a frame later.

#include "core/settings/SettingManager.h"
#include "handwriting/frame/LetterFrame.h"
#include "handwriting/pen/PathDrawer.h"
#include "play/quiz/reading/YomiInputFrame.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/QuizMoves.h"

namespace {

class QuickTap : public GameTest, public testing::WithParamInterface<PointerKind> {
    void SetUp() override
    {
        Boot();
        UseSchoolGrades();
        UsePointer(GetParam());
    }
};

void tapWithinOneFrame(const QString& name)
{
    const QPointF at = CenterOf(name);
    Press(at);
    Release(at);
    Step();
}

int missesOfTheOpenFrame()
{
    return FindOpenFrame().GetPathDrawer().GetNumMisses();
}

TEST_P(QuickTap, SpellsAReadingAndAsksForEveryHint)
{
    StartCourse(SentenceCourse({u"[山,やま]だ"_s}), true);
    YomiInputFrame& frame = FindReadingFrame();
    RunFor(1);
    const QStringList tiles = frame.property("Tiles").toStringList();
    const auto tapKana = [&](const QString& kana) { tapWithinOneFrame(u"tile%1"_s.arg(tiles.indexOf(kana))); };
    tapKana(u"や"_s);
    EXPECT_EQ(frame.Answer(), u"や"_s);
    tapWithinOneFrame(u"backspace"_s);
    EXPECT_EQ(frame.Answer(), QString());

    // Each hint counts as a miss, however quickly it follows the last: two make the reading weak by 2.
    tapWithinOneFrame(u"yomiHint"_s);
    tapWithinOneFrame(u"yomiHint"_s);
    tapKana(u"や"_s);
    tapKana(u"ま"_s);
    RunFor(1);
    EXPECT_EQ(SettingManager::Instance().GetKanjiWeakScore(u"山"_s, true), 2);
}

TEST_P(QuickTap, AsksForTheWritingHintTwice)
{
    StartCourse(GradeCourse(Grade::Ten_N5, u"山"_s));
    FindOpenFrame();
    RunFor(1);
    tapWithinOneFrame(u"hint"_s);
    EXPECT_EQ(missesOfTheOpenFrame(), 1);
    tapWithinOneFrame(u"hint"_s);
    EXPECT_EQ(missesOfTheOpenFrame(), 2);
}

INSTANTIATE_TEST_SUITE_P(, QuickTap, testing::Values(PointerKind::Mouse, PointerKind::Finger),
                         [](const auto& kind) { return kind.param == PointerKind::Mouse ? "Mouse" : "Finger"; });

} // namespace
