/*
 * Drives the course editor, the option page and the hub by tapping named controls, then checks
 * what was stored. Each fixture test boots the game, makes its courses either through the editor
 * or with an Add...Course helper, and compares Stored() before and after the button that commits.
 * Stored() loads the records from the settings, so edits still held by an open editor don't show
 * in it. Sentences are compared in their stored notation, where [山,やま] is a blank with its reading
 * and (行,い) is a kanji that is merely read. Two tests work without the game, on a lone plate and
 * on MergeSentence.
 */
#include "menus/home/FriendBattleDialog.h"
#include "menus/mycourse/sentence/EditableLetterLayoutPlate.h"
#include "menus/mycourse/sentence/SentenceMerge.h"
#include "play/quiz/QuestionPanel.h"
#include "tests/menus/mycourse/MyCourseTest.h"

#include <QClipboard>
#include <QGuiApplication>

using testing::ElementsAre;
using testing::IsEmpty;

// Goes the whole way from typing to playing. Only the sentence and the cell to blank are given, so
// the readings in FIVE_SENTENCES are the ones the editor fills in: 山に行く with cell 1 becomes
// [山,やま]に(行,い)く.
TEST_F(MyCourseTest, FiveTypedSentencesBecomeACourseThatIsPlayed)
{
    Boot();
    BeginCourse(u"MY_COURSE_KIND_QUESTIONS"_s);
    Fill(u"courseTitle"_s, u"しぜん"_s);
    for (const QString& sentence : u"山に行く 川がある 木を見る 口をあける 月がでる"_s.split(u' '))
        AddQuestion(sentence, {1});
    // All five questions are confirmed by now, yet they live only in the open editor until
    // courseOk.
    EXPECT_TRUE(Stored().isEmpty());
    Tap(u"courseOk"_s);

    Restart();
    ASSERT_EQ(Stored().size(), 1);
    EXPECT_EQ(Stored()[0].Title, u"しぜん"_s);
    EXPECT_EQ(SentencesOf(Stored()[0]), FIVE_SENTENCES);

    OpenMyCourse(1);
    Train();
    // value(0) returns a copy that lives as long as the loop. Stored()[0] here would be a
    // reference into a list that is already gone before C++23.
    for (const MyQuestionEntry& entry : Stored().value(0).MyQuestionEntries)
        EXPECT_EQ(entry.QuestionPosedCount, 1);
}

// Changes one sentence in every way the editor offers and declines each offer to discard, so that
// all the changes must arrive together at courseOk.
TEST_F(MyCourseTest, NoMoveRetypingOrCancelLosesBlanksAndReadings)
{
    Boot();
    AddSentenceCourse({}, {u"(日,にち)(曜,よう)[日,び]"_s, FIVE_SENTENCES[0]});
    OpenMyCourse(1);
    TapAll(u"MY_COURSE_EDIT question1"_s);
    TapCells({1, 2});
    Tap(u"MY_COURSE_EDIT_YOMI"_s);
    // The x raises the letter warning and is dropped. The rest is shared out over the two selected
    // kanji, as (日,ニチ)(曜,ヨウ).
    Fill(u"yomi"_s, u"ニチヨウx"_s);
    Answer(u"YOMI_LETTER_TYPE_WARNING"_s);
    TapAll(u"yomiOk sentenceEditor/moveLater"_s);
    // Retyping puts 今日は in front, which brings in another 日, and ends with characters such as [
    // that have a meaning in the stored notation.
    FillLines(u"sentence"_s, u"今日は日曜日[|^"_s);
    PressBack();
    Answer(u"DISCARD_CONFIRMATION"_s, u"confirmNo"_s);
    TapAll(u"questionOk courseCancel"_s);
    Answer(u"DISCARD_CONFIRMATION"_s, u"confirmNo"_s);
    Tap(u"courseOk"_s);
    const QStringList edited = SentencesOf(Stored()[0]);
    EXPECT_EQ(edited[0], FIVE_SENTENCES[0]);
    // The typed marks come back full-width, so they can't be read as notation. The first 12
    // characters cover the new 今日, whose 日 must not take over the blank that belongs to the last
    // 日.
    EXPECT_TRUE(edited[1].endsWith(u"は(日,ニチ)(曜,ヨウ)[日,び]［｜＾") && !edited[1].first(12).contains(u'['))
        << edited[1].toStdString();

    // The opposite case: a deletion that is discarded, then an OK without any change, must both
    // leave the stored text as it was.
    TapAll(u"MY_COURSE_EDIT question1 deleteQuestion confirmYes courseCancel"_s);
    Answer(u"DISCARD_CONFIRMATION"_s);
    TapAll(u"MY_COURSE_EDIT courseOk"_s);
    EXPECT_EQ(SentencesOf(Stored()[0]), edited);
}

