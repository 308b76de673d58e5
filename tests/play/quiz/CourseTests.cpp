/*
 * Plays courses in the booted game by taps and strokes, then checks what the screen shows and what
 * the settings have stored. A parameterised test takes every kind of course to its end under both
 * grade assignments and compares the coins paid. The other tests start one special course each and
 * look at a single behaviour, such as quitting, pointers, hints or layout. They all boot first,
 * start a course and let virtual time pass with RunFor or RunUntil before they look, since frames,
 * dialogs and results appear with a delay. Settings hold the state that outlasts a course, so
 * coins are compared with the amount before it.
 */
#include "core/MenuStringManager.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "handwriting/pen/PathDrawer.h"
#include "play/quiz/PlayMode.h"
#include "play/quiz/QuestionPanel.h"
#include "play/quiz/reading/YomiInputFrame.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/QuizMoves.h"
#include "ui/avatar/AvatarDisplay.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/panels/PanelManager.h"

#include <QQuickItem>

namespace {

QuestionPanel& quiz()
{
    return QuestionPanel::Instance();
}

SettingManager& settings()
{
    return SettingManager::Instance();
}

bool isHome()
{
    return PanelManager::Instance().GetActivePanel() == PanelManager::Instance().MainPanel;
}

// One row of the parameterised test: how to make the course, how it is answered and what it pays.
struct CourseKind {
    std::string Name;
    // A function rather than a finished course, because the rows are listed while tests are
    // registered, before a game has booted. The test calls it after Boot and after choosing the
    // grades.
    std::function<CourseParam()> Make;
    int Coins = 50;
    bool IsYomi = false;
};

// A course that poses exactly the given entry. The letter is the same in both the course and the
// entry, so the sentence has to ask for it.
CourseParam singleQuestion(const QString& type, const QString& sentence, const QString& entryType)
{
    CourseParam course = GradeCourse(Grade::Ten_N5, u"山"_s, type);
    course.OneShotQuestionEntry = {.QuestionString = sentence, .QuestionLetter = {u"山"_s}, .Type = entryType};
    return course;
}

// Starts from an empty sentence course to obtain the parameters of a course of one's own, then
// turns it into one made of two letters.
CourseParam kanjiSelection(MyCourseType type)
{
    CourseParam course = SentenceCourse({});
    course.MyCourseParam->CourseType = type;
    course.MyCourseParam->NumQuestions = 2;
    course.QuestionLetters = course.MyCourseParam->KanjiSelections = {u"山"_s, u"川"_s};
    // The letters also go into the library, so this changes settings and needs a booted game.
    for (const QString& kanji : course.QuestionLetters)
        settings().AddKanjiToMyLibrary(kanji);
    return course;
}

std::vector<CourseKind> courseKinds()
{
    // The inner function copies the type, since the outer reference is gone by the time a test
    // calls it.
    const auto ofType = [](const QString& type) {
        return [type] { return GradeCourse(Grade::Ten_N5, u"山川"_s, type); };
    };
    std::vector<CourseKind> kinds{
        {"Writing", [] { return GradeCourse(Grade::Ten_N5, u"一二三山川"_s); }},
        {"Reading", [] { return GradeCourse(Grade::Ten_N5, u"一二三山川"_s); }, 30, true},
        {"TopGrade",
         [] {
             // Looked up when the test runs, because the top grade may depend on the assignment
             // the test has just set.
             const Grade top = ParamTable::GetUpmostGrade();
             return GradeCourse(top, KanjiGradeManager::Instance().GetAllLettersInGrade(top).left(2));
         }},
        {"Practice", ofType(u"PRACTICE"_s), 0},
        {"RandomWriting", ofType(u"RANDOM_WRITING"_s)},
        {"RandomReading", ofType(u"RANDOM_READING"_s), 30, true},
        {"WeakLetters", ofType(u"WEAK_LETTERS"_s)},
        {"OneShot", [] { return singleQuestion(u"ONE_SHOT"_s, u"あの[山,やま]だ。"_s, {}); }},
        {"SpecifiedLetter", [] { return singleQuestion(u"SPECIFIED_LETTER"_s, u" [山,PH][山,]"_s, u"PRACTICE"_s); }, 0},
        {"MySentences",
         [] {
             return SentenceCourse({u"[火,か][山,ざん]だ。"_s, u"[川,かわ]だ。"_s});
         }},
        {"MyKanji", [] { return kanjiSelection(MyCourseType::ByKanjiSelection); }},
        {"MyLibrary", [] { return kanjiSelection(MyCourseType::FromMyLibrary); }},
    };
    for (int number = 1; number <= 5; ++number)
        kinds.push_back({"Introduction" + std::to_string(number),
                         [number] { return GenreCourse(Genre::Introduction, {}, number); }, 30});
    // Runs during registration as well, so the list of genres has to be available without a booted
    // game. A new genre in the list is tested without a change here.
    for (const Genre genre : ParamTable::GetGenres())
        kinds.push_back({ParamTable::GenreToMemberName(genre).toStdString(), [genre] { return GenreCourse(genre); }});
    return kinds;
}

// The parameter pairs a kind of course with a flag for the JLPT grades, so each kind is played
// twice.
class EveryCourse : public GameTest, public testing::WithParamInterface<std::tuple<CourseKind, bool>> {};

TEST_P(EveryCourse, PlaysToItsEndAndPays)
{
    const auto& [kind, isJlpt] = GetParam();
    Boot();
    // Set before the course is made, so that its letters and grade come from the right assignment.
    settings().SetValue(u"KANJI_GRADE_ASSIGNMENT"_s,
                        isJlpt ? u"KANJI_GRADE_ASSIGNMENT_JLPT"_s : u"KANJI_GRADE_ASSIGNMENT_POST2020"_s);
    const int coinsBefore = settings().GetNumCoins();
    const CourseParam course = kind.Make();
    // Two questions show the whole cycle; the plain courses keep their full length.
    if (course.Classification == Classification::ByGenre)
        ParamTable::NumTrainingQuestionsDefault = 2;

    StartCourse(course, kind.IsYomi);
    AnswerAll();
    FinishCourse();

    EXPECT_TRUE(isHome());
    // The difference is compared, not the total, so coins the player starts with do not matter.
    EXPECT_EQ(settings().GetNumCoins() - coinsBefore, kind.Coins);
    // A course with parameters of one's own is expected to keep a count of 0; the others count one
    // clearing.
    EXPECT_EQ(settings().GetCourseClearedCount(course), course.MyCourseParam ? 0 : 1);
    EXPECT_FALSE(Logged.Has(u"cannot be answered"_s));
    EXPECT_FALSE(Logged.Has(u"Too many lines"_s));
}

INSTANTIATE_TEST_SUITE_P(Quiz, EveryCourse, testing::Combine(testing::ValuesIn(courseKinds()), testing::Bool()),
                         [](const auto& test) {
                             // Gives names such as WritingJlpt and WritingSchool. GoogleTest needs
                             // them unique and made of letters and digits, so the kinds' names
                             // must be so too.
                             return std::get<0>(test.param).Name + (std::get<1>(test.param) ? "Jlpt" : "School");
                         });

class Quiz : public GameTest {
    void SetUp() override
    {
        Boot();
        // Fixes the assignment, because letters named in the tests belong to particular grades.
        UseSchoolGrades();
    }
};

TEST_F(Quiz, APracticeShowsItsKanjisReadingsAsTheCardDoes)
{
    CourseParam course = GradeCourse(Grade::Ten_N5, u"三"_s, u"SPECIFIED_LETTER"_s);
    course.OneShotQuestionEntry = {
        .QuestionString = u" [三,PH][三,]"_s, .QuestionLetter = {u"三"_s}, .Type = u"PRACTICE"_s};
    StartCourse(course);
    const auto shown = [](const QString& row) { return Find(row).property("shown").toString(); };
    EXPECT_EQ(shown(u"ON_YOMI"_s), u"サン"_s);
    // The reading carries markup. The plain text is compared first, and then the colour of the
    // ending is looked for in the raw string.
    const QString kun = shown(u"KUN_YOMI"_s);
    EXPECT_EQ(RichText::ToPlainText(kun), u"み、みつ、みっつ"_s);
    EXPECT_TRUE(kun.contains(RichText::Colored(u"つ"_s, Theme::onDarkSoft))) << kun.toStdString();
}

TEST_F(Quiz, AFailedLetterCostsItsOwnQuestionEvenAfterOneThatRecordsNothing)
{
    // Three questions with four blanks: the middle one has two, and its tag is not one the game
    // knows.
    const CourseParam course = SentenceCourse({u"[一,PHいち]"_s, u"[火,か][山,ざん]<img src=x>"_s, u"[二,に]"_s});
    const int coinsBefore = settings().GetNumCoins();
    StartCourse(course);
    AnswerNext();
    // The second answer fills the first blank of the middle question, so the frame opened next
    // belongs to its second blank.
    AnswerNext();
    FindOpenFrame();
    // Three hints make this letter count as failed, though it can still be written afterwards.
    for (int hints = 0; hints < 3; ++hints)
        Tap(u"hint"_s);
    AnswerAll();

    // One question of three is lost, not one blank of four: 2 / 3 gives 66 points.
    EXPECT_EQ(TextOf(u"score"_s), u"66 points"_s);
    EXPECT_EQ(FindAll(u"wrongMark"_s).size(), 1);
    EXPECT_TRUE(Sees(u"<img src=x>"_s)) << "a tag that is not ours shows as typed";
    const QList<MyQuestionEntry> stored = settings().GetMyCourseQuestionEntries(1);
    // Stops here if the list is shorter, as the lines below index into it.
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[1].QuestionPosedCount, 2);
    // One failed blank marks its own sentence once. The sentence after it must stay at 0, which
    // shows that the failure was not booked one place too far.
    EXPECT_EQ(stored[1].WeakCount, 1);
    EXPECT_EQ(stored[2].WeakCount, 0);
    FinishCourse();
    // Pay follows the score: 66 percent of the usual 50 coins is 33.
    EXPECT_EQ(settings().GetNumCoins() - coinsBefore, 33);
}

