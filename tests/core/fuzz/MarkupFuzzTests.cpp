/*
 * Strings random pieces of whole and broken markup together and feeds them to the parser and to
 * the functions that make questions from sentences. Parsing must lose no character, and a blank
 * may ask only for a kanji in the target range. The fixture supplies the real kanji data and the
 * random source.
 */
#include "core/kanji/LetterUtils.h"
#include "core/questions/Markup.h"
#include "core/questions/QuestionText.h"
#include "tests/core/kanji/KanjiTest.h"

using MarkupFuzzTest = KanjiTest;

/// Sentences arrive in links and from other players. Sound groups are mixed with their wreckage, so that the deeper
/// branches are reached too.
TEST_F(MarkupFuzzTest, AnyTextIsParsedWithoutLossAndAsksOnlyForRealKanji)
{
    constexpr int STRINGS = 100'000;
    constexpr int MAX_PIECES = 10;
    QStringList pieces =
        u"[学,がっ] (校,こう) {山,やま} (嵐,あらし) [嵐,] (々,) [/,x] [学校,x] (br) [学, ,こう) [ ] ( ) { } , "
        u"学 校 あ ッ 。 ^ <br> <ar <ar22> PH br %1 ［ 😀 \n"_s.split(u' ');
    // The split used up the spaces, so one is added here. The surrogate halves also occur alone,
    // which makes some strings invalid UTF-16.
    pieces << u" "_s << QChar(0) << QChar(0xD83D) << QChar(0xDE00) << QChar(0xFEFF);

    for (int i = 0; i < STRINGS; ++i) {
        QString text;
        for (int count = engine.random.Range(0, MAX_PIECES + 1); count > 0; --count)
            text += engine.random.Pick(pieces);
        SCOPED_TRACE(text.toStdString());
        log.Lines.clear();

        const Markup::Sentence sentence = Markup::Parse(text);
        QString rebuilt;
        for (const Markup::Group& group : sentence.Groups)
            rebuilt.append(group.Before).append(group.Whole);
        ASSERT_EQ(rebuilt.append(sentence.Tail), text);
        ASSERT_LE(Markup::BreakIntoLines(text, i % 5).join(QString()).size(), text.size());
        Markup::CheckFormat(text);

        const auto grade = static_cast<Grade>(i % 11);
        // Asks also for a slash, a pair of kanji and an empty string, none of which may become a
        // blank.
        const QStringList letters = QuestionText::ExtractQuestionKanji(text) << u"/"_s << u"学校"_s << QString();
        const QString shown = QuestionText::ConvertStringForQuestion(text, letters, grade, i % 2 == 0);
        for (const Markup::Group& group : Markup::Parse(shown).Groups)
            ASSERT_TRUE(group.Type != Markup::Kind::Blank || kanji.Grades.IsLetterKanjiInTargetRange(group.Kanji));

        // From here on the results are ignored; the calls only have to survive the text.
        QuestionText::ConvertToPlainString(text, grade, i % 3 == 0, i % 4, u"学"_s);
        QuestionText::ExtractCombinedBlankYomi(shown);
        QuestionText::ExtractQuestionKanji(text, i % 4 - 1);
        (void)KanjiWordManager::ConvertFourLetterQuestionToPlainWords(text);
        LetterUtils::GetNumLines(text, 12);
        LetterUtils::CheckMultiLineLength(text, 3, 3);
        if (i % 10 == 0)
            (void)kanji.Yomigana.ConvertToStringWithYomigana(text, u"学"_s);
    }
}