// Toggling a blank is undone with one tap, so leaving after it asks nothing, while a typed reading
// is guarded by a question.
TEST_F(MyCourseTest, CancelAsksOnlyAfterAReadingChangedNotAfterABlankWasToggled)
{
    Boot();
    AddSentenceCourse({}, {u"(日,にち)(曜,よう)[日,び]"_s, FIVE_SENTENCES[0]});
    OpenMyCourse(1);
    TapAll(u"MY_COURSE_EDIT question1"_s);
    // An odd number of toggles, so the blank does differ from its stored state when the editor is
    // cancelled.
    for (int toggles = 0; toggles < 3; ++toggles) {
        TapCells({1});
        Tap(u"toggleBlank"_s);
    }
    Tap(u"questionCancel"_s);
    // Gives a question time to appear. Without the wait its absence would prove nothing.
    RunFor(1);
    EXPECT_FALSE(IsVisible(u"confirmMessage"_s));
    EXPECT_FALSE(IsVisible(u"sentenceEditor"_s));

    Tap(u"question1"_s);
    TapCells({1});
    Tap(u"MY_COURSE_EDIT_YOMI"_s);
    Fill(u"yomi"_s, u"ひ"_s);
    TapAll(u"yomiOk questionCancel"_s);
    Answer(u"DISCARD_CONFIRMATION"_s);
    TapAll(u"courseCancel"_s);
    EXPECT_EQ(SentencesOf(Stored()[0]).value(0), u"(日,にち)(曜,よう)[日,び]"_s);
}

// Covers neighbouring blanks, one with a reading of two letters beside one with a small ょ, both in
// the row of the question list and on the larger plate of the sentence editor.
TEST_F(MyCourseTest, TheKanjiChosenAsBlanksReadInTheirBoxes)
{
    Boot();
    AddSentenceCourse({}, {u"(図,と)[書,しょ][館,かん]で(本,ほん)を(借,か)りる。"_s, FIVE_SENTENCES[0]});
    OpenMyCourse(1);
    TapAll(u"MY_COURSE_EDIT"_s);
    RunFor(1);
    EXPECT_THAT(IllegibleParts(Find(u"question1"_s)), IsEmpty());
    Tap(u"question1"_s);
    RunFor(1);
    EXPECT_THAT(IllegibleParts(Find(u"sentenceEditor/plate"_s)), IsEmpty());
}

// The input is 40 characters, 山 and 39 あ. After the confirmation 36 are left, laid out as three
// lines of 12: 山 with 11 あ, then 12, then 12.
TEST_F(MyCourseTest, ALongSentenceIsCutAndOwnReadingsStartEmpty)
{
    Boot();
    BeginCourse(u"MY_COURSE_KIND_QUESTIONS"_s);
    TapAll(u"MY_COURSE_ADD_QUESTION MY_COURSE_AUTO_YOMI_OFF"_s);
    FillLines(u"sentence"_s, u"山"_s + QString(39, u'あ'));
    Tap(u"confirmYes"_s);
    // A sentence without a blank can't be confirmed. Toggling cell 1 below is what enables the
    // button.
    EXPECT_FALSE(Find(u"questionOk"_s).isEnabled());
    TapCells({1});
    TapAll(u"toggleBlank questionOk courseOk"_s);
    const QString line = u"<br>"_s + QString(12, u'あ');
    // With automatic readings off, the blank is stored as [山,] with nothing after the comma.
    EXPECT_THAT(SentencesOf(Stored().at(0)), ElementsAre(QString(u"[山,]"_s + QString(11, u'あ') + line + line)));

    OpenMyCourse(1);
    RunFor(1);
    // Out of reach until the course has five questions, and still easy to read.
    for (const QString& name : u"TRAINING ONLINE_BATTLE FRIEND_BATTLE MY_COURSE_SHARE moveEarlier"_s.split(u' ')) {
        const QQuickItem& control = Find(u"myCourseHub/"_s + name);
        EXPECT_FALSE(control.isEnabled()) << name.toStdString();
        EXPECT_THAT(IllegibleParts(control), IsEmpty()) << name.toStdString();
    }
    // Sharing carries a lock at one question, while copying is open to a course of any size shown
    // here.
    EXPECT_TRUE(IsVisible(u"MY_COURSE_SHARE/locked"_s));
    EXPECT_FALSE(IsVisible(u"MY_COURSE_COPY/locked"_s));
}

