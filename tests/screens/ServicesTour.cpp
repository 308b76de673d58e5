#include "menus/services/links/OfficialSnsDialog.h"
#include "menus/services/links/OtherAppDialog.h"
#include "menus/services/links/SpecificOtherAppDialog.h"
#include "menus/services/reminders/ReminderSettingDialog.h"
#include "tests/screens/ScreenTour.h"
#include "tests/support/TestProcess.h"
#include "ui/review/ReviewRequestManager.h"

TEST_F(ScreenTour, ServicesDialogs)
{
    AsksForReview = true;
    Options.Config.OfficialSnsLink = u"https://tessaro.org/news"_s;
    Options.Config.FirstOtherAppLink = u"https://tessaro.org/apps"_s;
    Options.Config.SecondOtherAppLink = u"https://kana.tessaro.org/"_s;
    Options.Config.SecondOtherAppName = u"Tessaro Kana"_s;
    Options.Config.SecondOtherAppIcon =
        QUrl::fromLocalFile(TestProcess::SourcePath(u"tests/screens/TessaroKanaIcon.svg"_s)).toString();
    Options.Config.SecondOtherAppAbout = StartLanguage == Language::Jp
                                             ? u"ひらがなとカタカナを、一画ずつ書いておぼえよう。"_s
                                             : u"Learn to write hiragana and katakana, one stroke at a time."_s;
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
