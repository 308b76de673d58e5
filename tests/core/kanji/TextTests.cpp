#include "core/kanji/LetterUtils.h"
#include "core/kanji/MorphemeTagger.h"
#include "core/questions/Markup.h"
#include "core/questions/QuestionText.h"
#include "tests/core/kanji/KanjiTest.h"
#include "tools/author/reports/SentenceTools.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using TextTest = KanjiTest;

TEST(LetterUtilsTest, ComparisonFormHidesNothingBehindWidthCaseOrSymbols)
{
    // The two flags fold case, width and look-alikes: Ａ becomes a, ＠ also becomes a, and っ becomes
    // つ. Without them, below, Ａ and っ stay, but katakana still turns into hiragana and ー is still
    // dropped.
    EXPECT_EQ(LetterUtils::ReguralizeLetters(u"Ａｇｊ＠Z-ガッコー ｶﾞ"_s, true, true), u"agjazがつこ か"_s);
    EXPECT_EQ(LetterUtils::ReguralizeLetters(u"Ａガッコー"_s, false, false), u"Ａがっこ"_s);
}

TEST(LetterUtilsTest, PartitionsNeverStartAPartWithASmallKanaOrN)
{
    const auto splits = [](QStringView reading, int count) {
        QStringList joined;
        for (const QStringList& parts : LetterUtils::GetAllPartitions(reading, count))
            joined << parts.join(u'/');
        return joined.join(u' ');
    };
    EXPECT_EQ(splits(u"あいう", 2), u"あ/いう あい/う"_s);
    // Of the three ways to cut four letters in two, し/んかっ would start a part with ん and しんか/っ one
    // with っ, which leaves a single split.
    EXPECT_EQ(splits(u"しんかっ", 2), u"しん/かっ"_s);
    EXPECT_EQ(splits(u"あいうえおか", 1), u""_s);
}

TEST_F(TextTest, DecoysAreNeverVariantsOfTheAnswer)
{
    const QStringList excluded = LetterUtils::ExpandYomiLetters({u"は"_s, u"っ"_s});
    // Each letter brings in its voiced, half-voiced and small or large forms: は adds ば and ぱ, っ
    // adds つ and づ.
    EXPECT_EQ(excluded.join(u""), u"はっつばづぱ"_s);
    // 2000 is far more than there are hiragana, so letters must repeat, and an excluded one that
    // could be drawn would almost surely appear.
    const QStringList decoys = LetterUtils::GetRandomHiraganaLetters(2000, excluded);
    EXPECT_EQ(decoys.size(), 2000);
    // Takes the decoys away from the excluded letters; getting the whole list back means that the
    // two share no letter.
    EXPECT_EQ(LetterUtils::RemoveLetters(excluded.join(u""), decoys.join(u"")), excluded.join(u""));
}

TEST(LetterUtilsTest, TypedTextIsWrappedAndCut)
{
    // Five letters a line and three lines. Twelve letters wrap to 5 + 5 + 2 without a warning. An
    // empty line uses up one of the three, so a, nothing and bcdef fill them and g is cut. The
    // emoji takes two UTF-16 units, so after abcd it would pass five and moves down whole instead
    // of being split.
    for (const auto& [typed, kept, expectedWarnings] : {std::tuple(u"abcdefghijkl"_s, u"abcde<br>fghij<br>kl"_s, 0),
                                                        {u"a\nb\nc\nd"_s, u"a<br>b<br>c"_s, 1},
                                                        {u"a\n\nbcdefg"_s, u"a<br><br>bcdef"_s, 1},
                                                        {u"abcd😀"_s, u"abcd<br>😀"_s, 0}}) {
        int warnings = 0;
        EXPECT_EQ(LetterUtils::CheckMultiLineLength(typed, 5, 3, [&](int, int) { ++warnings; }), kept);
        EXPECT_EQ(warnings, expectedWarnings);
    }
    EXPECT_EQ(LetterUtils::GetNumLines(u"[漢,かん]123456789<br><br>12345678901"_s, 10), 3);
}

TEST(MarkupTest, LinesBreakAtTagsAndKeepPunctuationOffTheStart)
{
    const auto lines = [](QStringView text) { return Markup::BreakIntoLines(text, 3).join(u'/'); };
    // A group counts as one letter whatever the length of its reading, so あ, 海 and い fill a line
    // of three.
    EXPECT_EQ(lines(u"あ[海,うみ]いう"), u"あ[海,うみ]い/う"_s);
    // あい海 would fit, but 。 would then open the next line, so 海 moves down with it.
    EXPECT_EQ(lines(u"あい{海,うみ}。えお"), u"あい/{海,うみ}。え/お"_s);
    EXPECT_EQ(lines(u"あいう<br>え<br>お"), u"あいう/え/お"_s);
}

