/*
 * Walks through the dialogs for courses that users make themselves: the editors for kanji and for
 * sentences, a course's own hub with its options, copying and sharing, and the share sheet. Each
 * test boots, then taps and fills items by their object names and takes a picture at each state
 * worth seeing. A tap acts on whatever the steps before it left open, so a dialog must be closed
 * before the next path begins.
 */
#include "core/MenuStringManager.h"
#include "core/cloud/CloudStorageManager.h"
#include "engine/view/Stage.h"
#include "menus/mycourse/links/DeepLinkManager.h"
#include "tests/harness/MyCourseMoves.h"
#include "tests/screens/ScreenTour.h"
#include "ui/share/ShareSheet.h"

TEST_F(ScreenTour, MyCourseKanjiEditor)
{
    Boot();
    BeginCourse(u"MY_COURSE_SAMPLES"_s);
    Shoot(u"mycourse-samples"_s, 1);
    Tap(u"close"_s);
    Tap(u"HOME_ADD_MY_COURSE"_s);
    Shoot(u"mycourse-kinds"_s);
    Tap(u"MY_COURSE_KIND_KANJI"_s);
    Shoot(u"mycourse-kanji-empty"_s, 1);
    FillLines(u"courseKanji"_s, u"春夏秋冬の花鳥風月"_s);
    Tap(u"MY_COURSE_PICK_KANJI"_s);
    Tap(u"pick一"_s);
    Shoot(u"mycourse-kanji-picker"_s);
    Tap(u"pickOk"_s);
    Fill(u"courseTitle"_s, u"きせつの漢字"_s);
    Shoot(u"mycourse-kanji"_s);
}

TEST_F(ScreenTour, MyCourseSentenceEditor)
{
    Boot();
    BeginCourse(u"MY_COURSE_KIND_QUESTIONS"_s);
    Shoot(u"mycourse-questions-empty"_s, 1);
    // The editor covers the screen it stands on whole: no bar of the home screen peeks out around its card.
    const QQuickItem& card = Find(u"dialogCard"_s);
    const QQuickItem& stage = *Stage::Instance().Root();
    // Both rectangles are mapped to the scene, so they compare in the same units whatever the
    // stage's scale.
    EXPECT_EQ(card.mapRectToScene(QRectF(0, 0, card.width(), card.height())),
              stage.mapRectToScene(QRectF(0, 0, stage.width(), stage.height())));
    Tap(u"MY_COURSE_ADD_QUESTION"_s);
    Shoot(u"mycourse-sentence-empty"_s);
    FillLines(u"sentence"_s, u"山に行く"_s);
    // Taken before any letter is made a blank, which the next two taps do.
    Shoot(u"mycourse-sentence-no-blank"_s);
    TapCells({1});
    Tap(u"toggleBlank"_s);
    Tap(u"questionOk"_s);
    // Positions count from 1: here 1, 2 and 3 are 図書館, and 8 and 9 in the next sentence are 家族.
    AddQuestion(u"図書館で本を借りる。"_s, {1, 2, 3});
    AddQuestion(u"今度の日曜日に家族全員で\n動物園へ行って、大きな象\nの写真をとりたい。"_s, {8, 9});
    Shoot(u"mycourse-questions"_s);
    Tap(u"question3"_s);
    TapCells({13, 14});
    Shoot(u"mycourse-sentence-selection"_s);
    Tap(u"MY_COURSE_EDIT_YOMI"_s);
    Shoot(u"mycourse-reading"_s);
}

TEST_F(ScreenTour, MyCourseHub)
{
    Boot();
    // Kept for later, as the link opened at the end is built from this course's file path.
    const MyCoursePtr course = AddKanjiCourse(u"きせつの漢字"_s, u"春夏秋冬花鳥風月"_s);
    AddSentenceCourse({}, {u"[山,やま]に(行,い)く"_s});
    BeginCourse(u"MY_COURSE_KIND_LIBRARY"_s);
    // Courses are numbered in the order they were made above: 1 holds kanji, 2 a single sentence,
    // 3 the library.
    for (const int number : {3, 2}) {
        OpenMyCourse(number);
        Shoot(number == 3 ? u"mycourse-hub-library"_s : u"mycourse-hub-too-small"_s);
        Tap(u"close"_s);
    }
    OpenMyCourse(1);
    Shoot(u"mycourse-hub"_s);
    Tap(u"MY_COURSE_DETAILS"_s);
    Tap(u"SEQUENTIAL"_s);
    Shoot(u"mycourse-options"_s);
    Tap(u"detailsCancel"_s);
    Tap(u"MY_COURSE_COPY"_s);
    Shoot(u"mycourse-copy"_s);
    Tap(u"copyTarget"_s);
    Shoot(u"mycourse-copy-targets"_s);
    Tap(u"choice0"_s);
    Tap(u"copyCancel"_s);
    ShareCourse();
    Tap(u"MY_COURSE_COPY_LINK"_s);
    Shoot(u"mycourse-link"_s);
    Tap(u"close"_s);
    // Feeds the shared course's own link back in while the course is still held here, which brings
    // up the case of importing it again.
    DeepLinkManager::Instance().OnDeepLinkActivated(
        DeepLinkManager::GetDeepLinkUrlFromFilePath(CloudStorageManager::GetFilePath(*course)));
    Tap(u"confirmYes"_s);
    Shoot(u"mycourse-import-again"_s, 1);
}

TEST_F(ScreenTour, ShareSheet)
{
    Boot();
    RunFor(2);
    ShareSheet::Instance().ShareText(u"Tessaro"_s, u"Tessaro — %1"_s.arg(UiText(u"HOME_MOTTO"_s)));
    Tap(u"SHARE_SHEET_SAVE"_s);
    Shoot(u"share-text"_s);
}
