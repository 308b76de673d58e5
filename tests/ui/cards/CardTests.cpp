/*
 * Drives the kanji card and its popup through a running game: tests tap controls by name, let time
 * pass with RunFor or RunUntil, then compare what is shown, spoken or saved. The tests of the
 * brushed kanji take the triangles of the letter's drawing, gather the opaque ones into a painter
 * path and count dark pixels in its image. The card and the popup are singletons, so a test that
 * opens several kanji in turn leaves the first card before it opens the next. Speech conversion,
 * the speech service and the grade badges are checked without the card.
 */
#include "core/settings/SettingManager.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"
#include "platform/SystemSpeech.h"
#include "tests/harness/CardMoves.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/Handwriting.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/RecordingSpeech.h"
#include "ui/cards/ExampleSentenceButton.h"
#include "ui/cards/KanjiDetailCard.h"
#include "ui/cards/KanjiDetailDisplay.h"
#include "ui/cards/SpokenJapanese.h"
#include "ui/panels/PanelManager.h"
#include "ui/sentence/LetterLayoutPlate.h"

#include "tests/support/TestProcess.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSignalSpy>
#include <cmath>

namespace {

/// The card's kanji at rest as it is drawn: the outline of its ink, `pixels` to the letter's frame, upright.
QPainterPath squareInk(const KanjiSquare& square, int pixels)
{
    const LetterDisplay& display = *square.Display();
    // Pixels per unit of the drawing: a frame 2 units wide at 400 pixels gives 200.
    const qreal scale = pixels / display.GetLetterPathChecker().GetFrameWidth();
    Drawing drawing(0.02f);
    display.Surface()->DrawWithChildren(drawing);
    QPainterPath shape;
    // Under a path's default odd-even rule, an area covered by two triangles would count as
    // outside and leave a hole. With winding fill, overlapping triangles that turn the same way
    // stay filled.
    shape.setFillRule(Qt::WindingFill);
    for (const auto& [layer, mesh] : drawing.Meshes()) {
        // Three indices make a triangle. Writing the bound as i + 2 < size also keeps an empty
        // mesh out, where size - 2 would wrap round to a huge unsigned number.
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            QPolygonF triangle;
            bool isInk = true;
            for (const Mesh::Index index : std::span(mesh.Indices).subspan(i, 3)) {
                const Mesh::Vertex& vertex = mesh.Vertices[index];
                // One corner with an alpha of 127 or less rules the triangle out, so the
                // half-clear smoothing around the strokes does not widen the measured ink.
                isInk = isInk && vertex.Color[3] > 127;
                // The drawing's y grows upwards and the painter's downwards, hence the minus sign.
                triangle << QPointF(vertex.Position.x, -vertex.Position.y) * scale;
            }
            if (isInk)
                shape.addPolygon(triangle);
        }
    }
    return shape;
}