TEST_F(Quiz, MyAvatarIsGladAtAGoodResultOfATrainingOrAPractice)
{
    for (const QString& type : {ParamTable::COURSE_TYPE_NORMAL, ParamTable::COURSE_TYPE_PRACTICE}) {
        StartCourse(GradeCourse(Grade::Ten_N5, u"生"_s, type));
        AnswerAll();
        // Gives the results time to open before the avatar's face is read.
        RunFor(2);
        ASSERT_TRUE(IsVisible(u"results"_s)) << type.toStdString();
        EXPECT_EQ(quiz().Mode()->MyAvatar()->ShownAttachment(u"mouth_top"_s), u"mouth_top_laugh"_s)
            << type.toStdString();
        FinishCourse();
        // The next course of the loop can start only from the home screen, so a failure here ends
        // the test.
        ASSERT_TRUE(RunUntil(isHome, 3)) << type.toStdString();
    }
}

TEST_F(Quiz, TheResultShowsATopGradeAnswerAsAKanji)
{
    StartCourse(GradeCourse(Grade::Two, u"串"_s));
    AnswerAll();
    RunFor(1);
    EXPECT_TRUE(Sees(u"串"_s));
    EXPECT_TRUE(IsVisible(u"confetti"_s));
}

TEST_F(Quiz, QuittingWorksAtAnyMomentAndLeavesNothingRunning)
{
    // Before the first frame, while the circle shows, and while the next question is due.
    for (const float secondsAfterAnswer : {-1.0f, 0.0f, 1.6f}) {
        // Built anew in each round, while the game and its settings stay the same for all three.
        const CourseParam course = GradeCourse(Grade::Ten_N5, u"一二三"_s);
        StartCourse(course);
        // The negative value stands for quitting without writing at all.
        if (secondsAfterAnswer >= 0) {
            WriteLetter();
            RunFor(secondsAfterAnswer);
        }
        PressBack();
        Tap(u"confirmYes"_s);
        EXPECT_TRUE(RunUntil(isHome, 2));
        // Leaves time for any timer that survived the quitting to fire. Without it, a late next
        // question would go unnoticed.
        RunFor(5);
        EXPECT_EQ(quiz().Cycle->Plate(), nullptr);
        // Quitting must not count as clearing, even after a letter was answered.
        EXPECT_EQ(settings().GetCourseClearedCount(course), 0);
    }
}

