/// The steps after the last question, each started by the end of the one before: result, coins, review, and the dialog
/// that leaves the screen. A battle puts steps of its own between them.
#pragma once

#include "play/quiz/effects/AchievementMessage.h"
#include "play/results/CourseClearedDialog.h"
#include "play/results/TrainingResultDialog.h"

class QuestionPanel;

class CourseEnding : public SceneObject {
    Q_OBJECT

public:
    explicit CourseEnding(QuestionPanel& questionPanel);

    /// The whole chain for a training or an introduction.
    void RunForTraining();

    /// Pays and announces the coins, if there are any, and goes on.
    void GrantCoins(int coins, const Handler& next, AchievementMessage::Type type = AchievementMessage::Type::COIN);
    void ShowRankUpMessage(Rank rank, const Handler& next);
    /// The review question, when one is due, and then the course-cleared dialog.
    void AskForReviewAndFinish(bool wasGoodResult);
    /// No further step runs.
    void Stop();

private:
    void openTrainingResultDialog();
    void openCourseClearedDialog();
    AchievementMessage* createToast(AchievementMessage::Type type, const Handler& next);
    /// My avatar is glad at a good result and at coins.
    void cheer();

    QuestionPanel& panel;
    TrainingResultDialog* trainingResultDialog = new TrainingResultDialog(this);
    CourseClearedDialog* courseClearedDialog = new CourseClearedDialog(this);
    QPointer<AchievementMessage> toast;
    bool isWaitingForReview = false;
};