/// The ink's outline filled in black on white, its box's corner at the image's.
QImage filled(const QPainterPath& shape)
{
    const QRectF box = shape.boundingRect();
    // Rounding up and adding 2 leaves a clear pixel on both sides: a box 99.2 wide gives an image
    // 102 wide. An empty outline still gives a valid image of 2 by 2.
    QImage image(static_cast<int>(std::ceil(box.width())) + 2, static_cast<int>(std::ceil(box.height())) + 2,
                 QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Brings the box's corner to (1, 1), wherever the outline lay, so the margin is shared between
    // both sides.
    painter.translate(QPointF(1, 1) - box.topLeft());
    painter.drawPath(shape);
    return image;
}

/// How many dark pixels the row or column at `at` holds between `from` and `to` across it.
int darkAcross(const QImage& image, bool isRow, int at, int from, int to)
{
    // The range takes in `from` and leaves out `to`. An antialiased edge pixel counts once it is
    // darker than middle grey. The caller keeps `at` and the range inside the image, as
    // QImage::pixel needs valid coordinates.
    int dark = 0;
    for (int i = from; i < to; ++i)
        dark += qGray(isRow ? image.pixel(i, at) : image.pixel(at, i)) < 128 ? 1 : 0;
    return dark;
}

// Gives each test a game of its own, set up with school grades, and short ways to the two card
// singletons.
class KanjiCardTest : public GameTest {
protected:
    static KanjiDetailCard& card() { return KanjiDetailCard::Instance(); }
    static KanjiDetailDisplay& popup() { return KanjiDetailDisplay::Instance(); }

    /// From 休, by its 木, to the card of 木.
    static void followComponent()
    {
        OpenKanjiCard(u"休"_s);
        Tap(u"CARD_DISASSEMBLE"_s);
        // The left part of 休 takes the first two strokes and 木 the other four, so 4 falls within
        // 木.
        TapKaku(4);
        Tap(u"HorizontalKanjiCard_木/CARD_JUMP"_s);
        RunFor(1);
    }

    void SetUp() override
    {
        // Assigned before Boot, so that the preparation is already in place when the game starts.
        Prepare = UseSchoolGrades;
        Boot();
    }
};

TEST_F(KanjiCardTest, OpensFromACourseAndStartsAPracticeThatComesBackToIt)
{
    OpenCourseList(Grade::Ten_N5);
    Tap(u"kanjiTile"_s);
    const QString kanji = card().CurrentKanjiLetter();
    Tap(u"CARD_LIBRARY"_s);
    EXPECT_TRUE(SettingManager::Instance().IsKanjiInMyLibrary(kanji));

    Tap(u"CARD_WRITE"_s);
    EXPECT_EQ(FindOpenFrame().GetLetter(), kanji);
    EXPECT_FALSE(IsVisible(u"CARD_WRITE"_s));
    // Hiding the question panel leaves the practice without writing anything. The card has to be
    // back afterwards, since the next tap needs its close button.
    PanelManager::Instance().QuestionPanel->Hide();
    RunFor(1);
    Tap(u"close"_s);
    RunFor(0.5f);
    // Closing the card must lead back to the course list itself, with no dialog left open over it.
    EXPECT_FALSE(PanelManager::Instance().CourseSelectPanel->IsAnyDialogOpened());
}

TEST_F(KanjiCardTest, SpeaksReadingsAndExamplesOneAtATime)
{
    OpenKanjiCard(u"海"_s);
    EXPECT_TRUE(TextOf(u"meaning"_s).contains(u"sea"));
    Tap(u"CARD_KUN_YOMI_speak"_s);
    Tap(u"CARD_TAB_SENTENCES"_s);
    Tap(u"speakExample"_s);
    EXPECT_TRUE(Sees(u"A yacht sails"_s));
    // The order matters: the reading is stopped before the example starts, so the two do not
    // overlap. The particle を arrives as お, the way it is pronounced.
    EXPECT_EQ(Spoken, QStringList({u"うみ"_s, RecordingSpeech::STOPPED, u"ひろいうみおヨットがすすむ。"_s}));

    Tap(u"CARD_TAB_WORDS"_s);
    RunFor(0.3f);
    EXPECT_FALSE(Sees(u"A yacht sails"_s));
    EXPECT_TRUE(IsVisible(u"example"_s));
}

TEST_F(KanjiCardTest, AnExampleRowHasARowOfReadingsOnlyOverALineWithReadings)
{
    // Above the first line's readings and below the last line's letters, down to the middle of the English under
    // them or to the row's foot, in the letters' size; and that size.
    const auto airOf = [](const QString& markup) {
        ExampleSentenceButton row;
        row.Setup(u"語"_s, {.QuestionString = markup, .En = u"Is there a menu in English?"_s}, Grade::Ten_N5);
        auto* plate = row.property("Plate").value<LetterLayoutPlate*>();
        const QSizeF size(956, row.property("Height").toReal());
        plate->Resize(size);
        const bool hasEnglish = !plate->property("FixedText").toString().isEmpty();
        // NoteBox is given in shares of the plate, so its centre is multiplied by the height: 0.8
        // of a row 200 high is 160. Without English the space runs to the row's foot.
        const qreal foot =
            hasEnglish ? plate->property("NoteBox").toRectF().center().y() * size.height() : size.height();
        // Starts at the far ends, so the first cell replaces both values.
        qreal top = size.height();
        qreal bottom = 0;
        qreal letter = 0;
        for (const LayoutPlateElement* cell : plate->LayoutElements()) {
            const QRectF rect = cell->Rect();
            const auto* kanji = qobject_cast<const LayoutLetterWithYomigana*>(cell);
            // The height the reading adds above its letter. A blank reading adds nothing, so such
            // a letter is measured from its own upper edge.
            const qreal reading =
                kanji && !kanji->YomiganaDisplay.trimmed().isEmpty()
                    ? LayoutLetterWithYomigana::READING_DROP * rect.height() + kanji->YomiganaLetterSize()
                    : 0;
            top = std::min(top, rect.top() - reading);
            bottom = std::max(bottom, rect.bottom());
            letter = std::max(letter, rect.height());
        }
        // Dividing by the tallest letter lets rows of different sizes be compared: 30 pixels above
        // letters of 60 is 0.5. The plate must hold at least one cell with a height, or this
        // divides by zero.
        return std::tuple(top / letter, (foot - bottom) / letter, letter);
    };
    // Both languages are run because the lower space is measured differently with and without
    // English text.
    for (const QString& language : {u"JAPANESE"_s, u"ENGLISH"_s}) {
        SettingManager::Instance().SetValue(u"LANGUAGE"_s, language);
        // The same two lines, the second with readings and without.
        const auto [above, below, letter] = airOf(u"(英,えい)[語,ご]のメニューは<br>(何,なに)がありますか。"_s);
        const auto [plainAbove, plainBelow, plainLetter] =
            airOf(u"(英,えい)[語,ご]のメニューは<br>なにがありますか。"_s);
        // The letter size may differ by 3 percent. The spaces may differ by 0.15 of a letter,
        // which is 9 pixels at a letter of 60.
        EXPECT_NEAR(plainLetter, letter, 0.03 * letter) << language.toStdString();
        EXPECT_NEAR(plainAbove, above, 0.15) << language.toStdString();
        EXPECT_NEAR(plainBelow, below, 0.15)
            << "no empty band under the line without readings in " << language.toStdString();
    }
}

TEST_F(KanjiCardTest, ShowsTheTaughtReadingsWithTheirOkuriganaInSofterInk)
{
    const auto shown = [](const QString& name) { return Find(name).property("markup").toString(); };
    OpenKanjiCard(u"三"_s);
    EXPECT_EQ(shown(u"CARD_ON_YOMI_text"_s), u"サン"_s);
    const QString kun = shown(u"CARD_KUN_YOMI_text"_s);
    EXPECT_EQ(RichText::ToPlainText(kun), u"み、みつ、みっつ"_s);
    // In みっつ the last つ is the okurigana, so the markup has to end with みっ in the usual ink and つ
    // alone in the soft one. The plain text above cannot show this.
    EXPECT_TRUE(kun.endsWith(u"みっ"_s + RichText::Colored(u"つ"_s, Theme::inkSoft))) << kun.toStdString();
    Tap(u"CARD_KUN_YOMI_speak"_s);
    // value(0) yields an empty string when nothing was spoken, so the test fails here instead of
    // reading past the list. Spaces are dropped because the comparison is about the readings and
    // their commas.
    EXPECT_EQ(Spoken.value(0).remove(u' '), u"み,みつ,みっつ"_s);

    Tap(u"close"_s);
    RunFor(0.5f);
    OpenKanjiCard(u"畑"_s);
    // 畑 has no on reading: a dash stands in its place and its speak button is off, as there is
    // nothing to say.
    EXPECT_EQ(shown(u"CARD_ON_YOMI_text"_s), u"-"_s);
    EXPECT_FALSE(Find(u"CARD_ON_YOMI_speak"_s).isEnabled());
    EXPECT_EQ(RichText::ToPlainText(shown(u"CARD_KUN_YOMI_text"_s)), u"はた、はたけ"_s);
}

TEST_F(KanjiCardTest, JapaneseIsHandedToTheVoiceAsItIsPronounced)
{
    // In the first case the readings replace their letters, the line break disappears, and the
    // particles は and へ become わ and え. In は-える the same は begins a word and stays. Plain 学校 and a
    // 本 with an empty reading still come out as kana, and the ^ leaves a space between two words.
    const std::pair<QString, QString> cases[] = {
        {u"(母,はは)は[海,うみ]へ<br>(行,い)く。"_s, u"ははわうみえいく。"_s},
        {u"[一,PHひと]つ^(上,かみ)"_s, u"ひとつ かみ"_s},
        {u"学校で[本,]を読む"_s, u"がっこうでほんおよむ"_s},
        {u"は-える, へ-る"_s, u"はえる, へる"_s},
        {QString(), QString()},
    };
    for (const auto& [text, kana] : cases)
        EXPECT_EQ(SpokenJapanese::ToKana(text), kana);
}

TEST_F(KanjiCardTest, AKanjiAtRestIsAsHeavyAsItsTypeInTheSquare)
{
    // The brushed model covers about as much of its square as the kanji's semi-bold type, set as the print is, would.
    constexpr int PIXELS = 400;
    for (const QString& kanji : {u"山"_s, u"語"_s, u"海"_s}) {
        OpenKanjiCard(kanji);
        const KanjiSquare& square = *card().findChild<KanjiSquare*>();
        ASSERT_NE(square.Display(), nullptr);
        const QPainterPath shape = squareInk(square, PIXELS);
        // Paints into a fresh white square and counts its dark pixels, 160000 at most. Both shapes
        // go through it, so they are compared with the same size, smoothing and threshold.
        const auto covered = [](const std::function<void(QPainter&)>& paint) {
            QImage image(PIXELS, PIXELS, QImage::Format_Grayscale8);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            paint(painter);
            // Ends the painting before the image is read.
            painter.end();
            int dark = 0;
            for (int y = 0; y < PIXELS; ++y) {
                for (int x = 0; x < PIXELS; ++x)
                    dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
            return static_cast<double>(dark);
        };
        const double brushed = covered([&](QPainter& painter) {
            // The outline's coordinates do not start at the image's corner; moving the middle of
            // its box to (200, 200) keeps it from being cut off.
            painter.translate(QPointF(PIXELS, PIXELS) / 2 - shape.boundingRect().center());
            painter.drawPath(shape);
        });
        const double type = covered([&](QPainter& painter) {
            QFont font(Theme::kanjiFont);
            // 0.82 of 400 gives type 328 pixels high.
            font.setPixelSize(qRound(0.82 * PIXELS));
            font.setWeight(QFont::DemiBold);
            painter.setFont(font);
            // Text is drawn with the pen, which the helper switched off for filled paths; without
            // this line the type would be blank.
            painter.setPen(Qt::black);
            painter.drawText(QRect(0, 0, PIXELS, PIXELS), Qt::AlignCenter, kanji);
        });
        // If the type covers 20000 pixels, the brushed kanji has to cover more than 17600 and
        // fewer than 26000.
        EXPECT_GT(brushed, 0.88 * type) << kanji.toStdString();
        EXPECT_LT(brushed, 1.3 * type) << kanji.toStdString();
        PressBack();
        RunFor(1);
    }
}

TEST_F(KanjiCardTest, AKanjiAtRestIsBrushedWithAPressedHeadAStopAndSweepsToAPoint)
{
    constexpr int PIXELS = 400;
    // 一 alone: its head and its stop are pressed wider than its middle.
    OpenKanjiCard(u"一"_s);
    ASSERT_NE(card().findChild<KanjiSquare*>()->Display(), nullptr);
    const QImage one = filled(squareInk(*card().findChild<KanjiSquare*>(), PIXELS));
    const auto columnAt = [&](double share) {
        // Multiplying by width - 1 keeps a share of 1 on the last column. With a width of 302, a
        // share of 0.5 gives column 151.
        const int x = qRound(share * (one.width() - 1));
        return darkAcross(one, false, x, 0, one.height());
    };
    const int oneMiddle = columnAt(0.5);
    // A middle without ink would make both limits below zero and let nearly any head or stop pass.
    ASSERT_GT(oneMiddle, 0);
    // Takes the widest column near the left end, since the exact place of the press is not fixed;
    // the right end is searched in the same way.
    int head = 0;
    for (double share = 0.02; share < 0.2; share += 0.02)
        head = std::max(head, columnAt(share));
    int stop = 0;
    for (double share = 0.8; share < 0.98; share += 0.02)
        stop = std::max(stop, columnAt(share));
    // For a middle 20 pixels thick, the head must reach at least 25 and the stop at least 22.
    EXPECT_GT(head, 1.2 * oneMiddle);
    EXPECT_GT(stop, 1.05 * oneMiddle);
    PressBack();
    RunFor(1);

    // 八's left stroke sweeps down to a point: across its lowest tenth it is under a third as wide as at its middle.
    OpenKanjiCard(u"八"_s);
    const QImage eight = filled(squareInk(*card().findChild<KanjiSquare*>(), PIXELS));
    // Scanning the left half alone keeps the right stroke out of the widths.
    const int half = eight.width() / 2;
    // -1 means that no ink has been met. The first inked row stays in `top` and the last one ends
    // up in `bottom`; if there is none, both remain -1 and the assertion after the loop stops the
    // test.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < eight.height(); ++y) {
        if (darkAcross(eight, true, y, 0, half) > 0) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    ASSERT_GT(bottom, top);
    const int sweepMiddle = darkAcross(eight, true, (top + bottom) / 2, 0, half);
    int tip = 0;
    // With ink from row 1 to row 301, the tip is sought in rows 271 to 301 and the middle is row
    // 151.
    for (int y = bottom - (bottom - top) / 10; y <= bottom; ++y)
        tip = std::max(tip, darkAcross(eight, true, y, 0, half));
    // Dividing by 3.0 keeps the fraction: for a middle of 50, a tip of 16 passes and one of 17
    // does not.
    EXPECT_LT(tip, sweepMiddle / 3.0);
}

TEST_F(KanjiCardTest, OnlyStopWorksWhileTheStrokesAreReplayed)
{
    OpenKanjiCard(u"山"_s);
    Tap(u"CARD_PLAY_STROKES"_s);
    for (const QString& name : {u"CARD_WRITE"_s, u"CARD_DISASSEMBLE"_s, u"close"_s})
        EXPECT_FALSE(Find(name).isEnabled());
    const KanjiSquare& square = *KanjiDetailCard::Instance().findChild<KanjiSquare*>();
    Tap(u"CARD_STOP_STROKES"_s);
    EXPECT_FALSE(square.IsReplaying());
    // At rest the kanji is laid in the brush, in ink, not in print.
    ASSERT_NE(square.Display(), nullptr);
    EXPECT_FALSE(IsVisible(u"kanjiLetter"_s));
    Drawing drawing(0.02f);
    square.Display()->Surface()->DrawWithChildren(drawing);
    int inked = 0;
    for (const auto& [layer, mesh] : drawing.Meshes()) {
        for (const Mesh::Vertex& vertex : mesh.Vertices) {
            // The smoothing fringe is clear; the shape itself is opaque ink.
            if (vertex.Color[3] != 255)
                continue;
            EXPECT_EQ(QColor(vertex.Color[0], vertex.Color[1], vertex.Color[2]), Theme::ink);
            ++inked;
        }
    }
    // Without this, a drawing with no opaque vertex would pass, as the colour check in the loop
    // would have had nothing to test.
    EXPECT_GT(inked, 0);

    Tap(u"CARD_PLAY_STROKES"_s);
    EXPECT_TRUE(square.IsReplaying());
    // This replay is left to run out, to show that the buttons come back without a tap on stop.
    EXPECT_TRUE(RunUntil([] { return Find(u"CARD_WRITE"_s).isEnabled(); }));
}

TEST_F(KanjiCardTest, TakesAKanjiApartAsFarAsItGoes)
{
    OpenKanjiCard(u"休"_s);
    Tap(u"CARD_DISASSEMBLE"_s);
    // One step takes 休 fully apart, so the button goes off, and the replay is withdrawn until the
    // kanji is whole again.
    EXPECT_FALSE(Find(u"CARD_DISASSEMBLE"_s).isEnabled());
    EXPECT_FALSE(IsVisible(u"CARD_PLAY_STROKES"_s));
    Tap(u"CARD_ASSEMBLE"_s);
    EXPECT_NE(KanjiDetailCard::Instance().findChild<KanjiSquare*>()->Display(), nullptr);
    EXPECT_TRUE(IsVisible(u"CARD_PLAY_STROKES"_s));
}

TEST_F(KanjiCardTest, TheCarouselOfAPartTakesThePlaceOfTheCardUntilItCloses)
{
    OpenKanjiCard(u"休"_s);
    Tap(u"CARD_DISASSEMBLE"_s);
    TapKaku(4);
    RunFor(0.5f);
    EXPECT_TRUE(IsVisible(u"closeCarousel"_s));
    EXPECT_FALSE(IsVisible(u"CARD_ASSEMBLE"_s)) << "one title bar";
    Tap(u"closeCarousel"_s);
    RunFor(0.5f);
    EXPECT_TRUE(IsReachable(Find(u"CARD_ASSEMBLE"_s)));
}

TEST_F(KanjiCardTest, TheBackKeyRetracesJumpsAndThenCloses)
{
    followComponent();
    EXPECT_EQ(KanjiDetailCard::Instance().findChild<KanjiSquare*>()->Kanji(), u"木"_s);
    EXPECT_TRUE(IsVisible(u"cardBack"_s));
    PressBack();
    RunFor(1);
    EXPECT_EQ(KanjiDetailCard::Instance().findChild<KanjiSquare*>()->Kanji(), u"休"_s);
    // 休 was the first card, so there is nothing left to go back to and the next press closes the
    // card.
    EXPECT_FALSE(IsVisible(u"cardBack"_s));
    PressBack();
    RunFor(1);
    EXPECT_FALSE(card().IsActive());
}

TEST_F(KanjiCardTest, TheWalkHomeGetsPastAStackOfCardsAndTheirDialogs)
{
    followComponent();
    Tap(u"CARD_MY_COMMENTS"_s);
    Tap(u"COMMENT_ADD"_s);
    PanelManager::Instance().GoToMainPanel();
    // The walk home takes several frames, so the test waits for its flag to clear before it looks
    // at the card.
    EXPECT_TRUE(RunUntil([] { return !PanelManager::Instance().IsGogingBackToMainPanel; }, 5));
    EXPECT_FALSE(card().IsActive());
}

TEST_F(KanjiCardTest, ThePopupStaysForItsReplayOrUntilATapAndReportsOnce)
{
    // Counts over all three showings, so the expected totals are 1, 2 and 3; a second report from
    // an earlier popup would upset them.
    int reports = 0;
    popup().Show(u"鬱"_s, [&] { ++reports; });
    // A tap straight after Show does not dismiss the popup, which is still there five seconds
    // later and then ends by itself.
    TapAt({540, 1300});
    RunFor(5);
    EXPECT_FALSE(popup().IsHidden());
    EXPECT_TRUE(RunUntil([&] { return reports == 1; }, 60));

    popup().Show(u"鬱"_s, [&] { ++reports; });
    // Tapping this button does not dismiss the popup: the second tap still finds it and brings the
    // other message.
    Tap(u"CARD_ADD_TO_LIBRARY"_s);
    EXPECT_TRUE(RunUntil([] { return Sees(u"Added to"_s); }, 1));
    Tap(u"CARD_ADD_TO_LIBRARY"_s);
    EXPECT_TRUE(RunUntil([] { return Sees(u"Already in"_s); }, 1));
    RunFor(2);
    // Once the popup has been up for a while, the same tap closes it and the report follows within
    // half a second.
    TapAt({540, 1300});
    RunFor(0.5f);
    EXPECT_EQ(reports, 2);

    popup().Show(u"あ"_s, [&] { ++reports; });
    RunFor(5);
    EXPECT_EQ(reports, 3) << "A letter without a model must not hold the game up.";
}

TEST(SystemSpeech, ReportsThatThereIsNoSpeechService)
{
    // Both ways to a speech service are blocked before the engine is built: the socket does not
    // exist and the command just exits with a failure. The variables stay set for the rest of the
    // process.
    qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/speech.sock");
    qputenv("SPEECHD_CMD", "/bin/false");
    const LogCatcher quiet;
    SystemSpeech speech;
    QSignalSpy failed(&speech, &SpeechEngine::failed);
    speech.Speak(u"うみ"_s, u"ja_JP"_s, 1);
    // wait counts signals that arrive while it runs, so the failure has to come through the event
    // loop and not from inside Speak.
    EXPECT_TRUE(failed.wait(30'000));
}

// Relative luminance as the web accessibility guidelines define it, from 0 for black to 1 for
// white. The channels are made linear first, so a channel of 0.5 counts as about 0.21, and the
// weights add up to 1.
double luminance(const QColor& color)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

TEST(GradeBadges, AreFacedInThePaletteWithLegibleTextOfOneSize)
{
    const QDir sprites(TestProcess::SourcePath(u"data/resources/Sprites"_s));
    const QStringList badges = sprites.entryList({u"Grade*Caption*.svg"_s}, QDir::Files);
    // Keeps a wrong path or pattern from passing with no badges to check.
    ASSERT_GE(badges.size(), 20);
    // [^>]* cannot leave the tag, so the colour belongs to the same rectangle as x="8".
    const QRegularExpression face(uR"re(<rect x="8"[^>]*fill="(#[0-9A-Fa-f]{6})")re"_s);
    const QRegularExpression textSize(uR"re(font-size="([0-9.]+)")re"_s);
    QSet<QString> englishSizes;
    for (const QString& name : badges) {
        QFile file(sprites.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch match = face.match(svg);
        ASSERT_TRUE(match.hasMatch()) << name.toStdString();
        const QColor color(match.captured(1));
        EXPECT_TRUE(std::ranges::find(Theme::gradeColors, color) != Theme::gradeColors.end())
            << name.toStdString() << " is faced in " << match.captured(1).toStdString();
        // The card's colour is on top as the lighter one; white over black would give 21. A face
        // lighter than the card gives less than 1 and fails the limit of 4.5.
        const double contrast = (luminance(Theme::card) + 0.05) / (luminance(color) + 0.05);
        EXPECT_GE(contrast, 4.5) << name.toStdString();
        // An English badge without a font size adds an empty string, which shows up as a second
        // size below.
        if (name.endsWith(u"En.svg"_s))
            englishSizes << textSize.match(svg).captured(1);
    }
    EXPECT_EQ(englishSizes.size(), 1) << "Every grade's name is set at one size.";
}

} // namespace
