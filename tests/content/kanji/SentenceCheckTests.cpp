/*
 * Tests the checks that question sentences pass: whether one can be posed, whether its readings
 * and word cuts agree with the dictionaries, and whether it repeats another. A sentence takes the
 * same path in nearly all of them: ReadText parses the markup, the tagger analyses its plain text,
 * and both go to the code under test. SentenceIndex and BlankWords remember what was added, so
 * there the outcome depends on the sentences before and on their order.
 */
#include "tests/support/EngineTest.h"
#include "tools/content/questions/BlankWords.h"
#include "tools/content/questions/Glossary.h"
#include "tools/content/questions/ReadingCheck.h"
#include "tools/content/questions/SentenceCheck.h"
#include "tools/content/questions/SentenceIndex.h"

using namespace content;

TEST(SentenceCheckTest, RefusesWhatTheGameCouldNotPose)
{
    const MorphemeTagger tagger;
    // The last argument holds the kanji that belong to a grade. 海 is not among them, which is why
    // its sentence below is refused.
    const auto check = [&](const QString& markup) {
        const Collection drill{{}, {}, Collection::Style::Drill, 4};
        return CheckSentence({markup, u"English"_s, {}}, tagger.Parse(ReadText(markup).Plain), drill, u"山川"_s);
    };
    // The plain text has 12 characters. The first refused sentence differs from it only by a 。
    // after あいう.
    EXPECT_THAT(check(u"[山,やま]あいうえおかきくけこ。"_s), testing::SizeIs(0));
    // Each sentence is paired with a part of the message it must cause. The filter keeps the
    // matching faults, so further faults in the same sentence do no harm.
    for (const auto& [markup, fault] : {std::pair(u"[山,やま]あいう。おかきくけこ。"_s, u"does not fit"_s),
                                        {u"[山,やま]と川"_s, u"has no reading"_s},
                                        {u"[山,ヤマ]"_s, u"in hiragana"_s},
                                        {u"(山,やま)"_s, u"exactly one blank"_s},
                                        {u"[山,やま]と(山,やま)"_s, u"occurs again"_s},
                                        {u"[海,うみ]"_s, u"in no grade"_s},
                                        {u"[山,あいうえおかきくけこさしすせそた]"_s, u"too long"_s},
                                        {u"[山,やま]_"_s, u"may be used"_s},
                                        {u"[山,やま]}"_s, u"no group"_s}})
        EXPECT_FALSE(check(markup).filter(fault).isEmpty()) << markup.toStdString();
}

TEST(SentenceCheckTest, ReadingsAndCutsFollowTheDictionaries)
{
    const QTemporaryDir output;
    content::Step step(TestProcess::SourcePath({}), output.path());
    const KanjiDictionary kanji = ReadKanjiDictionary(step);
    const WordDictionary words(step);
    const MorphemeTagger tagger;

    const ReadingCheck readings(step, kanji, words);
    // がっ and こう pass, while が and っこう are refused although they join to the same がっこう: the cut
    // between the kanji counts as well. 大人 passes with おと and な, whose reading belongs to the word
    // as a whole.
    for (const auto& [markup, isSound] : {std::pair(u"[学,がっ](校,こう)"_s, true),
                                          {u"[学,がく](校,こう)"_s, false},
                                          {u"[学,が](校,っこう)"_s, false},
                                          {u"[大,おと](人,な)"_s, true},
                                          {u"(一,ひと)[人,り]で(三,さん)(本,ぼん)"_s, true},
                                          {u"(式,しき)を[行,おこな]った"_s, true},
                                          {u"パンを[食,しょく]べる"_s, false}}) {
        const ReadText text(markup);
        EXPECT_EQ(readings.Check(text, tagger.Parse(text.Plain)).isEmpty(), isSound) << markup.toStdString();
    }

    const ReadText text(u"(図,と)(書,しょ)(館,かん)で[本,ほん]を(読,よ)みました。"_s);
    // The numbers are the ends of the pieces, counted in characters of the plain text: 図書館 ends at
    // 3, で at 4, 本 at 5, を at 6, 読みました at 11 and 。 at 12. The verb stays whole with its endings.
    EXPECT_EQ(Glossary(step, words).Cut({text, u"I read a book."_s}, tagger.Parse(text.Plain)), u"3,4,5,6,11,12"_s);
}

