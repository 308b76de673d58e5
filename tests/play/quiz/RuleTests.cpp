#include "engine/look/Theme.h"
#include "play/quiz/AnswerRecords.h"
#include "play/quiz/CourseRules.h"
#include "play/quiz/effects/EnergyBall.h"
#include "tests/harness/GameTest.h"
#include "ui/sentence/LetterLayoutPlate.h"

namespace {

const QSizeF REGION(1000, 300);

TEST(SentenceGrid, PlacesLinesFromTheLeftAndCentresTheirBlock)
{
    const QList<CellPlace> plain = SentenceGrid(QString(13, u'あ'), PlateLayoutType::DEFAULT).Place(REGION);
    // Of a line 90 high, the letters leave 0.6 of their size for the readings above them. The height keeps them
    // smaller than the width would: they stand one of their sizes apart, as type is set, twelve to the line, and do
    // not spread over the width.
    EXPECT_NEAR(plain[0].Pitch, 0.9 * 90 / 1.6, 0.01);
    EXPECT_NEAR(plain[0].Center.x, -5.5 * 0.9 * 90 / 1.6, 0.01);
    EXPECT_NEAR(plain[11].Center.x, 5.5 * 0.9 * 90 / 1.6, 0.01);
    EXPECT_NEAR(plain[12].Center.x, plain[0].Center.x, 0.01);
    EXPECT_NEAR(plain[0].Size, 0.9 * 90 / 1.6, 0.01);
    EXPECT_NEAR(plain[0].Center.y, 45, 0.01);
    EXPECT_NEAR(plain[12].Center.y, -45, 0.01);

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
    const QList<CellPlace> tall = SentenceGrid(QString(13, u'あ'), PlateLayoutType::DEFAULT, 8).Place({1000, 1200});
    EXPECT_NEAR(tall[0].Center.y - tall[12].Center.y, 1.6 * 910 / 12, 0.01);
    EXPECT_NEAR(tall[0].Center.y + tall[12].Center.y, 0, 0.01);
}

TEST(SentenceGrid, SetsTheReadingsOfAWordTogetherOverItsKanji)
{
    // The second reading is longer than its kanji: the two readings share the word, which widens only at its ends,
    // its kanji side by side. Alone, a kanji still takes the room that its long reading needs.
    const QList<CellPlace> word = SentenceGrid(u"を{勉,べん}{強,きょう}する"_s, PlateLayoutType::DEFAULT).Place(REGION);
    const float size = word[1].Size;
    EXPECT_NEAR(word[2].Center.x - word[1].Center.x, size, 0.01);
    EXPECT_NEAR(word[1].Pitch, size, 0.01);
    const float before = word[1].Center.x - size / 2 - (word[0].Center.x + word[0].Pitch / 2);
    const float after = word[3].Center.x - word[3].Pitch / 2 - (word[2].Center.x + size / 2);
    EXPECT_GT(before, 0);
    EXPECT_NEAR(before, after, 0.01);
    EXPECT_LT(before + after, size);

    const QList<CellPlace> alone = SentenceGrid(u"を{強,きょう}する"_s, PlateLayoutType::DEFAULT).Place(REGION);
    EXPECT_GT(alone[1].Pitch, 1.5f * alone[1].Size);
    EXPECT_NEAR(alone[1].Center.x - alone[0].Center.x, (alone[0].Pitch + alone[1].Pitch) / 2, 0.01);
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

class QuizRules : public GameTest {
    void SetUp() override { Boot(); }
};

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

TEST_F(QuizRules, AReadingQuestionHidesItsReadingsInOneParenthesis)
{
    const auto readingsShown = [](const QString& markup) {
        LetterLayoutPlate plate;
        plate.Setup({{.ConvertedQuestionString = markup, .IsYomi = true}}, Qt::white, Qt::black,
                    PlateLayoutType::DEFAULT);
        QStringList shown;
        for (const QuestionBlank* blank : plate.QuestionBlanks())
            shown << blank->YomiganaDisplay;
        return shown.join(u'|');
    };
    EXPECT_EQ(readingsShown(u"[山,やま]へ"_s), u"（　　）"_s);
    EXPECT_EQ(readingsShown(u"[学,がっ][校,こう]"_s), u"（　　　|　　　）"_s);
    EXPECT_EQ(readingsShown(u"[小,しょう][学,がっ][校,こう]"_s), u"（　　　|　　|　　　）"_s);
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
    const auto [lines, reading] = layOut({500, 250});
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

} // namespace