TEST_F(Quiz, NothingIsWrittenThroughADialogAndTheEraserStartsTheLetterOver)
{
    StartCourse(GradeCourse(Grade::Ten_N5, u"三"_s));
    LetterFrame& frame = FindOpenFrame();
    RunFor(0.5f);
    // With no ink there is nothing to erase, so the button is hidden.
    EXPECT_FALSE(IsVisible(u"erase"_s));
    Tap(u"back"_s);
    // The dialog needs a moment to open, and only then is drawing expected to be off.
    RunFor(0.5f);
    EXPECT_FALSE(frame.IsDrawingEnabled);
    Tap(u"confirmNo"_s);

    // Looks for the frame again, which waits until it takes ink after the dialog has closed.
    WriteNextKaku(FindOpenFrame());
    EXPECT_GT(frame.GetPathDrawer().GetNumDrawnPaths(), 0);
    Tap(u"erase"_s);
    EXPECT_EQ(frame.GetPathDrawer().GetNumDrawnPaths(), 0);
}

TEST_F(Quiz, TheLastLetterStaysUnderItsCircleBeforeItGoesToItsBlank)
{
    StartCourse(GradeCourse(Grade::Ten_N5, u"山川"_s));
    // The frame may be destroyed once its letter has landed. QPointer then turns null, where a
    // plain reference would dangle.
    const QPointer<LetterFrame> frame = &FindOpenFrame();
    // Remembered before writing, to show later that the square has not moved.
    const QPointF written = CenterOf(u"writingSquare"_s);
    WriteNextKaku(*frame);
    EXPECT_FALSE(IsVisible(u"blankInk"_s)) << "A letter being written is not yet the sentence's.";
    WriteLetter(*frame);
    // The circle is drawn, and the letter stays where it was written, under it, taking no more ink; the blank of the
    // sentence already shows it.
    RunFor(1.2f);
    // Asserted, because the next lines dereference the pointer.
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameState(), FrameState::DEPLOYED);
    EXPECT_EQ(CenterOf(u"writingSquare"_s), written);
    EXPECT_FALSE(frame->IsDrawingEnabled);
    EXPECT_TRUE(IsVisible(u"correctCircle"_s));
    EXPECT_GT(frame->GetPathDrawer().GetNumDrawnPaths(), 0);
    EXPECT_TRUE(IsVisible(u"blankInk"_s));
    // Then it lands on its blank, which keeps it, with the circle gone, and the next question comes.
    ASSERT_TRUE(RunUntil([&] { return !frame || frame->GetFrameState() == FrameState::STOWED; }));
    EXPECT_FALSE(IsVisible(u"correctCircle"_s));
    EXPECT_TRUE(IsVisible(u"blankInk"_s));
    // The last step of the sequence: the second question may come only after the letter has
    // reached its blank.
    ASSERT_TRUE(RunUntil([] { return quiz().Cycle->CurrentQuestionNo == 2; }));
}

