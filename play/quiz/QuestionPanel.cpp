/*
 * Carries one course from the panel's entrance to its exit. `SetCourseParam()` comes before
 * `StartCourse()`, since the layout and the choice of mode read the stored course while the panel
 * enters. Once it has entered, the mode begins; in training it calls back for the questions, for
 * each next one and for the end. The ways out share `hasQuit`, which lets the stopping work run
 * once and keeps a course that was left during the entrance from beginning.
 */
#include "play/quiz/QuestionPanel.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "core/media/BgmManager.h"
#include "core/media/TotalCoinDisplayManager.h"
#include "core/settings/SettingManager.h"
#include "handwriting/pen/StrokeLogManager.h"
#include "play/battle/sequence/BattleMode.h"
#include "play/quiz/CourseRules.h"
#include "play/quiz/TrainingMode.h"
#include "play/results/CourseSource.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/panels/PanelManager.h"

namespace {

constexpr float SCORE_GAUGE_HEIGHT_ACTIVE = 130;
constexpr float SCORE_GAUGE_HEIGHT_INACTIVE = 30;
constexpr float PLATE_SIDE_MARGIN = 30;
// On a 9:16 screen. A battle's plate gives way to the gauge, so that the frame keeps its size.
constexpr float QUESTION_PLATE_NORMAL = 360;
constexpr float QUESTION_PLATE_TALL = 460;
// The active gauge takes 100 units more than the inactive one and the plate gives back 80, so at
// scale 1 a battle's plate ends 20 units lower.
constexpr float QUESTION_PLATE_BATTLE_SAVING = 80;
constexpr float REFERENCE_PANEL_HEIGHT = 1920;

const QString HIDE_WHEN_FREE = u"hideWhenFree"_s;

} // namespace

QuestionPanel::QuestionPanel() : Panel(u"QuestionPanel"_s)
{
    Show(Cycle->MainCorrectCircle);
    Show(Aids);
}

QuestionPanel::~QuestionPanel()
{
    // Frames go before the mode that hosts them, and both before what they refer to.
    delete Cycle->Plate();
    delete mode;
}

void QuestionPanel::SetCourseParam(const CourseParam& param, bool yomiMode)
{
    // Stored first, because `IsBattle()` below reads it.
    courseParam = param;
    isYomiMode = yomiMode;
    Caption->SetCaption(param.Classification, param.Grade, param.Genre, CourseRules::GetSubtitle(param));
    Caption->SetSize(CourseRules::HasTallPlate(param) ? PanelCaption::Size::Small : PanelCaption::Size::Large,
                     param.Classification == Classification::MyCourse && !IsBattle());
    emit changed();
}

bool QuestionPanel::IsBattle() const
{
    return CourseRules::IsBattle(courseParam);
}

CourseSource* QuestionPanel::Source() const
{
    return dynamic_cast<CourseSource*>(GetPrevPanel());
}

QRectF QuestionPanel::ScoreGaugeRect() const
{
    return {0, Theme::headerHeight, GetPanelWidth(),
            IsBattle() ? SCORE_GAUGE_HEIGHT_ACTIVE : SCORE_GAUGE_HEIGHT_INACTIVE};
}

QRectF QuestionPanel::PlateRect() const
{
    const bool isTall = CourseRules::HasTallPlate(courseParam);
    const float height =
        (isTall ? QUESTION_PLATE_TALL : QUESTION_PLATE_NORMAL) - (IsBattle() ? QUESTION_PLATE_BATTLE_SAVING : 0);
    // A tall plate of a genre shrinks with a short screen as far as the screen does, so that the frame under it keeps
    // the theme's gaps above and below; the introduction's keeps its room for the balloons at its side.
    const float least = isTall && courseParam.Genre != Genre::Introduction ? 0.75f : 0.8f;
    // On a panel 1440 high the ratio is 0.75: a tall genre plate in training gets 460 * 0.75 =
    // 345, while the introduction's stops at 0.8 and gets 368.
    const float scale = std::clamp(GetPanelHeight() / REFERENCE_PANEL_HEIGHT, least, 1.15f);
    return {PLATE_SIDE_MARGIN, ScoreGaugeRect().bottom(), GetPanelWidth() - 2 * PLATE_SIDE_MARGIN, height * scale};
}

float QuestionPanel::getUpperContentsHeightRatio() const
{
    return static_cast<float>(PlateRect().bottom()) / GetPanelHeight();
}

void QuestionPanel::StartCourse()
{
    BgmManager::Instance().StopBgm();
    Appear();
}