TEST(SentenceIndexTest, NamesWhereTheSameSentenceStoodFirst)
{
    const MorphemeTagger tagger;
    SentenceIndex index;
    const auto add = [&](const QString& markup, const QString& place) {
        const ReadText text(markup);
        return index.Add(text, tagger.Parse(text.Plain), place);
    };
    EXPECT_EQ(add(u"(夏,なつ)は[海,うみ]で(泳,およ)ぐ。"_s, u"grade-2.tsv:4"_s), u""_s);
    // Other words, or the same letters read otherwise, make another sentence.
    EXPECT_EQ(add(u"(夏,なつ)は[海,うみ]で(遊,あそ)ぶ。"_s, u"grade-2.tsv:5"_s), u""_s);
    EXPECT_EQ(add(u"[夏,か]は(海,かい)で(泳,えい)ぐ。"_s, u"grade-2.tsv:6"_s), u""_s);
    // The negative makes another sentence, whereas the past tense further down does not.
    EXPECT_EQ(add(u"(冬,ふゆ)は[海,うみ]で(泳,およ)がない。"_s, u"grade-2.tsv:7"_s), u""_s);
    // Another blank, kana for a kanji, punctuation, a line break, tense or politeness do not.
    for (const QString& markup :
         {u"(夏,なつ)は(海,うみ)で[泳,およ]ぐ。"_s, u"なつは[海,うみ]でおよぐ"_s,
          u"(夏,なつ)は、<br>[海,うみ]で(泳,およ)ぐ！"_s, u"ナツハ[海,うみ]デオヨグ。"_s,
          u"(夏,なつ)は[海,うみ]で(泳,およ)いだ。"_s, u"(夏,なつ)に[海,うみ]で(泳,およ)ぎます。"_s})
        EXPECT_EQ(add(markup, u"n3.tsv:9"_s), u"grade-2.tsv:4"_s) << markup.toStdString();
}

TEST(SentenceIndexTest, FindsAWrittenSceneToldAgainWithAWordChanged)
{
    const MorphemeTagger tagger;
    SentenceIndex index;
    // The letters name the places, and the pairs expected at the end are made of them. Sentences
    // of a group stand next to each other, with the reason above those that must not pair.
    const QList<std::pair<QString, QString>> sentences = {
        {u"a"_s, u"(図,と)(書,しょ)(館,かん)で[本,ほん]を(借,か)りる。"_s},
        {u"b"_s, u"(図,と)(書,しょ)(館,かん)で(辞,じ)[書,しょ]を(借,か)りました。"_s},
        // A phrase in common is not a scene in common.
        {u"c"_s, u"おばあちゃんに(手,て)[紙,がみ]を(書,か)く。"_s},
        {u"d"_s, u"(英,えい)(語,ご)で(手,て)[紙,がみ]を(書,か)いてみる。"_s},
        // Nor are two words alone.
        {u"e"_s, u"[本,ほん]を(読,よ)む。"_s},
        {u"f"_s, u"(新,しん)(聞,ぶん)を[読,よ]む。"_s},
        // The analyser cuts kana otherwise, but the two read alike.
        {u"g"_s, u"しんごうが[青,あお]になった。"_s},
        {u"h"_s, u"(信,しん)(号,ごう)が[青,あお]に(変,か)わった。"_s},
        // A word added.
        {u"i"_s, u"(兄,あに)が[車,くるま]の(免,めん)(許,きょ)を(取,と)った。"_s},
        {u"j"_s, u"(兄,あに)が[車,くるま]の(運,うん)(転,てん)(免,めん)(許,きょ)を(取,と)った。"_s},
        // The same words in another order.
        {u"l"_s, u"(冬,ふゆ)の(北,ほっ)(海,かい)[道,どう]は(寒,さむ)い。"_s},
        {u"m"_s, u"(北,ほっ)(海,かい)[道,どう]の(冬,ふゆ)はとても(寒,さむ)い。"_s},
    };
    for (const auto& [place, markup] : sentences) {
        const ReadText text(markup);
        // Only an exact repeat would be reported here, so near copies such as b also return an
        // empty string. They come out later, through NearCopies.
        EXPECT_EQ(index.AddWritten(text, tagger.Parse(text.Plain), place), u""_s) << markup.toStdString();
    }
    // A quoted text is no written scene.
    const ReadText quoted(u"(兄,あに)が[車,くるま]の(運,うん)(転,てん)(免,めん)(許,きょ)を(得,え)た。"_s);
    // This sentence differs from j only in its verb. It goes in through Add instead of AddWritten,
    // and k must then appear in no pair.
    index.Add(quoted, tagger.Parse(quoted.Plain), u"k"_s);

    QStringList pairs;
    for (const SentenceIndex::NearCopy& copy : index.NearCopies())
        pairs << copy.Earlier + u'-' + copy.Later;
    // The order is checked too: pairs come in the order in which their sentences were added.
    EXPECT_THAT(pairs, testing::ElementsAre(u"a-b"_s, u"g-h"_s, u"i-j"_s, u"l-m"_s));
}