TEST_F(Quiz, AStylusIsOfferedToWriteAloneOnceAndFingersAskToBeLetBackIn)
{
    const auto numDrawn = [](LetterFrame& frame) { return frame.GetPathDrawer().GetNumDrawnPaths(); };
    // Answers with the mouse, so the tap is neither a stylus nor a finger. The pointer stays a
    // mouse afterwards, so each later step has to choose its own again.
    const auto answer = [](const QString& yes) {
        UsePointer(PointerKind::Mouse);
        EXPECT_TRUE(Sees(UiText(yes)));
        Tap(u"confirmYes"_s);
        RunFor(0.5f);
    };
    StartCourse(GradeCourse(Grade::Ten_N5, u"三"_s));
    LetterFrame& frame = FindOpenFrame();
    UsePointer(PointerKind::Stylus);
    WriteNextKaku(frame);
    // The first stylus stroke is kept, and the suggestion comes on top of it.
    EXPECT_EQ(numDrawn(frame), 1);
    answer(u"TURN_ON_PEN_ONLY_MODE_SUGGESTION"_s);
    EXPECT_TRUE(settings().IsPenOnlyMode());

    UsePointer(PointerKind::Finger);
    // Three strokes by finger leave no ink in this mode, but they bring up the offer to let
    // fingers back in.
    for (int press = 0; press < 3; ++press)
        WriteNextKaku(frame);
    EXPECT_EQ(numDrawn(frame), 1);
    answer(u"TURN_OFF_PEN_ONLY_MODE_SUGGESTION"_s);
    EXPECT_FALSE(settings().IsPenOnlyMode());
    UsePointer(PointerKind::Finger);
    WriteNextKaku(frame);
    // The same finger draws again once the mode is off, so the count rises from 1 to 2.
    EXPECT_EQ(numDrawn(frame), 2);

    UsePointer(PointerKind::Stylus);
    WriteNextKaku(frame);
    RunFor(0.5f);
    // The suggestion was already made once, so a further stylus stroke must not open the dialog
    // again.
    EXPECT_FALSE(ConfirmDialogManager::Instance().ConfirmDialog.IsActive());
}