TEST(MarkupTest, BalancedLinesAreEvenBreakBetweenPhrasesAndLeaveNoLetterAlone)
{
    const auto lines = [](QStringView text, int lettersInLine, int numLines) {
        return Markup::BreakIntoBalancedLines(text, lettersInLine, numLines).join(u'/');
    };
    // After a particle rather than inside 締め切り, though both are as even.
    EXPECT_EQ(lines(u"応募の[締,し]め切りは明日です。", 15, 2), u"応募の[締,し]め切りは/明日です。"_s);
    EXPECT_EQ(lines(u"有馬山 ゐなのささ原 風吹けば", 15, 3), u"有馬山 /ゐなのささ原 /風吹けば"_s);
    // Greedy filling would leave 。 or ね alone on the last line.
    EXPECT_EQ(lines(u"あいうえおかきくけ。", 9, 2), u"あいうえお/かきくけ。"_s);
    EXPECT_EQ(lines(u"あいうえおかきくけね", 9, 2), u"あいうえお/かきくけね"_s);
    EXPECT_EQ(lines(u"あっ、いいね", 3, 2), u"あっ、/いいね"_s) << "no line opens with 、 or a small kana";
    // The tag uses up one of the two breaks, and the six letters after it are halved into 3 + 3
    // where filling would give 4 + 2.
    EXPECT_EQ(lines(u"あいう<br>えおかきくけ", 4, 3), u"あいう/えおか/きくけ"_s);
    // Too few lines, or more tags than lines: filled as before.
    EXPECT_EQ(lines(u"あいうえおか", 2, 2), u"あい/うえ/おか"_s);
    EXPECT_EQ(lines(u"あ<br>い<br>う", 5, 2), u"あ/い/う"_s);
}

TEST(MarkupTest, APhraseKeepsItsParticlesEndingsAndDemonstrative)
{
    const MorphemeTagger tagger;
    // The spaces mark the expected phrase starts. They are taken out before parsing and put back
    // where the analyser's starts fall, so equal strings mean equal phrases. No space is expected
    // in front, so position 0 must not be among the starts.
    for (const QString& phrased :
         {u"すべての データが このコンピューターの中だけに あります。"_s,
          u"Tessaroの 共有フォルダーに 保存しました。"_s, u"その日は あなたの IDで 入れられます。"_s}) {
        QString letters = phrased;
        letters.remove(u' ');
        QString shown;
        const QList<qsizetype> starts = PhraseStarts(tagger.Parse(letters));
        for (qsizetype i = 0; i < letters.size(); ++i)
            shown += (starts.contains(i) ? u" "_s : QString()) + letters[i];
        EXPECT_EQ(shown, phrased);
    }
}

TEST(MarkupTest, BalancedLinesBreakBetweenThePhrasesThatTheAnalyserFinds)
{
    const MorphemeTagger tagger;
    const Markup::Phrasing phrasing = [&](const QString& letters,
                                          const QStringList&) -> std::optional<QList<qsizetype>> {
        return PhraseStarts(tagger.Parse(letters));
    };
    for (const auto& [markup, lettersInLine, numLines, phrased, guessed] :
         {std::tuple(u"(母,はは)に[花,はな]をあげました。"_s, 12, 2, u"(母,はは)に[花,はな]を/あげました。"_s,
                     u"(母,はは)に[花,はな]を/あげました。"_s),
          // Not after 先ほど's kana nor inside the compound 会議室; the guess keeps 予約 whole.
          {u"(先,さき)ほどメールを[拝,はい](見,けん)しました。"_s, 12, 2,
           u"(先,さき)ほどメールを/[拝,はい](見,けん)しました。"_s,
           u"(先,さき)ほどメールを/[拝,はい](見,けん)しました。"_s},
          {u"(会,かい)[議,ぎ](室,しつ)の(予,よ)(約,やく)をお(願,ねが)いします。"_s, 12, 2,
           u"(会,かい)[議,ぎ](室,しつ)の(予,よ)(約,やく)を/お(願,ねが)いします。"_s,
           u"(会,かい)[議,ぎ](室,しつ)の(予,よ)(約,やく)を/お(願,ねが)いします。"_s}}) {
        // The text is spread over the number of lines asked for even if fewer would do: 母に花をあげました。
        // is ten letters and would fit one line of twelve.
        const Markup::BalancedLines lines = Markup::BalanceLines(markup, lettersInLine, numLines, phrasing);
        EXPECT_EQ(lines.Lines.join(u'/'), phrased);
        EXPECT_FALSE(lines.SplitsAWord);
        // The same call without an analyser, which has to find the phrase ends from the letters
        // alone.
        EXPECT_EQ(Markup::BreakIntoBalancedLines(markup, lettersInLine, numLines).join(u'/'), guessed);
    }
    // Two phrases cannot fill three lines without splitting one.
    const Markup::BalancedLines split =
        Markup::BalanceLines(u"お(忙,いそが)しいところ(恐,きょう)[縮,しゅく]です。"_s, 12, 3, phrasing);
    EXPECT_TRUE(split.SplitsAWord);
    EXPECT_THAT(split.Lines, SizeIs(3));
}

