#include "tests/support/EngineTest.h"
#include "tools/content/questions/Glossary.h"
#include "tools/content/questions/ReadingCheck.h"
#include "tools/content/questions/SentenceCheck.h"
#include "tools/content/questions/SentenceIndex.h"

using namespace content;

TEST(SentenceCheckTest, RefusesWhatTheGameCouldNotPose)
{
    const MorphemeTagger tagger;
    const auto check = [&](const QString& markup) {
        const Collection drill{{}, {}, Collection::Style::Drill, 4};
        return CheckSentence({markup, u"English"_s, {}}, tagger.Parse(ReadText(markup).Plain), drill, u"山川"_s);
    };
    EXPECT_THAT(check(u"[山,やま]あいうえおかきくけこ。"_s), testing::SizeIs(0));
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
    EXPECT_EQ(Glossary(step, words).Cut({text, u"I read a book."_s}, tagger.Parse(text.Plain)), u"3,4,5,6,11,12"_s);
}

TEST(SentenceIndexTest, NamesWhereTheSameWordsStoodFirst)
{
    SentenceIndex index;
    EXPECT_EQ(index.Add(ReadText(u"(夏,なつ)は[海,うみ]で(泳,およ)ぐ。"_s), u"grade-2.tsv:4"_s), u""_s);
    EXPECT_EQ(index.Add(ReadText(u"(夏,なつ)は[海,うみ]で(遊,あそ)ぶ。"_s), u"grade-2.tsv:5"_s), u""_s);
    EXPECT_EQ(index.Add(ReadText(u"[夏,か]は(海,かい)で(泳,えい)ぐ。"_s), u"grade-2.tsv:6"_s), u""_s);
    // Another blank, a kana spelling, other punctuation or a line break do not make it another sentence.
    for (const QString& markup : {u"(夏,なつ)は(海,うみ)で[泳,およ]ぐ。"_s, u"なつは[海,うみ]でおよぐ"_s,
                                  u"(夏,なつ)は、<br>[海,うみ]で(泳,およ)ぐ！"_s, u"ナツハ[海,うみ]デオヨグ。"_s})
        EXPECT_EQ(index.Add(ReadText(markup), u"n3.tsv:9"_s), u"grade-2.tsv:4"_s) << markup.toStdString();
}

TEST(SentenceCheckTest, BlanksAskOnlyTaughtReadings)
{
    const QTemporaryDir output;
    content::Step step(TestProcess::SourcePath({}), output.path());
    const KanjiDictionary kanji = ReadKanjiDictionary(step);
    const WordDictionary words(step);
    const ReadingCheck readings(step, kanji, words);

    struct Case {
        QString Markup;
        bool IsTaught;
        bool IsTaughtInElementarySchool;
    };
    for (const auto& [markup, isTaught, isElementary] :
         {Case{u"[学,がっ](校,こう)"_s, true, true},               // a doubled sound
          Case{u"(本,ほん)[棚,だな]"_s, true, false},              // a voiced sound, of no school kanji
          Case{u"[委,ゆだ]ねる"_s, true, false},                   // taught at high school
          Case{u"(都,つ)[合,ごう]がいい"_s, true, true},           // only the blank counts
          Case{u"[反,かえ]す"_s, false, false},                    // in the dictionary, not in the table
          Case{u"お[母,かあ]さん"_s, true, true},                  // a reviewed word of the appendix
          Case{u"(竜,りゅう)[宮,ぐう](城,じょう)"_s, true, false}, // listed, and still of a later stage
          Case{u"[今,きょ](日,う)"_s, false, false}}) {            // the appendix word is not listed
        const ReadText text(markup);
        EXPECT_EQ(readings.CheckBlanks(text, false).isEmpty(), isTaught) << markup.toStdString();
        EXPECT_EQ(readings.CheckBlanks(text, true).isEmpty(), isElementary) << markup.toStdString();
    }
}

TEST(SentenceCheckTest, TheReadingTableIsCheckedAgainstTheDictionary)
{
    const QTemporaryDir root;
    const auto write = [&](const QString& path, const QByteArray& text) {
        QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path());
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(u"data/kanji/readings.tsv"_s, "# kanji, on, kun\n"
                                        "三\tサン\tみ,み-つ,みっ-つ\n"
                                        "胸\tキョウ\tむね,むな\n"
                                        "反\tハン,ホン,タン\tそ-る,そ-らす\n");
    write(u"data/kanji/school_readings.tsv"_s, "三\tサン,み,み-つ,みっ-つ\n胸\tキョウ,むね\n反\tハン,そ-る\n");
    const QTemporaryDir output;
    content::Step step(root.path(), output.path());
    const KanjiDictionary kanji = ReadKanjiDictionary(step);
    EXPECT_EQ(step.FaultCount(), 0);
    EXPECT_EQ(kanji[u'三'].Taught.size(), 4);
    EXPECT_EQ(kanji[u'胸'].Elementary.size(), 2);
    EXPECT_TRUE(kanji[u'反'].Readings.contains(KanjiReading::FromText(u"かえ-す"_s))) << "what the dictionary knows";
    EXPECT_FALSE(kanji[u'反'].Taught.contains(KanjiReading::FromText(u"かえ-す"_s)));

    for (const auto& [table, school] : {std::pair<QByteArray, QByteArray>("三\tさん\t\n", "三\tさん\n"),
                                        {"三\tサン\tみ-\n", ""},
                                        {"三\tサン\tみ,み\n", ""},
                                        {"三\tサン\t\n三\tサン\t\n", ""},
                                        {"三\tサン\t\n", "三\tみ\n"},
                                        {"山\tサン\t\n", "三\tサン\n"},
                                        {"x\tサン\t\n", ""}}) {
        write(u"data/kanji/readings.tsv"_s, table);
        write(u"data/kanji/school_readings.tsv"_s, school);
        content::Step faulty(root.path(), output.path());
        ReadKanjiDictionary(faulty);
        EXPECT_GT(faulty.FaultCount(), 0) << table.toStdString() << school.toStdString();
    }
}