// Each step is the kanji tapped, a colon and the selection expected after it, and each builds on
// the one before. Tapping 四 after 一二三 drops the far end and gives 二三四. Tapping 二 inside 一二三 cuts
// the run back to 一. A line break doesn't part neighbours, so 四五 is a run, but the kana の does, so
// 七 after 五六 starts anew.
TEST_F(MyCourseTest, TheSelectionIsOneRunOfUpToThreeKanji)
{
    Boot();
    EditableLetterLayoutPlate plate;
    plate.EnableInteraction();
    plate.ShowSentence(u"(一,)(二,)(三,)[四,]<br>(五,)(六,)の(七,)"_s);
    const QString kanji = u"一二三四五六七"_s;
    for (const QString& step :
         u"一:一 二:一二 三:一二三 四:二三四 一:一二三 二:一 四:四 五:四五 四:五 六:五六 七:七 七:"_s.split(u' ')) {
        // The index fits only because the plate lists the kanji in sentence order and leaves out
        // の: 七 is number 6 in both.
        plate.LettersWithYomigana()[kanji.indexOf(step[0])]->OnClicked();
        EXPECT_EQ(plate.SelectedKanji(), step.mid(2));
        // A step shorter than 4 selects one kanji at most, which can be toggled. In a longer run
        // 四, the only blank, would mix with kanji that are not blanks, so 四五 can't be toggled but
        // 五六 can.
        EXPECT_EQ(plate.CanToggleBlanks(), step.size() < 4 || !step.mid(2).contains(u'四'));
    }
}

// The blanks and readings of the old sentence are carried over to the new one.
TEST(SentenceMerge, MatchesKanjiInOrderAndByPosition)
{
    // Each row holds the old sentence, the new one and the result. The readings a, b and c stand
    // for fresh ones, so a letter left in the result marks a kanji that found no partner. With two
    // 日 the second keeps its blank, and in 人とあの人だ the old 人 goes to the one after あの, not to the
    // first. An empty old sentence leaves the new one as it is.
    const QList<QStringList> cases{
        {u"[山,やま]と(川,かわ)"_s, u"(海,a)と(山,b)と(川,c)"_s, u"(海,a)と[山,やま]と(川,かわ)"_s},
        {u"(海,うみ)と[山,やま]"_s, u"(山,a)だ"_s, u"[山,やま]だ"_s},
        {u"(日,ひ)の[日,ひ]"_s, u"(日,ひ)の(日,ひ)だ"_s, u"(日,ひ)の[日,ひ]だ"_s},
        {u"あの[人,ひと]だ"_s, u"(人,a)とあの(人,b)だ"_s, u"(人,a)とあの[人,ひと]だ"_s},
        {u"[山,やま]"_s, u"かな"_s, u"かな"_s},
        {{}, u"(山,a)"_s, u"(山,a)"_s},
    };
    for (const QStringList& texts : cases)
        EXPECT_EQ(MergeSentence(texts[0], texts[1]), texts[2]);
}