TEST(MarkupTest, APoemSpacedIntoVersesBreaksOnlyBetweenThemWhateverTheAnalyserSays)
{
    const QString poem = u"{思,おも}ひわび^さても{命,いのち}は^あるものを^{憂,う}きにたへぬは^[涙,なみだ]なりけり"_s;
    // An analyser that takes every letter for a phrase of its own.
    const Markup::Phrasing everyLetter = [](const QString& letters,
                                            const QStringList&) -> std::optional<QList<qsizetype>> {
        QList<qsizetype> starts;
        for (qsizetype i = 0; i < letters.size(); ++i)
            starts << i;
        return starts;
    };
    const Markup::BalancedLines three = Markup::BalanceLines(poem, 15, 3, everyLetter);
    EXPECT_FALSE(three.SplitsAWord);
    ASSERT_THAT(three.Lines, SizeIs(3));
    // The delimiter stays at the end of its line, so an ending other than ^ shows a break inside a
    // verse. The last line is left out because the poem does not end in one.
    for (qsizetype i = 0; i + 1 < three.Lines.size(); ++i)
        EXPECT_TRUE(three.Lines[i].endsWith(Markup::WORD_DELIMITER)) << three.Lines.join(u'/').toStdString();
    // Eight letters a line hold no three lines of whole verses, but five of them.
    EXPECT_TRUE(Markup::BalanceLines(poem, 8, 3, everyLetter).SplitsAWord);
    const Markup::BalancedLines five = Markup::BalanceLines(poem, 8, 5, everyLetter);
    EXPECT_FALSE(five.SplitsAWord);
    EXPECT_EQ(five.Lines.join(u'/'),
              u"{思,おも}ひわび^/さても{命,いのち}は^/あるものを^/{憂,う}きにたへぬは^/[涙,なみだ]なりけり"_s);
}

TEST(MarkupTest, APoemBreaksBetweenVersesIntoItsMostEvenLinesAndLeavesNoShortVerseAloneBetweenLongerOnes)
{
    const QString sorrow = u"{思,おも}ひわび^さても{命,いのち}は^あるものを^{憂,う}きにたへぬは^[涙,なみだ]なりけり"_s;
    const QString sleeves =
        u"(恨,うら)みわび^ほさぬ(袖,そで)だに^あるものを^(恋,こい)に[朽,く]ちなむ^(名,な)こそ(惜,お)しけれ"_s;
    const struct {
        // Refers to the strings declared above, which must outlive the table.
        const QString& Poem;
        int LettersInLine;
        int NumLines;
        QString Lines;
    } cases[] = {
        // The lines nearest an even third, 10 / 5 / 13 letters, would leave あるものを alone between longer ones.
        {sorrow, 15, 3, u"{思,おも}ひわび^さても{命,いのち}は^/あるものを^{憂,う}きにたへぬは^/[涙,なみだ]なりけり"_s},
        {sleeves, 15, 3,
         u"(恨,うら)みわび^ほさぬ(袖,そで)だに^/あるものを^(恋,こい)に[朽,く]ちなむ^/(名,な)こそ(惜,お)しけれ"_s},
        // Where the width holds them, the first three verses on one line and the last two on the next.
        {sorrow, 17, 2, u"{思,おも}ひわび^さても{命,いのち}は^あるものを^/{憂,う}きにたへぬは^[涙,なみだ]なりけり"_s},
        // On four lines さても命は and あるものを share one, as the first two sharing one would leave あるものを alone.
        {sorrow, 12, 4, u"{思,おも}ひわび^/さても{命,いのち}は^あるものを^/{憂,う}きにたへぬは^/[涙,なみだ]なりけり"_s},
    };
    for (const auto& [poem, lettersInLine, numLines, lines] : cases) {
        // No phrasing is passed, so the delimiters alone have to keep the verses whole.
        const Markup::BalancedLines broken = Markup::BalanceLines(poem, lettersInLine, numLines);
        EXPECT_FALSE(broken.SplitsAWord) << lines.toStdString();
        EXPECT_EQ(broken.Lines.join(u'/'), lines) << lettersInLine << " letters, " << numLines << " lines";
    }
}

