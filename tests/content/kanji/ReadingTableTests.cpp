/*
 * Tests how readings in question markup are judged, against the project's own tables and against
 * small tables written to a temporary folder. In the markup, square brackets hold a blank and
 * round ones a kanji shown with its reading; CheckBlanks judges the first kind and CheckShown the
 * second. Both return a list of faults, so an empty list means accepted, and their flag narrows
 * the check to elementary school. Mistakes in the tables themselves are counted by the Step
 * through which they are read.
 */
#include "tests/support/EngineTest.h"
#include "tools/content/questions/ReadingCheck.h"

using namespace content;

namespace {

/// The project's own tables and dictionaries, read once for a test.
class ReadingTableTest : public ::testing::Test {
protected:
    const QTemporaryDir output;
    // The members are initialised in the order of declaration: the step needs the output folder,
    // and both dictionaries are read through the step.
    content::Step step{TestProcess::SourcePath({}), output.path()};
    const KanjiDictionary kanji = ReadKanjiDictionary(step);
    const WordDictionary words{step};
    /// A markup, and whether its readings are taught at all and by the end of elementary school.
    struct Case {
        QString Markup;
        // Expected when the flag of the check is false.
        bool IsTaught;
        // Expected when the flag is true.
        bool IsTaughtInElementarySchool;
    };
};

} // namespace

TEST_F(ReadingTableTest, BlanksAskOnlyTaughtReadings)
{
    const ReadingCheck readings(step, kanji, words);
    for (const auto& [markup, isTaught, isElementary] :
         {Case{u"[学,がっ](校,こう)"_s, true, true},               // a doubled sound
          Case{u"(本,ほん)[棚,だな]"_s, true, false},              // a voiced sound, of no school kanji
          Case{u"[委,ゆだ]ねる"_s, true, false},                   // taught at high school
          Case{u"(都,つ)[合,ごう]がいい"_s, true, true},           // only the blank counts
          Case{u"[反,かえ]す"_s, false, false},                    // in the dictionary, not in the table
          Case{u"お[母,かあ]さん"_s, true, true},                  // a reviewed word of the appendix
          Case{u"(竜,りゅう)[宮,ぐう](城,じょう)"_s, true, false}, // listed, and still of a later stage
          Case{u"(下,へ)[手,た]"_s, true, true},                   // listed for the school grades
          Case{u"[時,し](雨,ぐれ)"_s, false, false},               // the appendix word is not listed
          Case{u"お[姉,ねえ]ちゃん"_s, false, false}}) {           // listed, but the appendix has only 姉さん
        const ReadText text(markup);
        EXPECT_EQ(readings.CheckBlanks(text, false).isEmpty(), isTaught) << markup.toStdString();
        EXPECT_EQ(readings.CheckBlanks(text, true).isEmpty(), isElementary) << markup.toStdString();
    }
}

TEST_F(ReadingTableTest, OnlyAWordThatTheTableGivesVouchesForABlank)
{
    // Only the list of exceptions comes from this folder. The dictionaries are still those of the
    // fixture, so the verdicts below differ from the project's only through the list.
    const QTemporaryDir root;
    QDir(root.path()).mkpath(u"data/questions/reading_exceptions"_s);
    QFile file(root.filePath(u"data/questions/reading_exceptions/advanced.tsv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The last column decides whether a word vouches for a blank. 壱岐 has none, which is no fault,
    // but leaves its blank refused. 母さん and 大分 name a part of the table and are accepted. 時雨 names
    // an unknown part, which counts as the one fault, and its blank is refused too.
    file.write("# word\treading\twhy\twhere the table gives it\n"
               "壱岐\tいき\ta place name\n"
               "母さん\tかあさん\ta word of the appendix\tappendix\n"
               "大分\tおおいた\ta prefecture\tprefecture\n"
               "時雨\tしぐれ\ta word of the appendix\tappendices\n");
    file.close();
    content::Step listing(root.path(), output.path());
    // The list is read here, so the faults of the step can be counted only afterwards.
    const ReadingCheck readings(listing, kanji, words);
    EXPECT_EQ(listing.FaultCount(), 1) << "appendices is no part of the table";

    for (const auto& [markup, isTaught] : {std::pair{u"[壱,い](岐,き)"_s, false},
                                           {u"お[母,かあ]さん"_s, true},
                                           {u"(大,おお)[分,いた]"_s, true},
                                           {u"[時,し](雨,ぐれ)"_s, false}}) {
        const ReadText text(markup);
        EXPECT_EQ(readings.CheckBlanks(text, false).isEmpty(), isTaught) << markup.toStdString();
    }
    // The same 壱岐 was refused above as a blank: a listed word without a place in the table is good
    // enough to show, but not to ask.
    EXPECT_TRUE(readings.CheckShown(ReadText(u"(壱,い)(岐,き)の[島,しま]"_s), false).isEmpty())
        << "a listed name may be shown";
}

TEST_F(ReadingTableTest, ShownKanjiAreReadAsTheBlanksAre)
{
    const ReadingCheck readings(step, kanji, words);
    for (const auto& [markup, isTaught, isElementary] :
         {Case{u"(正,ただ)しい[字,じ]"_s, true, true},
          Case{u"(過,あやま)ちを[正,ただ]す"_s, true, false},       // taught at middle school
          Case{u"(人,ひと)(々,びと)が[集,あつ]まる"_s, true, true}, // the iteration mark, voiced
          Case{u"(掃,そう)[除,じょ]"_s, true, true},                // no school kanji: any reading of the table
          Case{u"(今,きょ)(日,う)は[雨,あめ]"_s, true, true},       // a listed word of the appendix
          Case{u"(息,むす)(子,こ)と[話,はな]す"_s, true, false},    // listed, and of a later stage
          Case{u"(家,いえ)(康,やす)の[城,しろ]"_s, false, false},   // a name's reading
          Case{u"(琵,び)(琶,わ)[湖,こ]"_s, false, false}}) {        // no kanji of the table
        const ReadText text(markup);
        EXPECT_EQ(readings.CheckShown(text, false).isEmpty(), isTaught) << markup.toStdString();
        EXPECT_EQ(readings.CheckShown(text, true).isEmpty(), isElementary) << markup.toStdString();
        EXPECT_TRUE(readings.CheckBlanks(text, true).isEmpty()) << "only the shown kanji are in doubt";
    }
    // With the elementary flag, only 過 is at fault. The blank 正 adds nothing, and the message
    // names both the shown kanji and its reading.
    const QStringList faults = readings.CheckShown(ReadText(u"(過,あやま)ちを[正,ただ]す"_s), true);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].startsWith(u"the shown 過 reads あやま,"_s)) << faults[0].toStdString();
}

