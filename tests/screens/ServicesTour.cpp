#include "engine/storage/Profile.h"
#include "menus/services/links/OfficialSnsDialog.h"
#include "menus/services/links/OtherAppDialog.h"
#include "menus/services/links/SpecificOtherAppDialog.h"
#include "menus/services/reminders/ReminderSettingDialog.h"
#include "play/quiz/QuestionPanel.h"
#include "play/share/ShareImageLoader.h"
#include "tests/harness/QuizMoves.h"
#include "tests/screens/ScreenTour.h"
#include "ui/review/ReviewRequestManager.h"

TEST_F(ScreenTour, ServicesDialogs)
{
    AsksForReview = true;
    Options.Config.OfficialSnsLink = Options.Config.FirstOtherAppLink = Options.Config.SecondOtherAppLink =
        u"https://example.org"_s;
    Boot();
    SceneObject owner;
    const auto shootAndClose = [this](const QString& name) {
        Shoot(u"services-"_s + name);
        PressBack();
        RunFor(0.2f);
    };

    ReminderSettingDialog::Instance().Open();
    shootAndClose(u"reminder"_s);

    for (const QString& page : {u"support"_s, u"privacy"_s, u"terms"_s, u"kanji-selection"_s, u"question-creation"_s}) {
        Links::Instance().Open(u"page:"_s + page);
        shootAndClose(u"page-"_s + page);
    }
    EXPECT_FALSE(Logged.Has(u"Cannot open"_s));
    (new OfficialSnsDialog(&owner))->Open();
    shootAndClose(u"guides"_s);
    (new OtherAppDialog(&owner))->Open();
    shootAndClose(u"other-apps"_s);
    SpecificOtherAppDialog::Instance().Setup(SpecificOtherAppDialog::Type::Second);
    SpecificOtherAppDialog::Instance().Open();
    shootAndClose(u"other-app"_s);

    while (!ReviewRequestManager::Instance().CheckAndOpenAskSatisfactionLevelOnCourseCleared({}, true)) {
    }
    Shoot(u"services-review-question"_s);
    Tap(u"confirmYes"_s);
    Tap(u"star4"_s);
    shootAndClose(u"review-stars"_s);
}

TEST_F(ScreenTour, ServicesSharePicture)
{
    Boot();
    StartCourse(SentenceCourse({u"[火,か][山,ざん]に(登,のぼ)る。"_s}));
    AnswerNext();
    AnswerNext();
    const QuestionCycle& cycle = *QuestionPanel::Instance().Cycle;
    ShareImageLoader& card = ShareImageLoader::Instance();
    card.setQuestionLetters(*cycle.Plate());
    card.showDrawnLetters(cycle.MyLetterFrames());
    card.Open();
    Shoot(u"services-share-card"_s);
    Tap(u"SHARE_SHEET_COPY"_s);
    Shoot(u"services-share-sheet"_s, 0.1f);
    const QImage picture(Profile::Instance().CachePath(u"TessaroSharedImage.png"_s));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(0, 0), Theme::ground);
    EXPECT_EQ(picture.pixelColor(picture.rect().bottomRight()), Theme::indigo);

    PressBack();
    RunFor(0.3f);
    card.Close();
    RunFor(0.3f);
    card.Open();
    Shoot(u"services-share-card-empty"_s);
    EXPECT_FALSE(IsVisible(u"CopiedFrameForSharing"_s));
}

TEST_F(ScreenTour, ServicesDeveloperTools)
{
    Options.Config.IsReleaseMode = false;
    Boot();
    Shoot(u"services-developer-mode"_s);
}
