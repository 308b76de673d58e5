/// Now and then asks a player who has just done well whether they like the game, and sends the happiest to the store.
/// Whoever has answered to the end is never asked again.
#pragma once

#include "engine/Service.h"
#include "ui/review/DummyRateDialog.h"

class ReviewRequestManager : public SceneObject, public Service<ReviewRequestManager> {
public:
    /// True when the prompt has started, and will run `onFinished` once it is over.
    bool CheckAndOpenAskSatisfactionLevelOnCourseCleared(Handler onFinished, bool hasAchievedSomething);

    static void OpenStoreUrl();

private:
    void askSatisfactionLevel(Handler onFinished);
    void openRateDialog();
    void sendToStore();
    void endWithMessage(const QString& key);
    void runOnFinishedHandler() { RunHandler(std::exchange(onFinishedHandler, {})); }

    Handler onFinishedHandler;
    DummyRateDialog* rateDialog = new DummyRateDialog(this);
};
