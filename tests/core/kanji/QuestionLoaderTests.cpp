/*
 * Runs the question loader on the real sentence files and checks which kanji each kind of course
 * asks, in which order and with how many sentences. Most tests describe a course, pass it to
 * `Load` and compare the string of first blanks that it returns. Others go through the data
 * itself: each sentence must be writable, readable and divisible into translated words, and must
 * break into lines without cutting a word. The kanji assignment, menu language and weak scores
 * live in the shared services, so a test sets them before it loads.
 */
#include "core/kanji/LetterUtils.h"
#include "core/kanji/MorphemeTagger.h"
#include "core/questions/Markup.h"
#include "core/questions/QuestionFile.h"
#include "core/questions/QuestionLoader.h"
#include "tests/core/kanji/KanjiTest.h"

#include <algorithm>
#include <iostream>

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class QuestionLoaderTest : public KanjiTest {
protected:
    static CourseParam ByGrade(QStringView letters)
    {
        return {.Classification = Classification::ByGrade, .QuestionLetters = LetterUtils::SplitLetters(letters)};
    }

    // The course shares `myCourse` by pointer. Type and order are set anew at each call, while
    // letters, counts and priority stay as the test last left them.
    CourseParam MyCourse(MyCourseType type)
    {
        myCourse->CourseType = type;
        myCourse->PoseOrder = MyCoursePoseOrder::Sequential;
        return {.Classification = Classification::MyCourse, .MyCourseParam = myCourse};
    }

    /// The kanji that the course's questions show as their first blank.
    QString Load(const CourseParam& course, bool isYomiMode = false)
    {
        loader.LoadSingleQuestionList(course, isYomiMode);
        QString letters;
        // Only the first entry of each question counts, so a question with several sentences still
        // adds one kanji.
        for (const QuestionLoader::Question& question : loader.ActiveEntries)
            letters += QuestionLoader::ExtractQuestionKanji(question.front().ConvertedQuestionString, 0);
        return letters;
    }

    QuestionLoader loader;
    std::shared_ptr<MyCourseParam> myCourse = std::make_shared<MyCourseParam>();
};

TEST_F(QuestionLoaderTest, AGradeCourseAsksItsFirstFiveLettersThatHaveSentences)
{
    const CourseParam course = ByGrade(u"一あ二三四五六七");
    // あ has no sentences, so it is logged and skipped without using up one of the five places; 五
    // still gets in and 六 does not. The order is left open.
    EXPECT_THAT(LetterUtils::SplitLetters(Load(course)),
                testing::UnorderedElementsAreArray(LetterUtils::SplitLetters(u"一二三四五")));
    EXPECT_THAT(loader.ActiveEntries, Each(SizeIs(testing::Ge(3))));
    EXPECT_TRUE(log.Has(u"No Question found for letter:あ"_s));

    Load(course, true);
    EXPECT_THAT(loader.ActiveEntries, Each(SizeIs(1)));
    // Nine steps over five questions must stop at the last index, 4, and not run past the end.
    for (int i = 0; i < 9; ++i)
        loader.ProceedToNextQuestion();
    EXPECT_EQ(loader.GetCurrentQuestionIndex(), 4);
    EXPECT_TRUE(loader.GetCurrentQuestionEntries().front().IsYomi);
}