void QuestionPanel::OnPanelShowing()
{
    Panel::OnPanelShowing();
    clearCourse();
    // Has to follow `clearCourse()`, which sets the flag when a mode is left over;
    // `OnPanelShown()` would then skip `Begin()`.
    hasQuit = false;
    if (CourseSource* source = Source())
        source->ClearScheduledCourse();
    TotalCoinDisplayManager::Instance().UpdateDisplay();
    // A developer who has rebuilt the strokes table sees the computer write with it in the next course.
    if (!ParamTable::Instance().IsReleaseMode)
        StrokeLogManager::Instance().Reload();

    Loader.Initialize();
    Layouter.Setup(IsBattle() ? FrameLayoutType::BATTLE : FrameLayoutType::SINGLE_WITH_STRANGER,
                   getUpperContentsHeightRatio());
    Set(mode, IsBattle() ? static_cast<PlayMode*>(new BattleMode(*this)) : new TrainingMode(*this));
}

void QuestionPanel::OnPanelShown()
{
    Panel::OnPanelShown();
    // Cleared before `Begin()`, because a training course without questions sets it there. While
    // it is false, `GoBack(true)` does nothing.
    IsReadyToGoBack = false;
    if (!hasQuit)
        mode->Begin();
}

void QuestionPanel::LoadQuestions()
{
    Loader.LoadSingleQuestionList(courseParam, isYomiMode);
    for (QuestionLoader::Question& question : Loader.ActiveEntries)
        question = CourseRules::KeepAnswerable(question, courseParam);
    // Dropped only after the loop, which can leave a question without entries. The list may end up
    // empty, so a mode has to check the count before it starts.
    Loader.ActiveEntries.removeIf([](const QuestionLoader::Question& question) { return question.isEmpty(); });
}

void QuestionPanel::EndCourse()
{
    SettingManager& settings = SettingManager::Instance();
    BgmManager::Instance().StopBgm();
    settings.SetInBattleFlag(false);
    settings.ClearLossDeposit();
    if (courseParam.Classification != Classification::MyCourse)
        settings.IncrementCourseClearedCount(courseParam);
    // A course finished while the player is already on the way to the main panel still counts, but
    // shows no result.
    if (!PanelManager::Instance().IsGogingBackToMainPanel)
        mode->ShowResult();
}

void QuestionPanel::GoBack(bool isForced)
{
    if (isForced) {
        if (!IsReadyToGoBack)
            return;
        quitCourse();
        Panel::GoBack(true);
    } else if (IsAnyDialogOpened()) {
        Panel::GoBack(false);
    } else if (!hasQuit) {
        OpenQuitConfirmDialog();
    }
}

void QuestionPanel::OpenQuitConfirmDialog()
{
    ConfirmDialogManager& confirm = ConfirmDialogManager::Instance();
    confirm.Ask(UiText(u"LEAVE_QUESTION_CONFIRMATION"_s), {});
    confirm.ConfirmDialog.OnYesSelectedHandler = [this] { HidePanel(); };
}

void QuestionPanel::HidePanel()
{
    if (!mode || IsGoingBack)
        return;
    quitCourse();
    // A dialog that is closing, or the panel's own entrance, has to end first.
    Repeat(HIDE_WHEN_FREE, 0, [this] {
        // Set anew on each run, since `OnPanelShown()` clears it if the entrance ends during the
        // wait.
        IsReadyToGoBack = true;
        GoBack(true);
        return !IsGoingBack;
    });
}

void QuestionPanel::quitCourse()
{
    // Without a mode the flag stays as it is; with one, the first call does the work and later
    // calls return here.
    if (!mode || std::exchange(hasQuit, true))
        return;
    Cycle->Stop();
    Ending->Stop();
    // Needs the mode alive, as it calls `OnButtonsHidden()` on it.
    Aids->HideButtons();
    mode->Stop();
    mode->CancelAllInvokes();
    BgmManager::Instance().StopBgm();
    if (CourseSource* source = Source())
        source->RefreshCourseButtons();
}

void QuestionPanel::clearCourse()
{
    quitCourse();
    // A wait left over from `HidePanel()` would otherwise close the next course.
    CancelInvoke(HIDE_WHEN_FREE);
    Cycle->Reset();
    Aids->Reset();
    SetBackButtonEnabled(false);
    if (PlayMode* ended = mode) {
        // `Mode()` gives null before the old mode is destroyed, so nobody picks it up on its way
        // out.
        Set(mode, nullptr);
        ended->Destroy();
    }
}

void QuestionPanel::OnPanelHidden()
{
    clearCourse();
    SettingManager::Instance().UpdateNumMamorizedKanjiRecord(isYomiMode);
    BgmManager::Instance().PlayBgm(Bgm::Menu);
    // Fetched before the base class handles the hiding, and told of the end only after that and
    // the cleanup, so it may set off something new.
    Panel* below = GetPrevPanel();
    Panel::OnPanelHidden();
    if (below)
        below->OnCourseEnded();
}
