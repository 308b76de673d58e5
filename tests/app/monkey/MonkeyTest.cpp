/// Taps, drags, writes, types and presses back at random through the whole game. TESSARO_MONKEY_ACTIONS and
/// TESSARO_MONKEY_SEED make a longer or another run.
#include "core/kanji/KanjiGradeManager.h"
#include "core/settings/SettingManager.h"
#include "engine/view/CoordConverter.h"
#include "engine/view/Items.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/HomeMoves.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/panels/PanelManager.h"

#include <QQuickWindow>

namespace {

// Between them these hold a line break, a negative number, a number beyond 32 bits, unbalanced
// brackets, markup, a character that takes two UTF-16 units, and a long run without spaces.
const QStringList TEXTS{u"山に行く"_s,     u"日曜日\nの朝"_s, u"Haru"_s,         u"やま"_s,           u"-1"_s,
                        u"999999999999"_s, u"[(,{|;:"_s,      u"<img src=x>😀"_s, u"鬱"_s.repeated(70)};

// The fallback serves only when the variable is unset. A value that is not a number reads as 0.
int fromEnvironment(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

// Plays in outings of random actions and after each checks that the back key still leads home. One
// seed drives both the game and the monkey's choices.
class Monkey : public GameTest {
protected:
    void roam()
    {
        constexpr int ACTIONS_PER_OUTING = 400;
        Options.Engine.Seed = seed;
        Boot();
        // 800 actions unless told otherwise, which makes two outings. Actions after the last full
        // 400 are played without a check of the way home.
        const int actions = fromEnvironment("TESSARO_MONKEY_ACTIONS", 2 * ACTIONS_PER_OUTING);
        for (int done = 1; done <= actions; ++done) {
            act();
            if (done % ACTIONS_PER_OUTING != 0)
                continue;
            ASSERT_TRUE(backsOutToHome()) << "stuck after " << done << " actions on " << whereItIs();
            std::fprintf(stderr, "%d actions, %lld QML warnings\n", done, Logged.QmlWarnings.size());
            if (random.Chance(20)) {
                // Starting again a day later takes the run through a change of date and a reload
                // of what was saved.
                Calendar::Instance().SetNow(Calendar::Instance().Now().addDays(1));
                Restart();
            }
        }
    }

private:
    QPointF anywhere()
    {
        return {random.Range(0.0f, CoordConverter::PanelWidth()), random.Range(0.0f, CoordConverter::PanelHeight())};
    }

    void act()
    {
        // One roll is tested against rising limits, and a branch that does not apply passes its
        // share on. A roll of 50 types if a text has the focus, writes if a letter frame is open
        // on the quiz, and otherwise taps a control.
        const int roll = random.Range(0, 100);
        const QQuickItem* focus = Stage::Instance().Window()->activeFocusItem();
        const bool isOnQuiz = PanelManager::Instance().GetActivePanel() == PanelManager::Instance().QuestionPanel;
        if (focus && focus->inherits("QQuickTextEdit") && roll < 60)
            Type(random.Pick(TEXTS));
        else if (const LetterFrame* frame = isOnQuiz && roll < 75 ? OpenFrame() : nullptr)
            write(*frame);
        else if (roll < 80)
            tapAControl();
        else if (roll < 85)
            TapAt(anywhere());
        else if (roll < 91)
            Drag(anywhere(), anywhere(), 0.1f);
        else if (roll < 94)
            PressBack();
        else
            RunFor(random.Range(0.1f, 1.5f));
    }

    void write(const LetterFrame& frame)
    {
        PenStroke stroke = NextStroke(frame);
        // Now and then the stroke is drawn from its end to its start, so that wrong strokes are
        // tried too.
        if (random.Chance(10))
            std::ranges::reverse(stroke);
        WriteStroke(frame, stroke, 6);
    }

    void tapAControl()
    {
        QList<QQuickItem*> controls = Items::Tree(*Stage::Instance().Root());
        // Keeps only what can take a tap or text and is visible. Being visible is not enough, as
        // something else may lie on top, hence the check for reachability below.
        controls.removeIf([](const QQuickItem* item) {
            return !item->isVisible() || !(item->inherits("QQuickMouseArea") || item->inherits("QQuickTextEdit"));
        });
        // Taking the first reachable item of a shuffled list picks at random without testing every
        // control.
        random.Shuffle(controls);
        const auto control = std::ranges::find_if(controls, [](QQuickItem* item) { return IsReachable(*item); });
        if (control != controls.end())
            TapAt(Items::StageRect(**control).center());
        // After a single frame the next action can land while the effects of this tap are still
        // under way.
        RunFor(random.Chance(50) ? 0.25f : FRAME_SECONDS);
    }

    /// The panel in front, and the dialog in front on it.
    static std::string whereItIs()
    {
        const Panel* panel = PanelManager::Instance().GetActivePanel();
        const Dialog* dialog = panel->TopDialog();
        return panel->objectName().toStdString() +
               (dialog ? " under " + std::string(dialog->metaObject()->className()) : "");
    }

    /// By the back key alone, saying yes when it asks whether to give something up.
    static bool backsOutToHome()
    {
        const PanelManager& panels = PanelManager::Instance();
        const ConfirmDialog& question = ConfirmDialogManager::Instance().ConfirmDialog;
        // A bound on the presses turns a screen that cannot be left into a failure instead of an
        // endless loop. Home is checked before each press, so starting there needs none.
        for (int press = 0; press < 100; ++press) {
            if (panels.GetActivePanel() == panels.MainPanel && !panels.MainPanel->IsAnyDialogOpened())
                return true;
            // Noted before the press, because only a question that this press raised is answered
            // with yes. If one was already open, the press was meant for it.
            const bool wasAsking = question.IsActive();
            PressBack();
            RunFor(0.5f);
            if (!wasAsking && question.IsOpened && question.GetDialogType() == ConfirmDialog::Type::Yes_No)
                TapAt(CenterOf(u"confirmYes"_s));
            RunFor(0.5f);
        }
        return false;
    }

    // Must stay declared before `random`, which is initialized from it.
    std::uint32_t seed = fromEnvironment("TESSARO_MONKEY_SEED", 1);
    RandomSource random{seed};
};

TEST_F(Monkey, FromAFreshProfile)
{
    // Set before `roam`, which boots the game.
    IsFirstRun = true;
    roam();
}

TEST_F(Monkey, FromAWellUsedProfile)
{
    StartLanguage = Language::Jp;
    Prepare = [] {
        UseSchoolGrades();
        SettingManager& settings = SettingManager::Instance();
        settings.AddCoins(20'000);
        int count = 0;
        for (const QString letter : KanjiGradeManager::Instance().GetAllLetters().left(300)) {
            settings.AddKanjiToMyLibrary(letter);
            ++count;
            // The two remainders run through all twelve combinations: the sixth letter gets true
            // and 2, the seventh false and 3.
            settings.SetKanjiWeakScore(letter, count % 3 == 0, count % 4);
        }
    };
    roam();
}

} // namespace