TEST_F(Quiz, AHandRestingOnTheScreenDoesNotCutAStylusStrokeShort)
{
    // Turned on directly, so no suggestion dialog gets in the way of the stroke.
    settings().TurnOnPenOnlyMode();
    StartCourse(GradeCourse(Grade::Ten_N5, u"三"_s));
    LetterFrame& frame = FindOpenFrame();
    // Takes a position in frame widths from the frame's own position: with a width of 10, {0.4,
    // -0.45} lies 4 to the right and 4.5 down in the world. The camera then maps it to the stage.
    const auto onStage = [&frame](Vec2 position) {
        return Camera::Instance().WorldToStage(frame.GetPosition() + position * frame.MainFrameWidthPhys);
    };
    const QPointF palm = onStage({0.4f, -0.45f});
    UsePointer(PointerKind::Finger);
    // The palm goes down before the pen and stays down until the very end.
    Press(palm);
    const std::vector<Vec2> pen = PointerPositions(NextStroke(frame), WRITING_SPEED);
    for (size_t i = 0; i < pen.size(); ++i) {
        UsePointer(PointerKind::Stylus);
        i == 0 ? Press(onStage(pen[i])) : MoveTo(onStage(pen[i]));
        UsePointer(PointerKind::Finger);
        // Moves the palm by one unit back and forth, so that finger events fall between all the
        // pen's points. A palm at rest would prove less.
        MoveTo(palm + QPointF(static_cast<qreal>(i % 2), 0));
        Step();
    }
    UsePointer(PointerKind::Stylus);
    // The pen is lifted while the palm still rests, so the stroke has to end by the stylus alone.
    Release(onStage(pen.back()));
    Step();
    // One path without a miss means that no palm point was mixed into the stroke and that it was
    // not cut in two.
    EXPECT_EQ(frame.GetPathDrawer().GetNumDrawnPaths(), 1);
    EXPECT_EQ(frame.GetPathDrawer().GetNumMisses(), 0);
    UsePointer(PointerKind::Finger);
    Release(palm);
}