TEST(MarkupTest, FormatCheckNamesEachFault)
{
    // 字 in both [ ] and ( ) is no duplicate, while the same [ ] group twice is one, as a case
    // below shows.
    EXPECT_THAT(Markup::CheckFormat(u"[漢,かん][字,じ](字,じ)を(書,か]く"_s), IsEmpty());
    for (const auto& [sentence, fault] : {std::pair(u"[漢,かん)"_s, u"Parenthesis type mismatch."_s),
                                          {u"[漢,かん],あ"_s, u"Comma num error."_s},
                                          {u"[漢,かん][漢,かん]"_s, u"Duplicate Kanji Letters found."_s},
                                          {u"(漢字,かんじ)"_s, u"kanji_letter too long."_s},
                                          {u"あ)"_s, u"Parenthesis format error."_s},
                                          {u"あ["_s, u"Format error."_s},
                                          {u"［"_s, u"NG char found."_s}})
        EXPECT_FALSE(Markup::CheckFormat(sentence).filter(fault).isEmpty()) << sentence.toStdString();
}

TEST_F(TextTest, ExtractionSkipsWhatIsInNoGradeButTheAnswerTakesEveryBlank)
{
    const QString sentence = u"[日,にち](月,げつ){火,か}[薔,ば][水,すい]"_s;
    // Only [ ] groups can be asked: 月 and 火 stand in other brackets, and 薔 is in no grade. The
    // second call adds ( ) groups, again without 薔. The combined reading does take it, にち + ば +
    // すい, since the answer must cover each blank on show.
    EXPECT_THAT(QuestionText::ExtractQuestionKanji(sentence), ElementsAre(u"日"_s, u"水"_s));
    EXPECT_EQ(QuestionText::ExtractAllKanjiWithYomi(sentence).join(u""), u"[日,にち](月,げつ)[水,すい]"_s);
    EXPECT_EQ(QuestionText::ExtractCombinedBlankYomi(sentence), u"にちばすい"_s);
}

TEST_F(TextTest, BrokenGroupsStayTextAndNeverBecomeBlanks)
{
    for (const QString& broken : {u"]あ["_s, u"[日]"_s, u"[日本,にほん]"_s, u"[../x,あ]"_s, u"[,あ]"_s, u"[日,ひ"_s}) {
        // Without this, a message left by the case before would satisfy the log check.
        log.Lines.clear();
        // The sound group behind the broken one must still be converted, so one fault does not
        // stop the rest from being read.
        EXPECT_EQ(QuestionText::ConvertToPlainString(broken + u"(山,やま)"_s, Grade::OverTwo, true), broken + u"山"_s);
        EXPECT_THAT(QuestionText::ExtractQuestionKanji(broken), IsEmpty());
        EXPECT_TRUE(log.Has(u"Format error"_s));
    }
    // A sign that is no kanji does not become a blank even when it is named as the question
    // letter; its group turns into a { } one.
    EXPECT_EQ(QuestionText::ConvertStringForQuestion(u"[/,あ]"_s, {u"/"_s}, Grade::Two, true), u"{/,あ}"_s);
}

TEST_F(TextTest, DisplayFormDependsOnGradeModeAndWord)
{
    struct Case {
        QString Sentence;
        Grade Target;
        bool IsYomi;
        QString Shown;
    };
    const QString school = u"(山,やま)の[学,がっ](校,こう)へ(行,い)く"_s;
    // The question letter is 学 in each row. In reading mode 校 joins the blank because 学校 is one
    // word, while 毎日 before 学ぶ does not. 習 belongs to the word 学習 too, but stays outside the blank
    // when the target is the lowest grade.
    for (const Case& each : std::vector<Case>{
             {school, Grade::Nine_N4, false, u"山の[学,がっ]{校,こう}へ{行,い}く"_s},
             {school, Grade::Nine_N4, true, u"山の[学,がっ][校,こう]へ{行,い}く"_s},
             {u"(毎,まい)(日,にち)[学,まな]ぶ"_s, Grade::Five, true, u"毎日[学,まな]ぶ"_s},
             {u"[学,がく](習,しゅう)"_s, Grade::Ten_N5, true, u"[学,がく]{習,しゅう}"_s},
             {u"{木,き}^(br)<br>[学,PH]"_s, Grade::Two, false, u"{木,き}^<br>[学,PH]"_s},
             // The analyser sees top-grade kanji spelt out and blanks collapsed, which shifts every later letter.
             {u"(嵐,あらし)の(頃,ころ)^^^に[学,がっ](校,こう)へ"_s, Grade::Five, true,
              u"{嵐,あらし}の{頃,ころ}^^^に[学,がっ][校,こう]へ"_s},
         })
        EXPECT_EQ(QuestionText::ConvertStringForQuestion(each.Sentence, {u"学"_s}, each.Target, each.IsYomi),
                  each.Shown);
}