TEST(SentenceIndexTest, ReportsWrittenScenesThatEndAlikeAndShareAWord)
{
    const MorphemeTagger tagger;
    SentenceIndex index;
    // A pair needs the same closing predicate and a telling word in common. The sentences q and r
    // sound alike throughout, yet 紙 and 髪 are different nouns, so the comparison cannot rest on
    // kana alone.
    const QList<std::pair<QString, QString>> sentences = {
        {u"a"_s, u"(帰,かえ)りに(本,ほん)[屋,や]に(寄,よ)る。"_s},
        {u"b"_s, u"(帰,かえ)りにコンビニに[寄,よ]った。"_s},
        // Only a word of any scene in common.
        {u"c"_s, u"(今,きょ)(日,う)は[新,しん](聞,ぶん)を(読,よ)む。"_s},
        {u"d"_s, u"(今,きょ)(日,う)は(漫,まん)[画,が]を(読,よ)む。"_s},
        {u"e"_s, u"(車,くるま)に[気,き]をつけて。"_s},
        {u"f"_s, u"(言,こと)(葉,ば)に[気,き]をつける。"_s},
        {u"o"_s, u"(父,ちち)と(海,うみ)へ[行,い]く。"_s},
        {u"p"_s, u"(父,ちち)と(動,どう)(物,ぶつ)[園,えん]へ(行,い)く。"_s},
        // The same sound but another verb, or another noun.
        {u"g"_s, u"[海,うみ]の(近,ちか)くに(住,す)む。"_s},
        {u"h"_s, u"[海,うみ]の(水,みず)が(澄,す)む。"_s},
        {u"q"_s, u"(紙,かみ)を[切,き]る。"_s},
        {u"r"_s, u"(髪,かみ)を[切,き]った。"_s},
        // A light predicate needs two words in common.
        {u"i"_s, u"(公,こう)[園,えん]に(池,いけ)がある。"_s},
        {u"j"_s, u"(公,こう)[園,えん]にベンチがある。"_s},
        {u"k"_s, u"(公,こう)[園,えん]のベンチに(鳩,はと)がいる。"_s},
        {u"l"_s, u"(公,こう)[園,えん]のベンチで(鳩,はと)が(寝,ね)ている。"_s},
        {u"m"_s, u"(公,こう)[園,えん]のベンチにも(鳩,はと)がいた。"_s},
    };
    for (const auto& [place, markup] : sentences) {
        const ReadText text(markup);
        index.AddWritten(text, tagger.Parse(text.Plain), place);
    }
    // It shares 帰り and 寄る with both a and b, but as a quoted text it must not be paired with them.
    const ReadText quoted(u"(帰,かえ)りに(花,はな)[屋,や]に(寄,よ)る。"_s);
    index.Add(quoted, tagger.Parse(quoted.Plain), u"n"_s);

    QStringList pairs;
    for (const SentenceIndex::LooseCopy& copy : index.LooseCopies())
        pairs << u"%1-%2 %3 %4"_s.arg(copy.Earlier, copy.Later, copy.Predicate, copy.Shared.join(u'+'));
    // Of the scenes in the park, i and j share only 公園, too little for ある. k and l share three
    // nouns but end in different verbs. k and m share the three nouns and いる. The shared words
    // come in kana order, not as in the sentence, where ベンチ stands before 鳩.
    EXPECT_THAT(pairs, testing::ElementsAre(u"a-b よる かえり"_s, u"k-m いる こうえん+はと+べんち"_s));
}

TEST(BlankWordsTest, NamesTheWordsThatAKanjisSentencesAskAgain)
{
    const MorphemeTagger tagger;
    BlankWords asked;
    const QList<std::pair<QString, QString>> sentences = {
        {u"a"_s, u"[卒,そつ](業,ぎょう)して(十,じゅう)(年,ねん)になる。"_s},
        // The same word in a compound of two, another inflection, or with the other kanji blank.
        {u"b"_s, u"(大,だい)(学,がく)の[卒,そつ](業,ぎょう)(旅,りょ)(行,こう)に(行,い)く。"_s},
        {u"c"_s, u"(卒,そつ)[業,ぎょう]した。"_s},
        {u"d"_s, u"(朝,あさ)は[寒,さむ]かった。"_s},
        {u"e"_s, u"(冬,ふゆ)は[寒,さむ]い。"_s},
        // Other words: another reading, another word of the same kanji, or another verb.
        {u"f"_s, u"(兄,あに)の[卒,そつ](業,ぎょう)(式,しき)に(出,で)る。"_s},
        {u"g"_s, u"[寒,かん](気,き)が(来,く)る。"_s},
        {u"h"_s, u"(赤,あか)ちゃんが[生,う]まれた。"_s},
        {u"i"_s, u"(長,なが)く[生,い]きた。"_s},
        {u"j"_s, u"(力,ちから)を[生,い]かす。"_s},
    };
    // Nothing is reported while adding, since a repeat shows only once a second sentence has the
    // same word.
    for (const auto& [place, markup] : sentences) {
        const ReadText text(markup);
        asked.Add(text, tagger.Parse(text.Plain), place);
    }

    QStringList repeats;
    for (const BlankWords::Repeat& repeat : asked.Repeats())
        repeats << u"%1 %2"_s.arg(repeat.Word, repeat.Places.join(u'+'));
    // A repeat is named by the dictionary form and the reading of its blank, so 寒かった and 寒い meet
    // under 寒い. c has the word 卒業 as well, but blanks 業, which no other sentence here does, and
    // stays out.
    EXPECT_THAT(repeats, testing::ElementsAre(u"卒業（そつ） a+b"_s, u"寒い（さむ） d+e"_s));
}