// Follows one kanji course through cleaning and a change in the store while the editor is open.
TEST_F(MyCourseTest, PastedAndPickedKanjiAreCleanedAndTakeTheIdThatIsFreeAtOk)
{
    Boot();
    BeginCourse(u"MY_COURSE_KIND_KANJI"_s);
    // 13 characters; the confirmation cuts the title to 12.
    Fill(u"courseTitle"_s, u"1234567890123"_s);
    Tap(u"confirmYes"_s);
    // Kana, the line break, the a, the second 山 and 鰯 all fall away. That leaves 山川木月, four kanji,
    // which is one too few for courseOk.
    QGuiApplication::clipboard()->setText(u"山と川\nと山a鰯木月"_s);
    Tap(u"courseKanji"_s);
    PressKey(Qt::Key_V, Qt::ControlModifier);
    Tap(u"MY_COURSE_TYPING_DONE"_s);
    EXPECT_FALSE(Find(u"courseOk"_s).isEnabled());
    // 二 is picked and cancelled, so it must not turn up in the result. 一 is confirmed and becomes
    // the fifth kanji.
    TapAll(u"MY_COURSE_PICK_KANJI pick二 pickCancel MY_COURSE_PICK_KANJI pick一 pickOk"_s);

    // Takes the first place while the editor is open, as a download could. The edited course must
    // then go to the second and not overwrite this one.
    AddKanjiCourse(u"arrived"_s, u"人"_s);
    Tap(u"courseOk"_s);
    ASSERT_EQ(Stored().size(), 2);
    EXPECT_EQ(Stored()[0].Title, u"arrived"_s);
    EXPECT_EQ(Stored()[1].Title, u"123456789012"_s);
    EXPECT_EQ(Stored()[1].GetKanjiSelectionString(), u"山川木月一"_s);
}

// The editor opens while there is room, and the store is filled behind it. The OK must then fail
// with a message, keep the typed kanji and leave the first course alone.
TEST_F(MyCourseTest, WithNoIdFreeTheEditorKeepsItsWork)
{
    Boot();
    BeginCourse(u"MY_COURSE_KIND_KANJI"_s);
    FillLines(u"courseKanji"_s, u"山川木月一"_s);
    for (int i = 0; i < ParamTable::NUM_MAX_MY_COURSES; ++i)
        AddKanjiCourse({}, u"人"_s);
    Tap(u"courseOk"_s);
    Answer(u"MY_CORSE_NUM_WARNING"_s);
    EXPECT_EQ(TextOf(u"courseKanji"_s), u"山川木月一"_s);
    EXPECT_EQ(Stored()[0].GetKanjiSelectionString(), u"人"_s);
}

// Works on a course of 12 kanji, which sets the upper limit, and then on an empty one.
TEST_F(MyCourseTest, OptionsAreClampedAndStoredOnlyAtOk)
{
    Boot();
    AddKanjiCourse({}, u"一二三四五六七八九十百千"_s);
    AddSentenceCourse({}, {});
    OpenMyCourse(1);
    // The close button in its header is Cancel.
    TapAll(u"MY_COURSE_DETAILS SEQUENTIAL close"_s);
    RunFor(0.5f);
    EXPECT_FALSE(IsVisible(u"detailsOk"_s));
    EXPECT_EQ(Stored()[0].PoseOrder, MyCoursePoseOrder::Random);
    TapAll(u"MY_COURSE_DETAILS SEQUENTIAL"_s);
    // Each entry is what is typed, a colon and what the field shows after the warning. 3 is raised
    // to 5, x gives 5, and the full-width ２０ is read as 20 and lowered to the 12 kanji of the
    // course.
    for (const QString& entry : u"3:5 x:5 ２０:12"_s.split(u' ')) {
        Fill(u"MY_COURSE_QUESTIONS_PER_PLAY"_s, entry.section(u':', 0, 0));
        Answer(u"INPUT_VALUE_WARNING"_s);
        EXPECT_EQ(TextOf(u"MY_COURSE_QUESTIONS_PER_PLAY"_s), entry.section(u':', 1));
    }
    Fill(u"MY_COURSE_START_NO"_s, u"7"_s);
    TapAll(u"QUESTION_PRIORITY choice2"_s);
    EXPECT_EQ(Stored()[0].StartNo, 1);
    Tap(u"detailsOk"_s);
    const MyCourseParam course = Stored()[0];
    EXPECT_EQ(std::tie(course.PoseOrder, course.PosePriority, course.StartNo, course.NumQuestions),
              std::tuple(MyCoursePoseOrder::Sequential, MyCoursePosePriority::Weak, 7, 12));
    // The priority was chosen for this course, so the setting of the same name for the whole game
    // must not follow it.
    EXPECT_EQ(SettingManager::Instance().GetValue(u"QUESTION_PRIORITY"_s), u"QUESTION_PRIORITY_ALL"_s);

    TapAll(u"close myCourse_2 MY_COURSE_DETAILS SEQUENTIAL"_s);
    // The second course has no questions, and any start number falls back to 1.
    Fill(u"MY_COURSE_START_NO"_s, u"9"_s);
    Tap(u"confirmYes"_s);
    EXPECT_EQ(TextOf(u"MY_COURSE_START_NO"_s), u"1"_s);
}

