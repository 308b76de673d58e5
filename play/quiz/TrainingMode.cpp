#include "play/quiz/TrainingMode.h"

#include "core/MenuStringManager.h"
#include "core/media/BgmManager.h"
#include "play/quiz/QuestionPanel.h"
#include "ui/cards/KanjiDetailDisplay.h"
#include "ui/dialogs/ConfirmDialogManager.h"

namespace {
constexpr float HAPPY_FACE_SECONDS = 1.5f;
}

TrainingMode::TrainingMode(QuestionPanel& questionPanel) : PlayMode(questionPanel)
{
    avatar->Setup();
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
    BgmManager::Instance().PlayBgm(Bgm::GamePlaying);
    panel.StartNextQuestion();
}

QuestionLoader::Question TrainingMode::TakeQuestion(int /*questionNo*/)
{
    return panel.Loader.GetCurrentQuestionEntries();
}

void TrainingMode::OnMyFrameShown()
{
    panel.Aids->OfferTrainingAids();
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
