#include "engine/look/Theme.h"
#include "play/quiz/AnswerRecords.h"
#include "play/quiz/CourseRules.h"
#include "play/quiz/WritingAids.h"
#include "play/quiz/effects/EnergyBall.h"
#include "play/quiz/plate/QuestionPlate.h"
#include "tests/harness/GameTest.h"
#include "ui/sentence/LetterLayoutPlate.h"
#include "ui/sentence/TranslationFrame.h"

#include <QFontMetricsF>

#include <limits>

namespace {

const QSizeF REGION(1000, 300);

TEST(SentenceGrid, PlacesLinesFromTheLeftAndCentresTheirBlock)
{
    const QList<CellPlace> plain = SentenceGrid(QString(13, u'あ'), PlateLayoutType::DEFAULT).Place(REGION);
    // Of a line 90 high, the letters leave 0.52 of their size for the readings above them. The height keeps them
    // smaller than the width would: they stand one of their sizes apart, as type is set, twelve to the line, and do
    // not spread over the width.
    EXPECT_NEAR(plain[0].Pitch, 0.9 * 90 / 1.52, 0.01);
    EXPECT_NEAR(plain[0].Center.x, -5.5 * 0.9 * 90 / 1.52, 0.01);
    EXPECT_NEAR(plain[11].Center.x, 5.5 * 0.9 * 90 / 1.52, 0.01);
    EXPECT_NEAR(plain[12].Center.x, plain[0].Center.x, 0.01);
    EXPECT_NEAR(plain[0].Size, 0.9 * 90 / 1.52, 0.01);
    EXPECT_NEAR(plain[0].Center.y, -plain[12].Center.y, 0.01);

    // A kanji with a reading of one letter sits as close as a plain letter; a blank takes a wider cell. A short
    // sentence is centred, its lines starting together.
    const QList<CellPlace> mixed = SentenceGrid(u"{目,め}あ[川,かわ]<br>い"_s, PlateLayoutType::DEFAULT).Place(REGION);
    EXPECT_NEAR(mixed[0].Pitch, mixed[1].Pitch, 0.001);
    EXPECT_NEAR(mixed[0].Pitch, mixed[0].Size, 0.001);
    EXPECT_NEAR(mixed[2].Pitch / mixed[1].Pitch, 1.2 / 0.9, 0.001);
    EXPECT_NEAR(mixed[0].Center.x - mixed[0].Pitch / 2, -(mixed[2].Center.x + mixed[2].Pitch / 2), 0.01);
    EXPECT_NEAR(mixed[3].Center.x, mixed[0].Center.x - (mixed[0].Pitch - mixed[3].Pitch) / 2, 0.01);

    const QList<CellPlace> english = SentenceGrid(u"[山,やま]あ<br>い<br>う"_s, PlateLayoutType::ENGLISH).Place(REGION);
    EXPECT_NEAR(english[0].Pitch / english[1].Pitch, 1.2 / 0.9, 0.001);
    EXPECT_NEAR(english[3].Center.y, 0.39 * 90 + 135 - 2.5 * 1.3 * 90, 0.01);

    // Where the width keeps the letters small, a tall region does not spread the lines apart.
    const QList<CellPlace> tall =
        SentenceGrid(QString(12, u'あ') + u"{山,やま}"_s, PlateLayoutType::DEFAULT, 8).Place({1000, 1200});
    EXPECT_NEAR(tall[0].Center.y - tall[12].Center.y, 1.52 * 910 / 12, 0.01);
    EXPECT_NEAR(tall[0].Center.y + tall[12].Center.y, 0, 0.01);
}

TEST(SentenceGrid, GivesALineARowForReadingsOnlyWhereItHasReadings)
{
    // From the foot of a line's letters to the top of what stands on the next, its readings or else its letters: the
    // same whatever the lines hold, so that a line without readings does not stand apart. A blank, which grows for a
    // moment, takes room from the lines beside it.
    constexpr float READINGS = 0.6f;
    const auto gaps = [](const QString& markup) {
        const SentenceGrid grid(markup, PlateLayoutType::DEFAULT);
        const QList<CellPlace> places = grid.Place(REGION);
        QMap<int, float> foots;
        QMap<int, float> tops;
        for (qsizetype i = 0; i < places.size(); ++i) {
            const GridCell& cell = grid.Cells()[i];
            const float size = places[i].Size;
            foots[cell.Line] = places[i].Center.y - size / 2;
            tops[cell.Line] = std::max(tops.value(cell.Line, -1e6f),
                                       places[i].Center.y + size * (cell.HasReading() ? 0.5f + READINGS : 0.5f));
        }
        QList<float> between;
        for (int line = 1; line < grid.NumLines(); ++line)
            between << (foots[line - 1] - tops[line]) / places.first().Size;
        return between;
    };
    const float even = gaps(u"あいう<br>{山,やま}えお"_s).value(0);
    EXPECT_GT(even, 0);
    const struct {
        QString Markup;
        float Extra;
    } cases[] = {
        {u"あいう<br>えお<br>かき"_s, 0},
        {u"{山,やま}いう<br>えお<br>{川,かわ}き"_s, 0},
        {u"あいう<br>{山,やま}お<br>かき"_s, 0},
        {u"[山,やま]いう<br>えお"_s, 0.2f},
    };
    for (const auto& [markup, extra] : cases) {
        for (const float gap : gaps(markup))
            EXPECT_NEAR(gap, even + extra, 0.05) << markup.toStdString();
    }
}

TEST(SentenceGrid, LetsAReadingReachOverTheKanaBesideItsWord)
{
    // The letters of a line, with a space wherever the spacing opens: a reading wider than its word reaches over the
    // kana beside it, a reading letter's width on each side, and only what it cannot reach over widens the word. It
    // never reaches over a kanji or a blank, nor past the line's head.
    const auto spacing = [](const QString& markup) {
        const SentenceGrid grid(markup, PlateLayoutType::DEFAULT);
        const QList<CellPlace> places = grid.Place(REGION);
        QString shown;
        for (qsizetype i = 0; i < places.size(); ++i) {
            if (i > 0 && places[i].Center.x - places[i].Pitch / 2 >
                             places[i - 1].Center.x + places[i - 1].Pitch / 2 + 0.05f * places[i].Size)
                shown += u' ';
            shown += grid.Cells()[i].Letter;
        }
        return shown;
    };
    const struct {
        QString Markup;
        QString Shown;
    } cases[] = {
        {u"を{勉,べん}{強,きょう}する"_s, u"を勉強する"_s},
        {u"{大,だい}は{小,しょう}を"_s, u"大は小を"_s},
        {u"か{今,こん}{月,げつ}{末,まつ}{日,じつ}で"_s, u"か今月末日で"_s},
        {u"あ[小,しょう]い"_s, u"あ小い"_s},
        {u"あ{承,うけたまわ}る"_s, u"あ 承 る"_s},
        {u"あ{承,うけたまわ}り{承,うけたまわ}る"_s, u"あ 承 り 承 る"_s},
        {u"山{小,しょう}川"_s, u"山 小 川"_s},
        {u"[川,かわ]{小,しょう}山"_s, u"川 小 山"_s},
        {u"{小,しょう}を<br>あ"_s, u"小 をあ"_s},
        // A reading reaches over the margin that a blank keeps beside its box, so the letters around it stand evenly.
        {u"{心,しん}[機,き]{一,いっ}{転,てん}"_s, u"心機一転"_s},
        {u"あ[機,き]{一,いっ}{転,てん}"_s, u"あ機一転"_s},
        // The mark of a hint that stays is no letter of the reading.
        {u"[口,PHくち]をあ"_s, u"口をあ"_s},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(spacing(markup), shown) << markup.toStdString();
}

TEST(SentenceGrid, SharesTheRoomThatAReadingStillNeedsOverItsWord)
{
    // At the line's head a reading wider than its word can reach over the kana after it only; what it still needs is
    // shared between the word's kanji and its end, so that no gap opens before the kana, and the reading still fits
    // over the word and the room it reaches over.
    for (const QString& markup : {u"{今,こん}{月,げつ}{末,まつ}{日,じつ}でございます。"_s,
                                  u"{動,どう}{物,ぶつ}{園,えん}へ{行,い}って、{大,おお}きな"_s,
                                  u"あいうえ{動,どう}{物,ぶつ}{園,えん}へ{行,い}って"_s}) {
        const SentenceGrid grid(markup, PlateLayoutType::DEFAULT);
        const QList<CellPlace> places = grid.Place(REGION);
        const qsizetype word = std::ranges::find_if(grid.Cells(), &GridCell::HasReading) - grid.Cells().begin();
        qsizetype end = word;
        float reading = 0;
        for (; grid.Cells()[end].HasReading(); ++end)
            reading += static_cast<float>(grid.Cells()[end].ReadingLength()) * SentenceGrid::READING_LETTER_SHARE *
                       places[end].Size / SentenceGrid::MAX_FILL;
        const auto leftOf = [&](qsizetype i) { return places[i].Center.x - places[i].Pitch / 2; };
        const auto rightOf = [&](qsizetype i) { return places[i].Center.x + places[i].Pitch / 2; };
        float widest = 0;
        for (qsizetype i = std::max<qsizetype>(1, word); i <= end; ++i)
            widest = std::max(widest, leftOf(i) - rightOf(i - 1));
        EXPECT_LT(widest, 0.1f * places[word].Size) << markup.toStdString();
        const float before =
            word > 0 ? SentenceGrid::OverhangRoom(places[word - 1].Pitch, places[word - 1].Size, false) : 0;
        const float after = SentenceGrid::OverhangRoom(places[end].Pitch, places[end].Size, false);
        EXPECT_GE(leftOf(end) - leftOf(word) + before + after, reading - 0.01f) << markup.toStdString();
    }
}

TEST(SentenceGrid, LetsAReadingReachOverAKanaWholeWhereTheReadingBeyondItFitsItsOwnWord)
{
    // The reading of 行 needs none of へ, so that どうぶつえん reaches over it a whole reading letter, and 園 stands
    // before へ as the kana stand after it; where the reading beyond needs much of the kana, each has half of it.
    const auto gapAfterWord = [](const QString& markup) {
        const SentenceGrid grid(markup, PlateLayoutType::DEFAULT);
        const QList<CellPlace> places = grid.Place(REGION);
        const auto gap = [&](qsizetype i) {
            return (places[i + 1].Center.x - places[i + 1].Size / 2) - (places[i].Center.x + places[i].Size / 2);
        };
        return (gap(2) - gap(places.size() - 2)) / places[2].Size;
    };
    EXPECT_LT(gapAfterWord(u"{動,どう}{物,ぶつ}{園,えん}へ{行,い}ってね"_s), 0.02f);
    EXPECT_GT(gapAfterWord(u"{動,どう}{物,ぶつ}{園,えん}へ{承,うけたまわ}るね"_s), 0.02f);
}

TEST(SentenceGrid, FindsWordsAfterAShortLineAndIgnoresBadCuts)
{
    const SentenceGrid grid(u"あい<br>{学,がっ}[校,こう]へ"_s, PlateLayoutType::DEFAULT);
    for (const QString& cuts : {u"2,8,9"_s, u"x,-4,2,1,99,8"_s}) {
        const GridWord word = grid.FindWord(14, cuts);
        EXPECT_EQ(word.Text, u"学校"_s);
        EXPECT_EQ(word.StartSerialNo, 13);
        EXPECT_EQ(word.EndSerialNo, 14);
    }
    EXPECT_EQ(grid.FindWord(15, u"2,8"_s).Text, QString());
}

TEST(SentenceGrid, KeepsALetterOutsideTheBasicPlaneInOneCell)
{
    // Eleven kana and an emoji fill the line, so the emoji ends it whole and the full stop goes with it.
    const SentenceGrid grid(QString(11, u'あ') + u"😀。[山,やま]"_s, PlateLayoutType::DEFAULT);
    QStringList letters;
    for (const GridCell& cell : grid.Cells())
        letters << cell.Letter;
    EXPECT_EQ(letters.mid(10), QStringList({u"あ"_s, u"😀"_s, u"。"_s, u"山"_s}));
    EXPECT_EQ(grid.Cells()[11].Line, 1);
    EXPECT_EQ(grid.FindWord(13, u"11,14"_s).Text, u"😀。"_s);
}

TEST(AnswerRecords, ScoresAndBattleCoins)
{
    AnswerRecords records;
    EXPECT_EQ(records.GetBattleCoins(BattleRecord::Result::WON), 0);
    records.Record(1, false);
    EXPECT_EQ(records.GetScore(100), 100);
    EXPECT_EQ(records.GetScore(50), 98);
    for (const int questionNo : {4, 5, 9})
        records.Record(questionNo, true);
    EXPECT_EQ(records.GetBattleCoins(BattleRecord::Result::TIED), 75);
}

TEST(WritingAidsRules, TheMeaningChipStandsHalfAGapUnderThePlateOrInTheMiddleOfAShortBand)
{
    constexpr qreal CHIP = 68;
    constexpr qreal HALF_GAP = Theme::gap / 2.0;
    constexpr qreal SHADOW = Theme::cardShadow;
    const struct {
        qreal band;
        qreal drop;
    } cases[] = {
        {1000, HALF_GAP},
        // Half a gap on both sides of the chip and its shadow.
        {CHIP + SHADOW + 2 * HALF_GAP, HALF_GAP},
        // In the middle of a shorter band: the shadow as clear of the paper as the chip is of the foot.
        {CHIP + SHADOW + 10, 5},
        {CHIP + SHADOW + 1, 0.5},
        // A band shorter than the chip and its shadow: right under the foot, never up on the plate.
        {CHIP + SHADOW, 0},
        {CHIP, 0},
    };
    for (const auto& [band, drop] : cases)
        EXPECT_DOUBLE_EQ(WritingAids::TranslationDrop(band, CHIP), drop) << band;
}

class QuizRules : public GameTest {
    void SetUp() override { Boot(); }
};

TEST_F(QuizRules, TheMeaningChipIsAsTallAsTheLinesItsTextWrapsInto)
{
    TranslationFrame chip(nullptr);
    chip.Show(u"summer"_s);
    const qreal line = chip.Height() - Theme::gap;
    EXPECT_GT(line, Theme::textSmall);
    EXPECT_LT(chip.TextWidth(), 200);
    const QString sentence = u"In summer we cool a watermelon in the river and eat it on the porch at dusk. "_s;
    chip.Show(sentence);
    EXPECT_DOUBLE_EQ(chip.Height(), 2 * line + Theme::gap);
    EXPECT_GT(chip.TextWidth(), 600);
    // Three lines at the most; the last ends in an ellipsis.
    chip.Show(sentence.repeated(4));
    EXPECT_DOUBLE_EQ(chip.Height(), 3 * line + Theme::gap);
}

TEST_F(QuizRules, OnlySentencesThatFitTheSameFramesAreKept)
{
    const auto numKept = [](const QStringList& sentences, bool isYomi) {
        QList<QuestionEntry> question;
        for (const QString& sentence : sentences)
            question << QuestionEntry{.ConvertedQuestionString = sentence, .IsYomi = isYomi};
        return CourseRules::KeepAnswerable(question, {}).size();
    };
    EXPECT_EQ(numKept({u"[山,やま]"_s, u"[山,やま][山,やま]"_s, u"あの[山,やま]"_s}, false), 2);
    EXPECT_EQ(numKept({u"[山,やま"_s, u"[山]"_s, u"]{,[["_s, u"[/,あ]"_s, {}}, false), 0);
    EXPECT_EQ(numKept({u"[山,%1]"_s.arg(QString(15, u'あ'))}, true), 1);
    EXPECT_EQ(numKept({u"[山,%1]"_s.arg(QString(16, u'あ'))}, true), 0);
}

TEST_F(QuizRules, PuzzleArrowsFollowTheReading)
{
    LetterLayoutPlate plate;
    plate.Setup({{.ConvertedQuestionString = u"[山,<ar31>]"_s}}, Qt::white, Qt::black, PlateLayoutType::SYNMETRIC);
    EXPECT_EQ(plate.QuestionBlanks().first()->ArrowsPointOut(), QList<bool>({false, true, true, true}));
    EXPECT_EQ(plate.QuestionBlanks().first()->YomiganaDisplay, u" "_s);
}

TEST_F(QuizRules, APoemWhoseVersesOverfillThreeLinesTakesMoreRatherThanBreakOne)
{
    LetterLayoutPlate plate;
    // Five verses of seven letters and a space: no line of twelve holds two.
    const QString verse = u"あいうえおかき^"_s;
    plate.Setup({{.ConvertedQuestionString = verse.repeated(4) + verse.chopped(1)}}, Qt::white, Qt::black,
                PlateLayoutType::DEFAULT);
    EXPECT_EQ(plate.GetNumLines(), 5);
    plate.Setup({{.ConvertedQuestionString = u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"_s}},
                Qt::white, Qt::black, PlateLayoutType::DEFAULT);
    EXPECT_EQ(plate.GetNumLines(), 3);
}

TEST_F(QuizRules, OnlyCellsWithSomethingToTellTakeTapsAndAnEnlargedBlankWaits)
{
    LetterLayoutPlate plate;
    plate.Setup({{.ConvertedQuestionString = u"ぬ{山,やま}[川,かわ]"_s}}, Qt::white, Qt::black,
                PlateLayoutType::DEFAULT);
    const auto takesTaps = [&] {
        QList<bool> interactable;
        for (const LayoutPlateElement* cell : plate.LayoutElements())
            interactable << cell->property("IsInteractable").toBool();
        return interactable;
    };
    EXPECT_EQ(takesTaps(), QList<bool>({false, true, true}));

    QuestionBlank& blank = *plate.QuestionBlanks().first();
    blank.StartEmphasizing();
    blank.OnClicked();
    EXPECT_TRUE(blank.IsScaledUp());
    EXPECT_EQ(takesTaps(), QList<bool>({false, true, false}));
    RunFor(QuestionBlank::SCALE_UP_TIME + 0.1f);
    EXPECT_FALSE(blank.IsScaledUp());
    EXPECT_EQ(takesTaps(), QList<bool>({false, true, true}));
}

TEST_F(QuizRules, AReadingQuestionAsksForItsReadingInOneSlotOverEachLineOfItsWord)
{
    // Each slot as wide as its line's blanks, told by where it stands and how wide, until the answer shows.
    const auto slotsOf = [](const QString& markup) {
        LetterLayoutPlate plate;
        plate.Resize({1000, 300});
        plate.SetLetterRegion({0, 0, 1, 1}, 2);
        plate.Setup({{.ConvertedQuestionString = markup, .IsYomi = true}}, Qt::white, Qt::black,
                    PlateLayoutType::DEFAULT);
        QList<QRectF> places;
        for (QuestionBlank* blank : plate.QuestionBlanks()) {
            EXPECT_TRUE(blank->YomiganaDisplay.isEmpty());
            if (blank->ShowsSlot())
                places << QRectF(blank->Rect().left(), blank->YIndex, blank->SlotWidth(), 1);
        }
        QList<QRectF> blanks;
        for (const QuestionBlank* blank : plate.QuestionBlanks()) {
            if (!blanks.isEmpty() && blanks.last().top() == blank->YIndex)
                blanks.last().setRight(blank->Rect().right());
            else
                blanks << QRectF(blank->Rect().left(), blank->YIndex, blank->Rect().width(), 1);
        }
        EXPECT_EQ(places.size(), blanks.size()) << markup.toStdString();
        for (qsizetype i = 0; i < std::min(places.size(), blanks.size()); ++i) {
            EXPECT_NEAR(places[i].left(), blanks[i].left(), 0.01) << markup.toStdString();
            EXPECT_NEAR(places[i].width(), blanks[i].width(), 0.01) << markup.toStdString();
            EXPECT_EQ(places[i].top(), blanks[i].top()) << markup.toStdString();
        }
        for (QuestionBlank* blank : plate.QuestionBlanks())
            blank->ShowYomi();
        EXPECT_FALSE(std::ranges::any_of(plate.QuestionBlanks(), &QuestionBlank::ShowsSlot));
        return places.size();
    };
    EXPECT_EQ(slotsOf(u"[山,やま]へ"_s), 1);
    EXPECT_EQ(slotsOf(u"[小,しょう][学,がっ][校,こう]"_s), 1);
    EXPECT_EQ(slotsOf(u"あいうえお[小,しょう][学,がっ]<br>[校,こう]へ"_s), 2);
}

TEST_F(QuizRules, ReadingsKeepClearOfEachOtherAndOfKanjiAndBlanks)
{
    // Whether each reading has the room to be drawn as large as its kanji carries: a word widens only so far.
    const struct {
        QString Markup;
        bool IsRoomy;
    } cases[] = {
        {u"{大,だい}は{小,しょう}を[兼,か]ねる"_s, true},
        {u"を{勉,べん}{強,きょう}する"_s, true},
        {u"[安,あん]{心,しん}しました"_s, true},
        {u"{山,やま}{承,うけたまわ}{川,かわ}る"_s, true},
        {u"{今,こん}{月,げつ}{末,まつ}{日,じつ}でございます。"_s, true},
        {u"{動,どう}{物,ぶつ}{園,えん}へ{行,い}って"_s, true},
        {u"{動,どう}{物,ぶつ}{園,えん}へ{承,うけたまわ}る"_s, false},
        {u"あ{承,うけたまわ}り{承,うけたまわ}る"_s, false},
    };
    for (const auto& [markup, isRoomy] : cases) {
        LetterLayoutPlate plate;
        plate.Resize({1000, 300});
        plate.SetLetterRegion({0, 0, 1, 1}, 2);
        plate.Setup({{.ConvertedQuestionString = markup}}, Qt::white, Qt::black, PlateLayoutType::DEFAULT);
        const QList<LayoutPlateElement*> cells = plate.LayoutElements();
        // Each reading's span, and the cells of its word: kanji side by side share one reading.
        struct Reading {
            qreal Left;
            qreal Right;
            qsizetype First;
            qsizetype Last;
            int Line;
        };
        QList<Reading> readings;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const auto* kanji = qobject_cast<const LayoutLetterWithYomigana*>(cells[i]);
            if (!kanji || kanji->YomiganaWidth() <= 0)
                continue;
            const qreal middle = kanji->Rect().center().x() + kanji->property("YomiganaShift").toReal();
            const Reading reading{middle - kanji->YomiganaWidth() / 2, middle + kanji->YomiganaWidth() / 2, i, i,
                                  kanji->YIndex};
            const bool joins = !readings.isEmpty() && readings.last().Last == i - 1 &&
                               !qobject_cast<const QuestionBlank*>(kanji) &&
                               !qobject_cast<const QuestionBlank*>(cells[i - 1]);
            if (joins)
                readings.last() = {readings.last().Left, reading.Right, readings.last().First, i, reading.Line};
            else
                readings << reading;
            if (isRoomy) {
                EXPECT_NEAR(kanji->YomiganaLetterSize(),
                            LayoutLetterWithYomigana::ReadingLetterSize(static_cast<float>(kanji->Rect().width()),
                                                                        std::numeric_limits<float>::max(), 1),
                            0.01)
                    << markup.toStdString();
            }
        }
        for (qsizetype r = 0; r < readings.size(); ++r) {
            const Reading& reading = readings[r];
            if (r > 0 && readings[r - 1].Line == reading.Line) {
                EXPECT_GT(reading.Left, readings[r - 1].Right) << markup.toStdString() << " readings meet";
            }
            for (qsizetype i = 0; i < cells.size(); ++i) {
                const bool lends = cells[i]->GetLetter().size() == 1 &&
                                   !qobject_cast<const LayoutLetterWithYomigana*>(cells[i]) &&
                                   cells[i]->GetLetter().at(0) >= u'\u3041' && cells[i]->GetLetter().at(0) <= u'\u30FF';
                if ((i >= reading.First && i <= reading.Last) || cells[i]->YIndex != reading.Line)
                    continue;
                const QRectF rect = cells[i]->Rect();
                if (!lends) {
                    EXPECT_TRUE(rect.right() <= reading.Left + 0.01 || rect.left() >= reading.Right - 0.01)
                        << markup.toStdString() << " a reading over " << cells[i]->GetLetter().toStdString();
                } else {
                    // Over a kana by no more than a reading letter, of the size the kana's cell carries.
                    const qreal over = std::min(rect.right(), reading.Right) - std::max(rect.left(), reading.Left);
                    EXPECT_LE(over, SentenceGrid::READING_LETTER_SHARE * rect.width() / SentenceGrid::MAX_FILL + 0.01)
                        << markup.toStdString();
                }
            }
        }
    }
}

TEST_F(QuizRules, ASentenceOnTwoLinesStandsInTheMiddleOfItsPlate)
{
    // The foot of the last line's letters as far from the plate's foot as the top of the first line's readings is
    // from its top, and the theme's gap at least, unless an enlarged blank needs the sentence lower; lines without
    // readings as close as lines with them.
    const auto margins = [](const QString& markup, bool isYomi) {
        LetterLayoutPlate plate;
        plate.Resize({1000, 420});
        plate.SetLetterRegion({0, 0, 1, 1}, 10);
        plate.Setup({{.ConvertedQuestionString = markup, .IsYomi = isYomi}}, Qt::white, Qt::black,
                    PlateLayoutType::EXTRA_WIDE);
        qreal top = 420;
        qreal foot = 0;
        QMap<int, qreal> lines;
        for (const LayoutPlateElement* cell : plate.LayoutElements()) {
            const QRectF rect = cell->Rect();
            if (rect.isEmpty())
                continue;
            const auto* kanji = qobject_cast<const LayoutLetterWithYomigana*>(cell);
            const qreal reading = kanji ? SentenceGrid::READING_LETTER_SHARE * rect.width() : 0;
            top = std::min(top, rect.top() - reading);
            foot = std::max(foot, rect.bottom());
            lines[cell->YIndex] = rect.center().y();
        }
        const qreal size = plate.LayoutElements().first()->Rect().height();
        return std::tuple{plate.GetNumLines(), top, 420 - foot, (lines.value(1) - lines.value(0)) / size};
    };
    for (const bool isYomi : {false, true}) {
        const auto [numLines, above, below, pitch] = margins(u"りんごが[一,ひと]つあるよ<br>ありますか。"_s, isYomi);
        ASSERT_EQ(numLines, 2);
        EXPECT_GE(std::min(above, below), Theme::gap);
        if (isYomi) {
            EXPECT_NEAR(above, below, 10);
        } else {
            // Lower, by no more than the gap, where the blank on the first line, enlarged, takes its reading up into
            // the gap above.
            EXPECT_GE(above, below - 10);
            EXPECT_LE(above - below, 2 * Theme::gap);
        }
    }
    const auto [withoutLines, withoutAbove, withoutBelow, without] =
        margins(u"りんごが[一,ひと]つ<br>ありますか。"_s, false);
    const auto [withLines, withAbove, withBelow, with] = margins(u"りんごが[一,ひと]つ<br>{有,あ}りますか。"_s, false);
    EXPECT_LT(without, 0.8 * with);
}

TEST_F(QuizRules, AnEnlargedBlankAndItsReadingKeepThePlatesGap)
{
    // An enlarged blank and its reading keep the theme's gap from the plate's top and foot, wherever the blank
    // stands; and a blank is never smaller than the letters of its line.
    const QString poem =
        u"{人,ひと}はいさ {心,こころ}も{知,し}らず ふるさとは {花,はな}ぞ[昔,むかし]の {香,か}ににほひける"_s;
    const struct {
        QString Markup;
        QSizeF Plate;
        PlateLayoutType Layout = PlateLayoutType::DEFAULT;
        qreal Height = 1;
    } cases[] = {
        {u"[夏,なつ]はすいかを{冷,ひ}やして{食,た}べる。"_s, {1020, 358}},
        {u"[夏,なつ]はすいかを{冷,ひ}やして{食,た}べる。"_s, {1400, 300}},
        {u"[山,やま]へ"_s, {1020, 358}},
        {u"あいうえおかきくけこさしすせそ[山,やま]"_s, {1020, 358}},
        {u"{心,しん}[機,き]{一,いっ}{転,てん}"_s, {1020, 358}, PlateLayoutType::WIDE},
        {poem, {1020, 480}, PlateLayoutType::WIDE, 0.76},
        {poem, {1400, 420}, PlateLayoutType::WIDE, 0.76},
    };
    for (const auto& [markup, size, layout, height] : cases) {
        LetterLayoutPlate plate;
        plate.Resize(size);
        plate.SetLetterRegion({0.03, 0, 0.86, height}, 15 / 7.5f);
        plate.Setup({{.ConvertedQuestionString = markup}}, Qt::white, Qt::black, layout);
        const QuestionBlank& blank = *plate.QuestionBlanks().first();
        const QRectF rect = blank.Rect();
        const qreal grown = QuestionBlank::SCALED_UP_SIZE;
        const qreal reading = LayoutLetterWithYomigana::READING_DROP * rect.height() + blank.YomiganaLetterSize();
        const qreal centre = rect.center().y() + blank.property("ScaledUpShift").toReal();
        EXPECT_GE(centre - grown * (rect.height() / 2 + reading), Theme::gap - 0.5) << markup.toStdString();
        EXPECT_LE(centre + grown * rect.height() / 2, size.height() - Theme::gap + 0.5) << markup.toStdString();
        for (const LayoutPlateElement* cell : plate.LayoutElements()) {
            if (cell->YIndex == blank.YIndex && !cell->GetLetter().trimmed().isEmpty()) {
                EXPECT_GE(rect.height(), cell->Rect().height() - 0.01) << markup.toStdString();
            }
        }
    }
}

TEST_F(QuizRules, TheCardsKanjiIsMarkedWhereverItStands)
{
    LetterLayoutPlate plate;
    plate.Setup({{.ConvertedQuestionString = u"百{個,こ}[叱,しか]る百"_s}}, Qt::white, Qt::black,
                PlateLayoutType::DEFAULT);
    plate.SetLetterColor(u"百"_s, Qt::red);
    QList<bool> marked;
    for (const LayoutPlateElement* cell : plate.LayoutElements())
        marked << (cell->property("Color").value<QColor>() == Qt::red);
    EXPECT_EQ(marked, QList<bool>({true, false, false, false, true}));
}

TEST_F(QuizRules, ASentenceTakesTheLinesThatGiveItTheLargestLetters)
{
    // Heights of the letters in each line of a plate of this shape.
    const auto lineHeights = [](QSizeF plateSize, const QString& markup = u"人間は[考,かんが]えるアシである。"_s) {
        LetterLayoutPlate plate;
        plate.Resize(plateSize);
        plate.SetLetterRegion({0, 0, 1, 1}, 2);
        plate.Setup({{.ConvertedQuestionString = markup}}, Qt::white, Qt::black, PlateLayoutType::WIDE);
        QMap<int, qreal> lines;
        for (const LayoutPlateElement* cell : plate.LayoutElements())
            lines[qRound(cell->Rect().center().y())] = cell->Rect().height();
        return lines.values();
    };
    // A plate this high has room for two even lines, of larger letters than 13 in a row could have.
    const QList<qreal> phone = lineHeights({1000, 400});
    ASSERT_EQ(phone.size(), 2);
    EXPECT_GT(phone.first(), 1.2 * 1000 / 13 * 0.9 * 0.92);
    EXPECT_EQ(lineHeights({1000, 100}).size(), 1) << "a low strip keeps one line";
    // Its only break would leave "さいは" a stub over twice as many letters.
    EXPECT_EQ(lineHeights({1000, 400}, u"さいは[投,な]げられた。"_s).size(), 1);
}

TEST_F(QuizRules, OneLongLineOfLargerLettersWinsOverTwoShortLinesOfSmallerOnes)
{
    // Sixteen letters, more than the layout's twelve in a line, still fit one line of a wide, low plate, at
    // a larger size than two lines leave it; a taller plate gives two lines the larger letters, and a line tag still
    // breaks the line.
    const auto layOut = [](QSizeF plateSize, const QString& markup) {
        LetterLayoutPlate plate;
        plate.Resize(plateSize);
        plate.SetLetterRegion({0.03, 0, 0.86, 0.75}, 12 / 7.5f);
        plate.Setup({{.ConvertedQuestionString = markup}}, Qt::white, Qt::black, PlateLayoutType::DEFAULT);
        qreal smallest = 1000;
        for (const LayoutPlateElement* cell : plate.LayoutElements())
            smallest = std::min(smallest, cell->Rect().height());
        return std::pair{plate.GetNumLines(), smallest};
    };
    const QString sentence = u"[世,せ]{界,かい}{地,ち}{図,ず}を{部,へ}{屋,や}の{壁,かべ}にはりました。"_s;
    const auto [lines, size] = layOut({1020, 290}, sentence);
    EXPECT_EQ(lines, 1);
    EXPECT_GT(size, 0.9 * 0.92 * 0.86 * 1020 / 16);
    const auto [tallLines, tallSize] = layOut({1020, 600}, sentence);
    EXPECT_EQ(tallLines, 2);
    EXPECT_GT(tallSize, size);
    EXPECT_EQ(
        layOut({1020, 290}, u"[世,せ]{界,かい}{地,ち}{図,ず}を<br>{部,へ}{屋,や}の{壁,かべ}にはりました。"_s).first, 2);
}

TEST_F(QuizRules, ASentenceTakesAnotherLineWhereThatLiftsItsReadingsToSmallText)
{
    const auto layOut = [](QSizeF plateSize) {
        auto plate = std::make_unique<LetterLayoutPlate>();
        plate->Resize(plateSize);
        plate->SetLetterRegion({0, 0, 1, 1}, 2);
        plate->Setup({{.ConvertedQuestionString = u"{京,きょう}{中,じゅう}の{教,きょう}{習,しゅう}{所,じょ}へ"_s}},
                     Qt::white, Qt::black, PlateLayoutType::DEFAULT);
        float smallest = 1000;
        for (LayoutPlateElement* cell : plate->LayoutElements()) {
            if (const auto* kanji = qobject_cast<LayoutLetterWithYomigana*>(cell))
                smallest =
                    std::min(smallest, LayoutLetterWithYomigana::READING_GLYPH_SHARE * kanji->YomiganaLetterSize());
        }
        return std::pair{plate->GetNumLines(), smallest};
    };
    // On one line the letters would be nearly as large, but readings of three letters crowd each other under small
    // text.
    const auto [lines, reading] = layOut({500, 280});
    EXPECT_EQ(lines, 2);
    EXPECT_GE(reading, Theme::textSmall);
    EXPECT_EQ(layOut({500, 150}).first, 1) << "a low strip keeps one line";
}

TEST_F(QuizRules, ASentenceBreaksBetweenThePhrasesThatTheAnalyserFinds)
{
    const auto lines = [](const QString& markup) {
        LetterLayoutPlate plate;
        plate.Resize({1000, 300});
        plate.SetLetterRegion({0, 0, 1, 1}, 2);
        plate.Setup({{.ConvertedQuestionString = markup}}, Qt::white, Qt::black, PlateLayoutType::DEFAULT);
        QMap<int, QString> text;
        for (const LayoutPlateElement* cell : plate.LayoutElements())
            text[qRound(cell->Rect().center().y())] += cell->GetLetter();
        return text.values().join(u'/');
    };
    // The kinds of letters alone would end the lines after 飲み and 売り.
    EXPECT_EQ(lines(u"あたたかい[飲,の]み(物,もの)をどうぞ。"_s), u"あたたかい/飲み物をどうぞ。"_s);
    EXPECT_EQ(lines(u"おもちゃ[売,う]り(場,ば)は(三,さん)(階,がい)です。"_s), u"おもちゃ売り場は/三階です。"_s);
}

TEST_F(QuizRules, EnergyBallsQueueUpAndReachTheirGauge)
{
    SceneObject owner;
    ObjectList inFlight(&owner);
    const Vec2 gauge{-5, 20};
    QList<int> arrived;
    for (const Vec2 start : {Vec2{3, -4}, gauge}) {
        auto* ball = new EnergyBall(&owner, start, gauge, inFlight.Count() + 1);
        ball->OnReachedTargetHandler = [&, ball](int score) {
            EXPECT_LT(Distance(ball->GetPosition(), gauge), 0.01f);
            arrived << score;
        };
        ball->Shoot(inFlight);
    }
    RunFor(0.5f);
    EXPECT_EQ(arrived, QList{1});
    RunFor(0.3f);
    EXPECT_EQ(arrived, QList({1, 2}));
    EXPECT_EQ(inFlight.Count(), 0);
}

TEST_F(QuizRules, APracticeFitsItsReadingsInsideThePlatesGapBySizePaddingMeaningAndLineHeight)
{
    const auto lineOf = [](int size) {
        QFont font(Theme::uiFont);
        font.setPixelSize(size);
        return QFontMetricsF(font).height();
    };
    const qreal small = lineOf(Theme::textSmall);
    const qreal body = lineOf(Theme::textBody);
    const qreal least = 1.2 * Theme::textSmall / small;
    struct Case {
        const char* name;
        qreal height;
        int size;
        qreal padding;
        qreal meaning;
        qreal pitch;
    };
    // The meaning's line is one of the body size, the On row a line, the Kun row three: at the small size with all
    // their padding they fit a plate this high within its gap, with the half gap under the meaning and the rows.
    const qreal fits = body + 4 * small + 4 * 16 + Theme::gap + 2 * Theme::gap;
    const qreal bodyFits = fits + 4 * (body - small);
    const Case cases[] = {
        {"roomy: all at the body size", bodyFits + 1, Theme::textBody, 16, body, 1},
        {"the size yields first", fits + 1, Theme::textSmall, 16, body, 1},
        {"then the rows' padding", fits - 20, Theme::textSmall, 11, body, 1},
        {"then the meaning, to a small line", fits - 40 - (body - small) / 2, Theme::textSmall, 6, (body + small) / 2,
         1},
        {"last the lines' height", fits - 40 - (body - small) - 0.1 * 4 * small, Theme::textSmall, 6, small, 0.9},
        {"never below its least", 100, Theme::textSmall, 6, small, least},
    };
    for (const Case& each : cases) {
        const QVariantMap place = QuestionPlate::PlaceReadings({{u"height"_s, each.height},
                                                                {u"meaning"_s, body},
                                                                {u"on"_s, small},
                                                                {u"kun"_s, 3 * small},
                                                                {u"onBody"_s, body},
                                                                {u"kunBody"_s, 3 * body}});
        SCOPED_TRACE(each.name);
        EXPECT_EQ(place[u"size"_s].toInt(), each.size);
        EXPECT_NEAR(place[u"padding"_s].toReal(), each.padding, 0.01);
        EXPECT_NEAR(place[u"meaning"_s].toReal(), each.meaning, 0.01);
        EXPECT_NEAR(place[u"pitch"_s].toReal(), each.pitch, 0.01);
        // The column stands in the middle of the plate, within its gap wherever the least line height allows.
        const qreal column = place[u"meaning"_s].toReal() + place[u"on"_s].toReal() + place[u"kun"_s].toReal() +
                             2 * place[u"spacing"_s].toReal();
        const qreal top = place[u"top"_s].toReal();
        EXPECT_NEAR(top, (each.height - column) / 2, 0.01);
        if (each.pitch > least) {
            EXPECT_GE(top + 0.01, Theme::gap);
        }
    }
}

} // namespace