// Writes values straight into the settings, past the checks of the option page. Here 999999 is not
// lowered to the 12 kanji, as a typed number is, but replaced by the default.
TEST_F(MyCourseTest, OptionsStoredBeyondWhatACourseHoldsReadAsTheDefaults)
{
    Boot();
    AddKanjiCourse({}, u"一二三四五六七八九十百千"_s);
    const QString id = QString::number(Stored()[0].Id);
    SettingManager::Instance().SetValue(u"P_1_MY_CRS_NQ_"_s + id, u"999999"_s);
    SettingManager::Instance().SetValue(u"P_1_MY_CRS_SN_"_s + id, u"-3"_s);
    Restart();
    EXPECT_EQ(std::pair(Stored()[0].NumQuestions, Stored()[0].StartNo),
              std::pair(ParamTable::NumTrainingQuestionsDefault, 1));
    OpenMyCourse(1);
    TapAll(u"MY_COURSE_DETAILS SEQUENTIAL"_s);
    EXPECT_EQ(TextOf(u"MY_COURSE_QUESTIONS_PER_PLAY"_s), QString::number(ParamTable::NumTrainingQuestionsDefault));
    EXPECT_EQ(TextOf(u"MY_COURSE_START_NO"_s), u"1"_s);
}

// The order of the titles tells the story: ABC, then BAC after the move, BACA after the copy to a
// new place, BAAA once C is overwritten, and BAA when the second course is deleted.
TEST_F(MyCourseTest, TheHubMovesCopiesAndDeletes)
{
    // An untitled course adds nothing to this string, so it speaks only for the titled ones.
    const auto titles = [] {
        QStringList all;
        for (const MyCoursePtr& course : MyCourseParamManager::Instance().GetAllMyCourseParams())
            all << course->Title.left(1);
        return all.join(QString());
    };
    Boot();
    for (const QString& title : {u"A"_s, u"B"_s, u"C"_s})
        AddKanjiCourse(title, u"山"_s);
    OpenMyCourse(1);
    EXPECT_FALSE(Find(u"moveEarlier"_s).isEnabled());
    // The hub goes on with the records that a download puts in place of its own.
    MyCourseParamManager::Instance().ReloadMyCourseParam();
    Tap(u"moveLater"_s);
    EXPECT_EQ(TextOf(u"placeNumber"_s), u"No. 2"_s);
    TapAll(u"MY_COURSE_COPY copyOk"_s);
    Answer(u"COPY_COMPLETED"_s);
    EXPECT_EQ(titles(), u"BACA"_s);
    TapAll(u"MY_COURSE_COPY copyTarget choice1 copyOk"_s);
    Answer(u"MY_COURSE_OVERWRITE_WARNING"_s);
    Answer(u"COPY_COMPLETED"_s);
    TapAll(u"MY_COURSE_DELETE confirmYes"_s);
    RunFor(1);
    EXPECT_FALSE(IsVisible(u"myCourseHub"_s));

    BeginCourse(u"MY_COURSE_KIND_LIBRARY"_s);
    Restart();
    EXPECT_EQ(titles(), u"BAA"_s);
    TapAll(u"HOME_TAB_MY_COURSES HOME_ADD_MY_COURSE"_s);
    // This kind could be chosen above. Once begun it is closed, and a restart doesn't open it
    // again.
    EXPECT_FALSE(Find(u"MY_COURSE_KIND_LIBRARY"_s).isEnabled());
}

// Seven and eight kanji are the two sides of the limit: seven show no count, eight show one.
TEST_F(MyCourseTest, TheHubCountsTheKanjiItHasNoTileForAndTheCopyNamesCoursesPlainly)
{
    Boot();
    AddKanjiCourse(u"seven"_s, u"春夏秋冬花鳥風"_s);
    AddKanjiCourse({}, u"春夏秋冬花鳥風月"_s);
    OpenMyCourse(2);
    // Six tiles and a count of the rest: eight in all, as the summary says.
    EXPECT_EQ(TextOf(u"moreKanji"_s), u"+2"_s);
    EXPECT_EQ(TextOf(u"courseSummary"_s), UiText(u"MY_COURSE_NUM_KANJI"_s, 8));
    PressBack();
    OpenMyCourse(1);
    EXPECT_FALSE(IsVisible(u"moreKanji"_s));
    Tap(u"MY_COURSE_COPY"_s);
    Tap(u"copyTarget"_s);
    EXPECT_TRUE(Sees(u"2. "_s + UiText(u"UNTITLED"_s)));
    // Adding a course is an action among them, with no number of its own.
    EXPECT_TRUE(Sees(UiText(u"ADD_NEW"_s)));
    EXPECT_FALSE(Sees(u"3. "_s));
}