TEST_F(TextTest, PlainTextKeepsEasyKanjiAndSpellsOutHardOnes)
{
    const QString sentence = u"(山,やま)^ ^[海,うみ]<br>(嵐,あらし)"_s;
    // The ^ and spaces between the words shrink to one space, the <br> goes, and the letter passed
    // last is replaced by its reading in brackets.
    EXPECT_EQ(QuestionText::ConvertToPlainString(sentence, Grade::OverTwo, true, 10, u"海"_s), u"山 [うみ]嵐"_s);
    // 嵐 is harder than this target and is spelt out, while 海 keeps its kanji and reading in a { }
    // group and the <br> stays.
    EXPECT_EQ(QuestionText::ConvertToPlainString(sentence, Grade::Nine_N4, false, 1), u"山 {海,うみ}<br>あらし"_s);
}

TEST_F(TextTest, TypedSentencesGainReadingsAndLoseNothing)
{
    for (const auto& [typed, markup] :
         {std::pair(u"学校で消しゴムを使う"_s, u"[学,がっ](校,こう)で(消,け)しゴムを(使,つか)う"_s),
          {u"缶コーヒー と 😀<br>お茶<br>"_s, u"(缶,かん)コーヒー と 😀<br>お(茶,ちゃ)<br>"_s},
          {u"薔薇の引っ越し"_s, u"薔薇の(引,ひ)っ(越,こ)し"_s}})
        EXPECT_EQ(kanji.Yomigana.ConvertToStringWithYomigana(typed, u"学"_s), markup);
    // A kanji in a grade gets a group with an empty reading to be filled in; 薔, in no grade, stays
    // bare.
    EXPECT_EQ(YomiganaManager::ConvertToQuestionFormat(u"薔と山\n"_s), u"薔と(山,)<br>"_s);
    EXPECT_EQ(YomiganaManager::DistributeYomiToKanji(u"図書館"_s, u"としょかん"_s).join(u'/'), u"と/しょ/かん"_s);
    // A reading that cannot be shared out goes whole to the first kanji and leaves the others
    // empty, so there is still one part for each kanji.
    EXPECT_EQ(YomiganaManager::DistributeYomiToKanji(u"百舌鳥"_s, u"もず"_s).join(u'/'), u"もず//"_s);
    EXPECT_TRUE(kanji.Yomigana.IsConnectionPrimitive(u"あの 学校"_s, 3, 4));
    // The text has five letters, so position 5 is just past its end and must give false. Positions
    // 3 and 4 are the two halves of 学校.
    EXPECT_FALSE(kanji.Yomigana.IsConnectionPrimitive(u"あの 学校"_s, 4, 5));
}

TEST_F(TextTest, AuthorToolsConvertBothWays)
{
    // The first cell is the kanji and the others are its sentences; the empty cell yields nothing.
    EXPECT_THAT(author::MarkUpCsv({u"海,青い海,,海の水"_s}),
                ElementsAre(u"(青,あお)い[海,うみ]"_s, u"[海,うみ]の(水,みず)"_s));
    EXPECT_THAT(author::BracketLines({u"青いＴシャツ"_s}), ElementsAre(u"[青,]いＴシャツ"_s));
    EXPECT_THAT(author::StripMarkup({u"(嵐,あらし)の[海,うみ]"_s}), ElementsAre(u"嵐の海"_s));
    // The good input above must leave no message, so those found below come from the bad line.
    EXPECT_THAT(log.Lines, IsEmpty());
    author::StripMarkup({u"[嵐,あらし](漢字,かんじ)"_s});
    EXPECT_TRUE(log.Has(u"Over grade letter found:"_s));
    EXPECT_TRUE(log.Has(u"format error 03:"_s));
    // 2136 is the number of kanji in all grades together, so each has its own line even when no
    // text is given.
    EXPECT_EQ(author::ReportKanjiUsage({}).filter(u" : "_s).size(), 2136);
}