TEST(ReadingTableFileTest, TheTableIsCheckedAndKeepsWhatKanjidicLacks)
{
    const QTemporaryDir root;
    // WriteOnly empties an existing file, so a later call replaces the table. The file is closed
    // on leaving the lambda, before a Step reads it.
    const auto write = [&](const QString& path, const QByteArray& text) {
        QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path());
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Columns are parted by tabs and readings by commas. The on readings stand in katakana, the
    // kun readings in hiragana, with a hyphen before the part written in kana after the kanji.
    write(u"data/kanji/readings.tsv"_s, "# kanji, on, kun\n"
                                        "三\tサン\tみ,み-つ,みっ-つ\n"
                                        "胸\tキョウ\tむね,むな\n"
                                        "反\tハン,ホン,タン\tそ-る,そ-らす\n"
                                        "中\tチュウ,ジュウ\tなか\n");
    // Here on and kun readings share one column, and each must also stand in the table above.
    write(u"data/kanji/school_readings.tsv"_s,
          "三\tサン,み,み-つ,みっ-つ\n胸\tキョウ,むね\n反\tハン,そ-る\n中\tチュウ,なか\n");
    const QTemporaryDir output;
    content::Step step(root.path(), output.path());
    const KanjiDictionary kanji = ReadKanjiDictionary(step);
    EXPECT_EQ(step.FaultCount(), 0);
    // One on reading and three kun readings: サン, み, み-つ and みっ-つ.
    EXPECT_EQ(kanji[u'三'].Taught.size(), 4);
    // The table gives 胸 three readings, but the school row only キョウ and むね.
    EXPECT_EQ(kanji[u'胸'].Elementary.size(), 2);
    // Readings is wider than Taught: it also holds かえ-す, which the row of 反 leaves out.
    EXPECT_TRUE(kanji[u'反'].Readings.contains(KanjiReading::FromText(u"かえ-す"_s))) << "what the dictionary knows";
    EXPECT_FALSE(kanji[u'反'].Taught.contains(KanjiReading::FromText(u"かえ-す"_s)));
    EXPECT_TRUE(kanji[u'中'].Taught.contains(KanjiReading::FromText(u"ジュウ"_s))) << "KANJIDIC lacks it, and it stays";

    // One mistake for each pair: an on reading in hiragana, a hyphen with nothing after it, a
    // reading given twice, a kanji given twice, a school reading that the table lacks, a school
    // kanji that the table lacks, and a row for something that is no kanji. In the first pair the
    // school row repeats さん, so that the two files agree and only the script is wrong.
    for (const auto& [table, school] : {std::pair<QByteArray, QByteArray>("三\tさん\t\n", "三\tさん\n"),
                                        {"三\tサン\tみ-\n", ""},
                                        {"三\tサン\tみ,み\n", ""},
                                        {"三\tサン\t\n三\tサン\t\n", ""},
                                        {"三\tサン\t\n", "三\tみ\n"},
                                        {"山\tサン\t\n", "三\tサン\n"},
                                        {"x\tサン\t\n", ""}}) {
        write(u"data/kanji/readings.tsv"_s, table);
        write(u"data/kanji/school_readings.tsv"_s, school);
        // A new step for each pair starts its count of faults afresh.
        content::Step faulty(root.path(), output.path());
        ReadKanjiDictionary(faulty);
        // One mistake may be counted more than once, so only the presence of a fault is asked for.
        EXPECT_GT(faulty.FaultCount(), 0) << table.toStdString() << school.toStdString();
    }
}