// The friend battle is only opened and left again, so that the online battle can start from the
// same hub.
TEST_F(MyCourseTest, TheHubStartsBattlesOnItsCourse)
{
    Boot();
    const MyCoursePtr course = AddKanjiCourse({}, u"山川木月一"_s);
    const QuestionPanel& quiz = QuestionPanel::Instance();
    OpenMyCourse(1);
    Tap(u"myCourseHub/FRIEND_BATTLE"_s);
    RunFor(1);
    EXPECT_TRUE(FriendBattleDialog::Instance().IsOpen);
    PressBack();
    Tap(u"ONLINE_BATTLE"_s);
    ASSERT_TRUE(RunUntil([&] { return quiz.IsOnScreen(); }));
    EXPECT_TRUE(quiz.IsBattle());
    EXPECT_EQ(quiz.GetCourseParam().MyCourseParam, course);
}

// The screen size must be set before Boot, which starts the engine with these options.
TEST_F(MyCourseTest, OnAPhoneTheQuestionsRestWithNoRowCutAtTheTop)
{
    Options.Engine.ScreenPixels = {540, 960};
    Boot();
    BeginCourse(u"MY_COURSE_KIND_QUESTIONS"_s);
    // Rows of one, two and three lines, more than the list holds, so that each one added is scrolled to.
    AddQuestion(u"山に行く"_s, {1});
    AddQuestion(u"図書館で本を借りる。"_s, {1, 2, 3});
    AddQuestion(u"今度の日曜日に家族全員で\n動物園へ行って、大きな象\nの写真をとりたい。"_s, {8, 9});
    AddQuestion(u"川がある"_s, {1});
    AddQuestion(u"朝早く起きて\n海を見に行く。"_s, {1});
    AddQuestion(u"夏休みには\n森の中の\n川で遊ぶ。"_s, {1});
    AddQuestion(u"花が\nさいた。"_s, {1});
    RunFor(1);
    QQuickItem& list = Find(u"questions"_s);
    // Takes the rows at least partly in view and expects none of them to begin above the list's
    // top edge, margin included. Half a unit is allowed for rounding.
    const auto expectNoRowCut = [&](const std::string& when) {
        const qreal top = list.mapToScene(QPointF(0, list.property("topMargin").toReal())).y();
        int seen = 0;
        for (int question = 1; question <= 7; ++question) {
            const QList<QQuickItem*> found = FindAll(u"question%1"_s.arg(question));
            // A row far out of view may have no item at all, which is no failure.
            if (found.isEmpty())
                continue;
            QQuickItem* row = found.last();
            const QRectF rect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            if (rect.bottom() <= top || rect.top() >= list.mapToScene(QPointF(0, list.height())).y())
                continue;
            ++seen;
            EXPECT_GE(rect.top(), top - 0.5) << "question " << question << " is cut at the top " << when;
        }
        // Keeps the check from passing on an empty view, where no row was compared.
        EXPECT_GE(seen, 2) << when;
    };
    expectNoRowCut("after an add");
    // The last one added is whole in sight.
    QQuickItem& last = Find(u"question7"_s);
    EXPECT_LE(last.mapRectToScene(QRectF(0, 0, last.width(), last.height())).bottom(),
              list.mapToScene(QPointF(0, list.height())).y() + 0.5);

    // Whatever a drag leaves, the list rests at a row's start.
    const QPointF middle = CenterOf(u"questions"_s);
    // The pointer moves half of each number, so 90 is a drag of 45 and -2000 one of 1000 upwards,
    // far enough to run into the end of the list. The failure message gives the full number.
    for (const qreal distance : {90.0, 170.0, -60.0, 400.0, -2000.0}) {
        Drag(middle, middle + QPointF(0, distance / 2), 0.5f);
        // Lets the list come to rest, since rows may be cut while it still moves.
        RunFor(1.5f);
        expectNoRowCut("after a drag of " + std::to_string(int(distance)));
    }
}
