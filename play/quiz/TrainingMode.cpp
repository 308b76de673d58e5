#include "play/quiz/TrainingMode.h"

#include "core/MenuStringManager.h"
#include "core/media/BgmManager.h"
#include "engine/look/Theme.h"
#include "handwriting/frame/LetterFrameLayouter.h"
#include "play/quiz/QuestionPanel.h"
#include "play/quiz/WritingAids.h"
#include "play/quiz/plate/QuestionPlate.h"
#include "ui/cards/KanjiDetailDisplay.h"
#include "ui/dialogs/ConfirmDialogManager.h"

namespace {
constexpr float HAPPY_FACE_SECONDS = 1.5f;
/// My avatar's side at the most, in panel units, and as a share of the screen's height.
constexpr qreal AVATAR_SIDE = 260;
constexpr qreal AVATAR_HEIGHT_SHARE = 0.13;
/// A screen wider than this share of its height is wide: its frame may reach down beside the avatar, this share of
/// the width from the side.
constexpr qreal WIDE_SHARE = 0.7;
constexpr qreal FRAME_SIDE_SHARE = 0.2;
} // namespace

TrainingMode::TrainingMode(QuestionPanel& questionPanel) : PlayMode(questionPanel)
{
    avatar->Setup();
    placeAvatarAndBeads();
    connect(panel.Aids, &WritingAids::addToLibraryRequested, this, [this] {
        panel.Cycle->DisableMyInput();
        showKanjiDisplay([this] { panel.Cycle->EnableMyInput(); });
    });
}

void TrainingMode::Begin()
{
    panel.LoadQuestions();
    Set(numQuestions, panel.Loader.GetNumTotalQuestions());
    if (numQuestions == 0) {
        panel.IsReadyToGoBack = true;
        ConfirmDialogManager::Instance().OpenConfirmDialogWithMessage(UiText(u"NO_QUESTION_TO_POSE"_s),
                                                                      [&screen = panel] { screen.HidePanel(); });
        return;
    }
    panel.Aids->PlaceButtons();
    placeAvatarAndBeads();
    BgmManager::Instance().PlayBgm(Bgm::GamePlaying);
    panel.StartNextQuestion();
}

void TrainingMode::placeAvatarAndBeads()
{
    const qreal width = panel.GetPanelWidth();
    const qreal height = panel.GetPanelHeight();
    const bool isWide = width > WIDE_SHARE * height;
    const qreal side = std::min({AVATAR_SIDE, AVATAR_HEIGHT_SHARE * height,
                                 isWide ? FRAME_SIDE_SHARE * width - Theme::margin - Theme::gap / 2.0 : AVATAR_SIDE});
    Set(avatarRect, QRectF(Theme::margin, height - side - Theme::gap, side, side));
    const auto length = [](int count) { return count * BEAD + (count - 1) * BEAD_SPACING + 2 * Theme::gap; };
    const int count = std::min(numQuestions, MAX_BEADS);
    // Under a frame that reaches into the row, level with my avatar's foot.
    const qreal middle =
        avatarRect.center().y() + (isWide ? (side - BEADS_THICKNESS) / 2 + Theme::gap / 2.0 : Theme::gap);
    const QRectF row(avatarRect.right() + Theme::gap, middle - BEADS_THICKNESS / 2, length(count), BEADS_THICKNESS);
    const QRectF frame = panel.Aids->GetFrameRect();
    const qreal reach = frame.width() * LetterFrameLayouter::PAPER_REACH + Theme::margin;
    const QRectF kept = frame.adjusted(-reach, -reach, reach, reach);
    // The column holds the card whole on the screen, as the buttons beside the frame stand, or the row stays.
    const qreal left = kept.right();
    if (!row.intersects(kept) || frame.isEmpty() || left + BEADS_THICKNESS > width - WritingAids::SCREEN_EDGE) {
        Set(isUpright, false);
        Set(beads, count);
        Set(beadsRect, row);
        return;
    }
    // Nor does the introduction's page, which reaches further down than the plate, lie over them.
    QRectF plate = panel.PlateRect();
    if (panel.GetCourseParam().Genre == Genre::Introduction)
        plate.setHeight(QuestionPlate::PAGE_SHARE * plate.height());
    const qreal top = std::max(panel.Aids->GetHintRect().bottom(), plate.bottom()) + Theme::margin;
    const qreal foot = panel.Aids->GetAddToLibraryRect().top() - Theme::margin;
    int fits = count;
    while (fits > 1 && length(fits) > foot - top)
        --fits;
    Set(isUpright, true);
    Set(beads, fits);
    Set(beadsRect, QRectF(left, (top + foot - length(fits)) / 2, BEADS_THICKNESS, length(fits)));
}

QuestionLoader::Question TrainingMode::TakeQuestion(int /*questionNo*/)
{
    return panel.Loader.GetCurrentQuestionEntries();
}

void TrainingMode::OnMyFrameShown()
{
    panel.Aids->OfferTrainingAids();
    placeAvatarAndBeads();
    strangers->StartSpawning();
}

void TrainingMode::OnMyAnswerFinished()
{
    avatar->SetPupilPositionToDefault();
    avatar->PlayHappyFace(HAPPY_FACE_SECONDS);
}

void TrainingMode::OnMyCircleShown()
{
    // The letter stays a moment under its circle; after its card it goes at once.
    LetterFrame* frame = panel.Cycle->GetCurrentMyLetterFrame();
    if (!frame || frame->IsMasteredStarEarned() || ParamTable::Instance().IsAutoMode)
        panel.Cycle->StowMyFrame(true, true);
    else
        showKanjiDisplay([this] { panel.Cycle->StowMyFrame(true); });
}

void TrainingMode::showKanjiDisplay(const Handler& next)
{
    KanjiDetailDisplay::Instance().Show(panel.Cycle->Plate()->GetCurrentBlankKanji(PlayerType::Me), next);
}

void TrainingMode::OnQuestionEnded()
{
    Set(numFinished, numFinished + 1);
    if (panel.Loader.IsCurrentQuestionTheLast()) {
        panel.EndCourse();
        return;
    }
    panel.Loader.ProceedToNextQuestion();
    panel.StartNextQuestion();
}

void TrainingMode::ShowResult()
{
    panel.Ending->RunForTraining();
}