TEST_F(QuestionLoaderTest, EveryGenreFillsABattleUnderEveryAssignment)
{
    for (const QString& assignment : {u"POST2020"_s, u"PRE2020"_s, u"JLPT"_s}) {
        Follow(assignment);
        for (const Genre genre : ParamTable::GetGenres()) {
            const CourseParam battle{.Classification = Classification::ByGenre,
                                     .Genre = genre,
                                     .Type = ParamTable::COURSE_TYPE_ONLINE_BATTLE};
            // Duplicates are removed before counting, so a battle needs ten different kanji, not
            // just ten questions.
            EXPECT_EQ(LetterUtils::RemoveDuplicates(Load(battle)).size(), 10) << static_cast<int>(genre);
            EXPECT_THAT(loader.ActiveEntries, Each(SizeIs(1)));
        }
    }
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST_F(QuestionLoaderTest, EverySentenceCanBeWrittenReadAndTapped)
{
    for (const QString& assignment : {u"POST2020"_s, u"JLPT"_s}) {
        Follow(assignment);
        for (const QString& letter : LetterUtils::SplitLetters(kanji.Grades.GetAllLetters())) {
            const QList<QuestionEntry> entries = loader.GetAllQuestionListForLetter(letter, 9999);
            ASSERT_GE(entries.size(), 2) << letter.toStdString();
            for (const QuestionEntry& entry : entries) {
                SCOPED_TRACE(entry.QuestionString.toStdString());
                // The letter must be the sentence's only blank; a second one would make the list
                // longer.
                ASSERT_EQ(QuestionLoader::ExtractQuestionKanji(entry.ConvertedQuestionString), QStringList{letter});
                const QString toRead = QuestionLoader::ConvertStringForQuestion(
                    entry.QuestionString, {letter}, kanji.Grades.GetLetterGrade(letter), true);
                ASSERT_THAT(QuestionLoader::ExtractCombinedBlankYomi(toRead).size(),
                            testing::AllOf(testing::Ge(1), testing::Le(15)));

                const QString plain = QuestionLoader::ConvertToPlainString(entry.QuestionString, Grade::OverTwo, false);
                int start = 0;
                // `Cut` lists where each word ends in the plain text. With "2,3,5" the words are
                // the characters 0-1, 2 and 3-4. A word of one character needs no translation, and
                // the last number must equal the length of the text, so that no rest stays
                // uncovered.
                for (const QString& cut : entry.Cut.split(u',')) {
                    const QString word = plain.mid(start, cut.toInt() - start);
                    ASSERT_TRUE(word.size() == 1 || !kanji.Translations.GetWordTranslation(word).isEmpty());
                    start = cut.toInt();
                }
                ASSERT_EQ(start, plain.size());
            }
        }
    }
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST_F(QuestionLoaderTest, AnEnglishPlayerReadsEveryAuthorInLatinLetters)
{
    for (const Genre genre : {Genre::WiseSayings, Genre::HyakuninIsshu}) {
        const QuestionFile file(QuestionFile::NameForGenre(genre));
        ASSERT_FALSE(file.Entries().isEmpty());
        for (const QuestionEntry& entry : file.Entries()) {
            const QString english = kanji.Translations.GetAuthorTranslation(entry.Ath);
            // Spaces and punctuation pass because they are not letters; long vowels such as ō are
            // of the Latin script too.
            EXPECT_TRUE(std::ranges::all_of(english, [](QChar letter) {
                return !letter.isLetter() || letter.script() == QChar::Script_Latin;
            })) << entry.Ath.toStdString();
        }
    }
    EXPECT_EQ(kanji.Translations.GetAuthorTranslation(u"松尾芭蕉"_s), u"Matsuo Bashō"_s);
    // An author without a translation comes back unchanged.
    EXPECT_EQ(kanji.Translations.GetAuthorTranslation(u"名無し"_s), u"名無し"_s);
}

TEST_F(QuestionLoaderTest, OnlyTheEasierProficiencyLevelsHaveTheirOwnFile)
{
    // The fixture starts with the POST2020 assignment, under which even this level uses the
    // standard file.
    EXPECT_EQ(QuestionFile::NameForGrade(Grade::Ten_N5), u"question_sentences"_s);
    Follow(u"JLPT"_s);
    EXPECT_EQ(QuestionFile::NameForGrade(Grade::Eight_N3), u"question_sentences_jlpt"_s);
    myCourse->KanjiSelections = LetterUtils::SplitLetters(u"一熊二嵐一三");
    // The second 一 is dropped, and the rest keep the order of the selection.
    EXPECT_EQ(Load(MyCourse(MyCourseType::ByKanjiSelection)), u"一熊二嵐三"_s);
}

TEST_F(QuestionLoaderTest, PriorityDecidesWhichSelectedKanjiAreAsked)
{
    myCourse->KanjiSelections = LetterUtils::SplitLetters(u"一二三四五");
    myCourse->NumQuestions = 4;
    // 一 has a score of 0 and 四 one of 2; the other three have none and count as new.
    core.settings.SetKanjiWeakScore(u"一"_s, false, 0);
    core.settings.SetKanjiWeakScore(u"四"_s, false, 2);
    // Four of five are asked. `New` takes 二三五 and fills up with 一, `Weak` puts 四 first and fills
    // up in order, and `NewOrWeak` leaves out just 一, which is neither.
    for (const auto& [priority, asked] : {std::pair(MyCoursePosePriority::All, u"一二三四"_s),
                                          {MyCoursePosePriority::New, u"二三五一"_s},
                                          {MyCoursePosePriority::Weak, u"四一二三"_s},
                                          {MyCoursePosePriority::NewOrWeak, u"二三四五"_s}}) {
        myCourse->PosePriority = priority;
        EXPECT_EQ(Load(MyCourse(MyCourseType::ByKanjiSelection)), asked);
    }
}

TEST_F(QuestionLoaderTest, OwnSentencesWrapAroundFromAnyStartNumber)
{
    for (const QChar letter : u"一二三四五六七"_s)
        myCourse->MyQuestionEntries.emplace_back().QuestionString = u"[%1,あ]"_s.arg(letter);
    // Start numbers count from 1, so 6 with four questions gives 六七 and wraps to 一二. A start or
    // count of 0 acts as 1. INT_MIN must not overflow when 1 is taken off. INT_MAX lands on 一 by
    // wrapping as well, since 2147483646 is a multiple of seven.
    for (const auto& [start, count, asked] :
         {std::tuple(6, 4, u"六七一二"_s), {0, 0, u"一"_s}, {INT_MIN, 2, u"一二"_s}, {INT_MAX, 2, u"一二"_s}}) {
        myCourse->StartNo = start;
        myCourse->NumQuestions = count;
        EXPECT_EQ(Load(MyCourse(MyCourseType::ByQuestionEntry)), asked);
    }
    myCourse->MyQuestionEntries.front().QuestionString = u"[一二,あ]"_s;
    // The last round left a count of 2, which covers this sentence and 二. A blank of two kanji is
    // not asked, and no third sentence takes its place.
    EXPECT_EQ(Load(MyCourse(MyCourseType::ByQuestionEntry)), u"二"_s);
    EXPECT_THAT(loader.ActiveEntries, SizeIs(1));
}

TEST_F(QuestionLoaderTest, APartnersSentencesDoNotOutliveTheBattle)
{
    QuestionEntry theirs;
    theirs.QuestionString = u"あいての[山,やま]"_s;
    loader.SetSubMyQuestionEntries({{1, {theirs}}});
    myCourse->KanjiSelections = {u"川"_s};
    // The partner's 山 comes after the player's own 川.
    EXPECT_EQ(Load(MyCourse(MyCourseType::ByKanjiSelection)), u"川山"_s);

    // 山 is chosen again because a partner's sentence left in the loader would turn up under the
    // same letter.
    Load(ByGrade(u"山"));
    for (const QuestionEntry& entry : loader.GetCurrentQuestionEntries())
        EXPECT_FALSE(entry.IsQuestionEqual(theirs));
}

TEST_F(QuestionLoaderTest, IntroductionPracticeAndOneShotKeepTheirOrder)
{
    for (const Language language : {Language::En, Language::Jp}) {
        core.strings.SetMenuLanguage(language);
        EXPECT_EQ(Load({.Classification = Classification::ByGenre, .Genre = Genre::Introduction, .CourseNo = 5}),
                  u"人大"_s);
        // Both menus ask the same kanji, but only the Japanese one gets a raw sentence that
        // contains kanji.
        EXPECT_EQ(LetterUtils::IsKanjiLetterIncluded(loader.ActiveEntries[0][0].Raw), language == Language::Jp);
        EXPECT_THAT(loader.ActiveEntries[1], SizeIs(3));
    }

    CourseParam course = ByGrade(u"火水");
    course.Type = ParamTable::COURSE_TYPE_PRACTICE;
    EXPECT_EQ(Load(course), u"火水"_s);
    // In practice the first entry shows the kanji itself in a `PH` group before the blank.
    EXPECT_EQ(loader.ActiveEntries[0][0].ConvertedQuestionString, u"[火,PH][火,]"_s);

    course.Type = ParamTable::COURSE_TYPE_ONE_SHOT;
    // A one-shot course without its entry loads nothing instead of failing.
    EXPECT_EQ(Load(course), u""_s);
    course.OneShotQuestionEntry.emplace().QuestionString = u"[山,やま](川,かわ)"_s;
    course.OneShotQuestionEntry->QuestionLetter = {u"川"_s};
    // `QuestionLetter` decides what is asked, so the blank is 川 although 山 comes first in the
    // sentence.
    EXPECT_EQ(Load(course), u"川"_s);
}

namespace {

/// The letters of a line of markup, each group as its kanji.
QString lettersOf(QStringView markup)
{
    // Readings and brackets fall away: "[山,やま]に(行,い)く" becomes 山に行く. Offsets into this text are
    // what the line checks below count in.
    const Markup::Sentence sentence = Markup::Parse(markup);
    QString letters;
    for (const Markup::Group& group : sentence.Groups)
        letters.append(group.Before).append(group.Kanji);
    return letters.append(sentence.Tail);
}

} // namespace

// Each sentence is broken for several widths and line counts, once with the analyser's phrases and
// once by the kinds of letters alone. Phrased breaks must all fall between words, while for the
// others only the share of misses is limited.
TEST_F(QuestionLoaderTest, EverySentenceBreaksIntoLinesBetweenItsPhrases)
{
    const MorphemeTagger& tagger = kanji.Yomigana.GetTagger();
    const Markup::Phrasing phrasing = [&](const QString& letters, const QStringList& readings) {
        return kanji.Yomigana.FindPhrases(letters, readings);
    };
    QStringList files{QuestionFile::NAME_STANDARD.toString(), QuestionFile::NAME_JLPT_N5_N3.toString()};
    for (const Genre genre : ParamTable::GetGenres())
        files << QuestionFile::NameForGenre(genre);

    // Kana that begin a line begin no okurigana of the kanji that ends the line before, as the table of readings has
    // it for the reading that the sentence gives it (楽 read たの, then しからずや).
    const auto continuesOkurigana = [&](const QString& before, QStringView after) {
        const Markup::Sentence sentence = Markup::Parse(before);
        // Text after the last group means that the line does not end in a kanji, so no okurigana
        // can be cut off from one.
        if (!sentence.Tail.isEmpty() || sentence.Groups.empty())
            return false;
        const Markup::Group& last = sentence.Groups.back();
        const QStringList readings = kanji.Yomigana.GetYomi(last.Kanji.toString(), YomiganaType::KunYomi)
                                         .split(YomiganaManager::YOMI_SEPARATOR.toString());
        return std::ranges::any_of(readings, [&](const QString& reading) {
            // A hyphen in the table separates reading and okurigana: for たの-しい the reading is たの,
            // and a next line that begins with し continues it. The hyphen is tested before
            // `first(1)`, which needs at least one character to take.
            return reading.section(u'-', 0, 0) == last.Yomi && reading.contains(u'-') &&
                   after.startsWith(reading.section(u'-', 1).first(1));
        });
    };
    // Of the breaks that the kinds of letters alone choose, those that the analyser finds inside a word.
    int guessedBreaks = 0;
    int guessedInsideAWord = 0;
    int sentences = 0;
    for (const QString& name : std::as_const(files)) {
        const QuestionFile file(name);
        ASSERT_FALSE(file.Entries().isEmpty()) << name.toStdString();
        for (const QuestionEntry& entry : file.Entries()) {
            const QString& markup = entry.QuestionString;
            // A sentence that brings its own line breaks is left out.
            if (markup.contains(Markup::NEW_LINE_TAG))
                continue;
            ++sentences;
            const QString letters = lettersOf(markup);
            const QList<qsizetype> phraseStarts = PhraseStarts(tagger.Parse(letters));
            // A break is good where a phrase starts, after a space or closing mark, or before an
            // opening quote. It looks at the letter before `start`, so it must not be called with
            // 0.
            const auto isBetweenWords = [&](qsizetype start) {
                return phraseStarts.contains(start) || u" ^、。！？」"_s.contains(letters[start - 1]) ||
                       letters[start] == u'「';
            };
            for (const int lettersInLine : {12, 15}) {
                const int fewest = static_cast<int>(Markup::BreakIntoLines(markup, lettersInLine).size());
                // Starts at the fewest lines that the width allows, but at 2 at least, since a
                // single line has no break. A sentence that needs more than three lines is not
                // tried at that width.
                for (int numLines = std::max(2, fewest); numLines <= 3; ++numLines) {
                    for (const bool isPhrased : {true, false}) {
                        const Markup::BalancedLines broken =
                            Markup::BalanceLines(markup, lettersInLine, numLines, isPhrased ? phrasing : nullptr);
                        // The balancer itself reports that it had to split a word, so there is no
                        // promise to check.
                        if (broken.SplitsAWord)
                            continue;
                        const std::string shown = broken.Lines.join(u'/').toStdString();
                        // The offset of the current line in `letters`, found by adding up the
                        // letters of the lines before it. At 0 there is no break, hence the tests
                        // for `start > 0`.
                        qsizetype start = 0;
                        for (qsizetype k = 0; k < broken.Lines.size(); ++k) {
                            const QString& line = broken.Lines[k];
                            if (start > 0 && isPhrased) {
                                EXPECT_TRUE(isBetweenWords(start)) << "inside a word: " << shown;
                                EXPECT_FALSE(continuesOkurigana(broken.Lines[k - 1], letters.sliced(start)))
                                    << "okurigana cut off: " << shown;
                            }
                            if (start > 0 && !isPhrased) {
                                ++guessedBreaks;
                                guessedInsideAWord += !isBetweenWords(start);
                            }
                            EXPECT_GE(lettersOf(line).size(), 2) << "alone: " << shown;
                            start += lettersOf(line).size();
                        }
                    }
                }
            }
        }
    }
    std::cout << sentences << " sentences; " << guessedInsideAWord << " of " << guessedBreaks
              << " breaks from the kinds of letters alone fall inside a word\n";
    // Fewer than one in twenty may miss: of 1,000 breaks at most 49. With under 20 breaks the
    // limit is 0 and the test fails, so a run that hardly breaks anything cannot pass.
    EXPECT_LT(guessedInsideAWord, guessedBreaks / 20);
}

TEST_F(QuestionLoaderTest, AKanjiKeepsTheOkuriganaOfItsOwnReadingWhereverTheAnalyserCutsThem)
{
    const YomiganaManager& yomigana = kanji.Yomigana;
    // The result is how many kana after the kanji must stay with it. し continues the reading たの,
    // and つ below continues ここの, whereas か does not and gives 0.
    EXPECT_EQ(yomigana.OkuriganaAfter(u"楽"_s, u"たの", u"しからずや。"), 1);
    EXPECT_EQ(yomigana.OkuriganaAfter(u"九"_s, u"ここの", u"つかってきた。"), 1);
    // A verb's stem keeps at least the kana after it, as a compound verb does; a reading that stands alone keeps none.
    EXPECT_EQ(yomigana.OkuriganaAfter(u"見"_s, u"み", u"わたせる。"), 1);
    EXPECT_EQ(yomigana.OkuriganaAfter(u"九"_s, u"ここの", u"かってきた。"), 0);
    // The same kanji and text with the reading らく keep nothing, so the reading given decides, not
    // the kanji.
    EXPECT_EQ(yomigana.OkuriganaAfter(u"楽"_s, u"らく", u"しからずや。"), 0);
    EXPECT_EQ(yomigana.OkuriganaAfter(u"山"_s, u"やま", u"にのぼる。"), 0);

    // The analyser reads 楽 as らく and しから as a verb of its own.
    const QString letters = u"朋あり遠方より来る、また楽しからずや。"_s;
    // One slot for each character of the text, at the same index; those left empty give the
    // analyser no reading.
    QStringList readings(letters.size());
    readings[letters.indexOf(u'楽')] = u"たの"_s;
    const std::optional<QList<qsizetype>> phrases = yomigana.FindPhrases(letters, readings);
    ASSERT_TRUE(phrases);
    EXPECT_THAT(*phrases, Contains(letters.indexOf(u'楽')));
    // 楽 is at index 12, so a phrase may start there but not at 13, which would leave し to begin a
    // line.
    EXPECT_THAT(*phrases, Not(Contains(letters.indexOf(u'楽') + 1)));
}
