/*
 * Checks the way a course takes from a link to a playable question list: the link must yield a
 * file path, and the file must pass `Import`. Handmade bad links and files must be refused.
 * Randomly damaged files may be accepted, but then they must come back unchanged from the settings
 * and load as questions.
 */
#include "core/cloud/MyCourseFile.h"
#include "core/kanji/LetterUtils.h"
#include "core/mycourse/SharedCourse.h"
#include "core/questions/QuestionLoader.h"
#include "tests/core/kanji/KanjiTest.h"

namespace {

using SharedCourseTest = KanjiTest;

// The sentence goes in unescaped, so a caller can close the string and append members of its own,
// as the `WeakCount` case does.
QString fileWithSentence(const QString& sentence)
{
    return uR"({"CourseType":2,"MyQuestionEntries":[{"QuestionString":"%1"}]})"_s.arg(sentence);
}

TEST_F(SharedCourseTest, OnlyALinkOfTheExactShapeHasAPath)
{
    // The path lies between the first and the second question mark; the rest is dropped.
    EXPECT_EQ(SharedCourse::FilePathOf(u"tessaro://mc?uid/12ABCDEF0.tsro?utm=1"_s), u"uid/12ABCDEF0.tsro"_s);
    for (const QString& path :
         u"../Dev/uid/stroke_log.txt ../1ABCDEF0.tsro a/../b/1ABCDEF0.tsro a\\b/1ABCDEF0.tsro "
         u"/1ABCDEF0.tsro uid/ABCDEF0.tsro uid/1abcdef0.tsro uid/1ABCDEF0.tsro\n uid%2F1ABCDEF0.tsro "_s.split(u' '))
        EXPECT_FALSE(SharedCourse::FilePathOf(u"tessaro://mc?"_s + path)) << path.toStdString();
    for (const QString& start : u"https://mc? tessaro://xx? tessaro://mc/ tessaro:mc? "_s.split(u' '))
        EXPECT_FALSE(SharedCourse::FilePathOf(start + u"uid/1ABCDEF0.tsro"_s)) << start.toStdString();
}

TEST_F(SharedCourseTest, FilesThatNoEditorMakesAreRefused)
{
    // The same frame with a good sentence is accepted, so the refusals below are due to what was
    // changed.
    ASSERT_TRUE(SharedCourse::Import(fileWithSentence(u"[山,やま]に(行,い)く"_s)));
    QStringList files{{}, u"[]"_s, u"{"_s.repeated(100'000)};
    for (
        const QString& member :
        uR"("CourseType":0 "CourseType":3 "CourseType":"1" "Title":"1234567890123" "Title":"a\nb" "PoseOrder":2 "PosePriority":-1 )"
        uR"("StartNo":0 "StartNo":2147483647 "NumQuestions":0 "NumQuestions":1e99 "KanjiSelections":["山川"] "KanjiSelections":["|"])"_s
            .split(u' '))
        files << u'{' + member + u'}';
    // Both lists come to 301 items, here 300 repeats and the last 山.
    files << uR"({"KanjiSelections":[%1"山"]})"_s.arg(uR"("山",)"_s.repeated(300))
          << uR"({"CourseType":2,"MyQuestionEntries":[%1]})"_s.arg(
                 QStringList(301, uR"({"QuestionString":"[山,]"})"_s).join(u','))
          << fileWithSentence(uR"([山,]","WeakCount":-1,"En":")"_s);
    for (const QString& sentence : u"[山,]|[川,] [山,]( [山,やま) (山,やま) [a,b] [山,]<br>a<br>b<br>c "_s.split(u' '))
        files << fileWithSentence(sentence);

    for (const QString& file : std::as_const(files))
        EXPECT_FALSE(SharedCourse::Import(file)) << file.left(100).toStdString();
}

TEST_F(SharedCourseTest, AMutatedFileIsRefusedOrElseStoredWholeAndPlayable)
{
    constexpr int FILES = 100'000;
    MyCourseParam sentences{.CourseType = MyCourseType::ByQuestionEntry, .Title = u"しぜん"_s};
    for (const QString& sentence : {u"[山,やま]に(行,い)く"_s, u"(日,にち)[曜,よう]<br>[日,び]だ"_s})
        sentences.MyQuestionEntries.emplace_back().QuestionString = sentence;
    const MyCourseParam letters{.KanjiSelections = LetterUtils::SplitLetters(u"山川木"),
                                .PoseOrder = MyCoursePoseOrder::Sequential};
    const QStringList seeds{QString::fromUtf8(MyCourseFile::Write(sentences)),
                            QString::fromUtf8(MyCourseFile::Write(letters))};
    const QStringList pieces =
        uR"([ ] ( ) { } , : " | ^ <br> \n \u0000 \ud83d - 0 1 3 99 2147483647 1e9 null true 山 鰯 あ )"_s.split(u' ');

    RandomSource& random = engine.random;
    QuestionLoader loader;
    int accepted = 0;
    for (int i = 0; i < FILES; ++i) {
        QString file = seeds[i % 2];
        for (int edits = random.Range(1, 4); edits > 0; --edits) {
            // Mostly at a value: a changed name only brings in a default.
            const qsizetype anywhere = random.Range(0, static_cast<int>(file.size()));
            // When no colon follows, `indexOf` gives -1, and the offset of at least 1 still keeps
            // the place from being negative. `std::min` handles a place past the end.
            const qsizetype place = i % 3 == 0 ? anywhere : file.indexOf(u':', anywhere) + random.Range(1, 8);
            file.replace(std::min(place, file.size()), random.Range(0, 2), random.Pick(pieces));
        }
        std::optional<MyCourseParam> course = SharedCourse::Import(file);
        if (!course)
            continue;
        SCOPED_TRACE(file.toStdString());
        // A fixed id makes each accepted course replace the one before, so the first course loaded
        // is the one just saved.
        course->Id = 1;
        course->Save();
        const auto stored = std::make_shared<MyCourseParam>(core.settings.LoadAllMyCourseParams().at(0));
        ASSERT_EQ(MyCourseFile::Write(*stored), MyCourseFile::Write(*course));
        if (++accepted % 10 == 0) {
            loader.LoadSingleQuestionList({.Classification = Classification::MyCourse,
                                           .QuestionLetters = stored->KanjiSelections,
                                           .MyCourseParam = stored},
                                          false);
        }
    }
    // Of 100,000 files, more than 2,000 and fewer than 50,000 must be accepted. Outside that range
    // the edits would be so harsh that little gets stored, or so mild that little gets refused.
    EXPECT_GT(accepted, FILES / 50);
    EXPECT_LT(accepted, FILES / 2);
}

} // namespace