TEST_F(Quiz, RefreshCyclesFromTheFirstSentence)
{
    StartCourse(GradeCourse(Grade::Ten_N5, u"山"_s));
    const QuestionPlate& plate = *quiz().Cycle->Plate();
    const QList<QuestionEntry> entries = plate.GetQuestionEntries();
    // With a single sentence the loop below would pass without any change of sentence.
    ASSERT_GT(entries.size(), 1);
    // The first entry is appended again, so three sentences are expected as 1, 2, 3, 1, which
    // covers the way round to the start.
    for (const QuestionEntry& entry : entries + entries.first(1)) {
        EXPECT_EQ(plate.GetCurrentEntry().QuestionString, entry.QuestionString);
        Tap(u"refreshSentence"_s);
    }
}

TEST_F(Quiz, ASentenceIsSpokenFromItsReadingsWithoutTags)
{
    StartCourse(SentenceCourse({u"あの<br>[山,やま]"_s}));
    Tap(u"speakSentence"_s);
    RunFor(0.5f);
    ASSERT_EQ(Spoken.size(), 1);
    // The reading replaces the letter and the line break is not spoken. Spaces are removed first,
    // so the test does not depend on where pauses are put.
    EXPECT_EQ(Spoken.first().remove(u' '), u"あのやま"_s);
}

TEST_F(Quiz, AWrongReadingShakesOnceAndUnreadableQuestionsAreLeftOut)
{
    StartCourse(SentenceCourse({u"[川,]だ"_s, u"[山,やま]だ"_s}), true);
    // The first sentence gives no reading for its letter, so it cannot be asked in a reading
    // course, and one question remains.
    EXPECT_EQ(quiz().Loader.GetNumTotalQuestions(), 1);
    // The right kana in the wrong order, so the length fits and only the reading is wrong.
    SpellReading(u"まや"_s);
    TapAt(CenterOf(u"yomiHint"_s));
    RunFor(1);
    // After a second the wrong answer has been cleared, and the frame is ready for another try.
    EXPECT_EQ(FindReadingFrame().Answer(), QString());
    AnswerAll();
    // The mistake is recorded once as a weakness of the reading, yet the final score below stays
    // at 100.
    EXPECT_EQ(settings().GetKanjiWeakScore(u"山"_s, true), 1);
    EXPECT_EQ(TextOf(u"score"_s), u"100 points"_s);
}

/// The contrast of a text, as its colour and the opacities above it show it, with the face it stands on.
double shownContrast(const QQuickItem& text, QColor face)
{
    qreal opacity = text.property("color").value<QColor>().alphaF();
    // Opacity multiplies down the tree, so a fade on any parent weakens the text just as its own
    // would.
    for (const QQuickItem* each = &text; each != nullptr; each = each->parentItem())
        opacity *= each->opacity();
    const auto channel = [](double value) {
        // Undoes the sRGB curve, because luminance has to be summed from linear light.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](QColor color) {
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const QColor ink = text.property("color").value<QColor>();
    // Blends the ink over the face as the screen does. Black at opacity 0.5 on white becomes a mid
    // grey, and the contrast drops from 21 to about 4.
    const auto mix = [&](double inkPart, double facePart) { return opacity * inkPart + (1 - opacity) * facePart; };
    const QColor shown = QColor::fromRgbF(static_cast<float>(mix(ink.redF(), face.redF())),
                                          static_cast<float>(mix(ink.greenF(), face.greenF())),
                                          static_cast<float>(mix(ink.blueF(), face.blueF())));
    const double one = luminance(shown);
    const double other = luminance(face);
    // The lighter colour goes on top, so the order does not matter and the ratio is at least 1,
    // which means the text cannot be seen.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

TEST_F(Quiz, AUsedKanaTileIsQuieterButStaysLegible)
{
    StartCourse(SentenceCourse({u"[山,やま]だ"_s}), true);
    const QStringList tiles = FindReadingFrame().property("Tiles").toStringList();
    // The tile is found by its kana, so the test holds wherever that kana is placed.
    const QString used = u"tile%1"_s.arg(tiles.indexOf(u"や"_s));
    // Searches the tree on every call instead of keeping the item, in case the tile rebuilds its
    // text after the tap.
    const auto kanaOf = [&] {
        for (QQuickItem* item : Items::Tree(Find(used))) {
            if (item->inherits("QQuickText") && item->isVisible() && item->property("text").toString() == u"や"_s)
                return item;
        }
        // Ends the test with a message instead of handing a null pointer to the callers.
        throw std::runtime_error("The tile has no kana");
    };
    // Relies on the kana's direct parent being the coloured face of the tile.
    const auto faceOf = [](const QQuickItem& kana) { return kana.parentItem()->property("color").value<QColor>(); };
    const double fresh = shownContrast(*kanaOf(), faceOf(*kanaOf()));
    Tap(used);
    RunFor(0.5f);
    ASSERT_FALSE(Find(used).isEnabled());
    const double quiet = shownContrast(*kanaOf(), faceOf(*kanaOf()));
    // Two limits at once: the used tile must look weaker than a fresh one, but not fall below a
    // contrast of 3.
    EXPECT_LT(quiet, fresh);
    EXPECT_GE(quiet, 3);
}

TEST_F(Quiz, APracticeShowsWhichBoxIsTracedAndWhichIsWrittenFromMemory)
{
    StartCourse(GradeCourse(Grade::Ten_N5, u"生"_s, ParamTable::COURSE_TYPE_PRACTICE));
    FindOpenFrame();
    RunFor(1);
    // After the leading space.
    ASSERT_EQ(FindAll(u"plate/cell1"_s).size() + FindAll(u"plate/cell2"_s).size(), 2);
    // The first box shows the letter to trace, and the second is empty, to be written from memory.
    EXPECT_EQ(TextOf(u"plate/cell1"_s), u"生"_s);
    EXPECT_EQ(TextOf(u"plate/cell2"_s), QString());
}

TEST_F(Quiz, ACourseWithNothingToPoseSaysSoAndReturns)
{
    // The only sentence breaks into four lines and is not posed, so the course is left with no
    // question at all.
    StartCourse(SentenceCourse({u"あ<br>い<br>う<br>[山,やま]"_s}));
    // The message is a dialog that has to be confirmed before the game returns home.
    Tap(u"confirmYes"_s);
    EXPECT_TRUE(RunUntil(isHome, 2));
}

TEST_F(Quiz, APoemAsksOnlyOnceItsBlankIsRevealed)
{
    StartCourse(GenreCourse(Genre::HyakuninIsshu, u"鳥"_s));
    const QuestionPlate& plate = *quiz().Cycle->Plate();
    RunFor(0.6f);
    // At 0.6 seconds the poem is still appearing, so no frame may be open yet.
    EXPECT_EQ(quiz().Cycle->GetCurrentMyFrame(), nullptr);
    // Waits for the frame, so the blank is checked at the moment when writing becomes possible.
    FindOpenFrame();
    EXPECT_TRUE(plate.QuestionBlanks().first()->property("IsFadedIn").toBool());
}

TEST_F(Quiz, ATranslationUnderTheSentenceKeepsTheGapFromItsLettersAndThePlatesFoot)
{
    settings().SetValue(u"KANJI_GRADE_ASSIGNMENT"_s, u"KANJI_GRADE_ASSIGNMENT_JLPT"_s);
    StartCourse(GradeCourse(Grade::Nine_N4, u"世"_s));
    FindOpenFrame();
    RunFor(2);
    const QQuickItem& sentence = Find(u"questionPlate"_s);
    const QRectF plate = sentence.mapRectToScene(sentence.boundingRect());
    // Scene units for one unit of the item: a plate 100 high that is shown 200 high gives 2. Text
    // height and gap are scaled by it to match the mapped rectangles.
    const qreal unit = plate.height() / sentence.height();
    const QQuickItem& note = Find(u"note"_s);
    ASSERT_FALSE(note.property("text").toString().isEmpty());
    const QRectF box = note.mapRectToScene(note.boundingRect());
    const qreal lines = note.property("contentHeight").toReal() * unit;
    // Starts at the plate's top and moves down to the lowest visible cell, so any number of lines
    // works.
    qreal lettersFoot = plate.top();
    for (const QQuickItem* item : Items::Tree(const_cast<QQuickItem&>(sentence))) {
        if (item->objectName().startsWith(u"cell") && item->isVisible())
            lettersFoot = std::max(lettersFoot, item->mapRectToScene(item->boundingRect()).bottom());
    }
    // The note's lines stand centred in its box.
    const qreal top = box.center().y() - lines / 2;
    // One unit of tolerance absorbs rounding in the layout.
    EXPECT_GE(top - lettersFoot, Theme::gap * unit - 1);
    EXPECT_GE(plate.bottom() - (top + lines), Theme::gap * unit - 1);
    // An empty note would satisfy both gaps without showing anything.
    EXPECT_GT(lines, 0);
}

TEST_F(Quiz, TheBalloonAboutTappingALetterKeepsOffTheSentenceAndTheFrame)
{
    StartCourse(GradeCourse(Grade::Nine_N4, u"海夏星歌雪"_s));
    FindOpenFrame();
    QQuickItem& balloon = Find(u"TRANSLATION_SUGGESTION"_s);
    RunFor(0.4f);
    const QQuickItem& sentence = Find(u"questionPlate"_s);
    const QRectF plate = sentence.mapRectToScene(sentence.boundingRect());
    const QQuickItem& square = Find(u"writingSquare"_s);
    const QRectF frame = square.mapRectToScene(square.boundingRect());
    // Under the plate, its tail up at the letters, and clear of the frame's paper as it bobs.
    for (int i = 0; i < 4; ++i) {
        const QRectF shown = balloon.mapRectToScene(balloon.boundingRect());
        // The tail's length is in the balloon's own units, so it is scaled by the shown height
        // over the item's height.
        const qreal tail = balloon.property("tailLength").toReal() * shown.height() / balloon.height();
        EXPECT_TRUE(balloon.property("tailUp").toBool());
        // Only the body has to stay below the plate. The tail is left out because it may reach up
        // to the letters.
        EXPECT_GT(shown.top() + tail, plate.bottom());
        // Keeps a margin of 1/48 of the frame's height above the frame.
        EXPECT_LT(shown.bottom(), frame.top() - frame.height() / 48);
        // A balloon of no size would pass the other checks.
        EXPECT_GT(shown.width(), 0);
        RunFor(0.2f);
    }
    // A tap on a letter takes up the offer: the meaning takes the balloon's place.
    Tap(u"cell2"_s);
    RunFor(0.4f);
    EXPECT_FALSE(IsVisible(u"TRANSLATION_SUGGESTION"_s));
    EXPECT_TRUE(IsVisible(u"translation"_s));
}

TEST_F(Quiz, TapsShowTheLetterThenTheWordThenTheSentence)
{
    // The square brackets mark the blank, while the letters in round brackets only carry readings
    // and are not asked.
    CourseParam course = singleQuestion(u"ONE_SHOT"_s, u"あの[山,やま]<br>(学,がっ)(校,こう)"_s, {});
    course.OneShotQuestionEntry->Cut = u"2,3,7,9"_s;
    course.OneShotQuestionEntry->En = u"That hill."_s;
    StartCourse(course);
    // The same letter is tapped four times. The fourth tap expects the first meaning again, so the
    // steps go round in a circle.
    for (const QString& meaning : {u"study"_s, u"school"_s, u"That hill."_s, u"study"_s}) {
        Tap(u"cell13"_s);
        RunFor(2);
        // The meaning may stand among other words and in any case, so only its presence is
        // checked.
        EXPECT_TRUE(TextOf(u"translation"_s).contains(meaning, Qt::CaseInsensitive)) << meaning.toStdString();
    }
    // No tap follows here, so the translation has to go away by itself.
    RunFor(1.5f);
    EXPECT_FALSE(IsVisible(u"translation"_s));
}

} // namespace
