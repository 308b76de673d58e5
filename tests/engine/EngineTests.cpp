#include "engine/look/RichText.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/view/CoordConverter.h"
#include "tests/support/EngineTest.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <malloc.h>

using testing::ElementsAre;

namespace {

class Counter : public SceneObject {
public:
    using SceneObject::SceneObject;
    int starts = 0;
    int updates = 0;

private:
    void Start() override { ++starts; }
    void Update(float /*seconds*/) override { ++updates; }
};

using Scene = EngineTest;

TEST_F(Scene, AnObjectStartsOnceAndRestsWhileItsParentIsInactive)
{
    SceneObject parent;
    auto* child = new Counter(&parent);
    parent.SetActive(false);
    RunFor(0.1f);
    EXPECT_EQ(child->starts + child->updates, 0);

    parent.SetActive(true);
    Step();
    Step();
    EXPECT_EQ(child->starts, 1);
    EXPECT_EQ(child->updates, 2);
}

TEST_F(Scene, DelayedCallsRunInTimeOrderCanBeCancelledAndDieWithTheirOwner)
{
    QStringList calls;
    auto* object = new SceneObject;
    object->Invoke(u"late"_s, 0.104f, [&] { calls << u"late"_s; });
    object->Invoke(u"early"_s, 0.102f, [&] { calls << (object->IsInvoking(u"early"_s) ? u"?"_s : u"early"_s); });
    object->Invoke(u"cancelled"_s, 0.1f, [&] { calls << u"cancelled"_s; });
    object->Invoke(u"end"_s, 0.2f, [&] { object->Destroy(); });
    object->Invoke(u"orphan"_s, 0.2f, [&] { calls << u"orphan"_s; });
    object->CancelInvoke(u"cancelled"_s);

    RunFor(0.1f);
    EXPECT_TRUE(calls.isEmpty());
    RunFor(1);
    EXPECT_THAT(calls, ElementsAre(u"early"_s, u"late"_s));
}

TEST_F(Scene, ATweenEndsInTheFrameAfterItsLastValue)
{
    SceneObject object;
    float value = 0;
    bool hasEnded = false;
    object.Tween(
        u"move"_s, 0.31f, Easing::Smooth, [&](float t) { value = t; }, [&] { hasEnded = true; });
    ASSERT_TRUE(RunUntil([&] { return value == 1; }, 0.4f));
    EXPECT_FALSE(hasEnded);
    Step();
    EXPECT_TRUE(hasEnded);
}

TEST_F(Scene, AReplacedClipNeverReportsItsEndAndTheNextGoesOnFromWhereItWas)
{
    ClipPlayer clips(nullptr);
    QStringList ended;
    clips.PlayIn(u"Appear"_s, 1, [&] { ended << u"Appear"_s; });
    RunFor(0.5f);
    clips.PlayOut(u"Disappear"_s, 1, [&] { ended << u"Disappear"_s; });
    Step();
    EXPECT_NEAR(clips.Presence(), 0.5, 0.01);
    RunFor(2);
    EXPECT_THAT(ended, ElementsAre(u"Disappear"_s));
    EXPECT_EQ(clips.Presence(), 0);
}

TEST_F(Scene, TheThreeSpacesAgree)
{
    EXPECT_EQ(CoordConverter::ConvRelPosToPhysPos({0.5f, 0.5f}), (Vec2{14.0625f, 25}));
    EXPECT_EQ(CoordConverter::ConvRelPosToStagePos({0.5f, 0.5f}).toPoint(), QPoint(1080, 0));
    const RelativeMargins lowerHalf = CoordConverter::GetCornerRelPos({0, 960, 1080, 960});
    EXPECT_NEAR(lowerHalf.Top, 0.5, 1e-6);
    EXPECT_NEAR(std::abs(lowerHalf.Bottom) + std::abs(lowerHalf.Left) + std::abs(lowerHalf.Right), 0, 1e-6);
}

TEST(RichText, OnlyOurOwnTagsReachTheRenderer)
{
    const std::pair<QString, QString> cases[] = {
        {u"<color=#11223380>a</color>\n<b>b</b>"_s, u"<font color=\"#80112233\">a</font><br><b>b</b>"_s},
        {u"<img src=\"file:x\">&"_s, u"&lt;img src=&quot;file:x&quot;&gt;&amp;"_s},
        {RichText::Escape(u"<color=red><b>"_s), u"&lt;color=red&gt;&lt;b&gt;"_s},
        {u"CC\u00A0BY\u2011SA 4.0"_s, u"CC&nbsp;BY\u2011SA 4.0"_s},
    };
    for (const auto& [markup, styled] : cases)
        EXPECT_EQ(RichText::ToStyledText(markup), styled);
}

TEST(RichText, AJapaneseLineBreaksOnlyBetweenPhrases)
{
    const QChar joiner(0x2060);
    QStringList asked;
    RichText::SetPhraseFinder([&asked](const QString& letters) -> std::optional<QList<qsizetype>> {
        asked.append(letters);
        if (letters == u"利用規約とポリシーに同意します"_s)
            return QList<qsizetype>{5, 10};
        return letters == u"同意します"_s ? std::optional<QList<qsizetype>>{} : QList<qsizetype>{};
    });
    const QString styled = RichText::ToStyledText(u"<b>Tessaro</b>利用規約とポリシーに同意します"_s);
    // One phrase is kept whole; where the finder cannot tell, the text is as it was.
    EXPECT_EQ(RichText::KeepPhrases(u"せってい"_s), u"せ"_s + joiner + u"っ"_s + joiner + u"て"_s + joiner + u"い"_s);
    EXPECT_EQ(RichText::KeepPhrases(u"同意します"_s), u"同意します"_s);
    RichText::SetPhraseFinder({});

    const QString j = joiner;
    EXPECT_EQ(styled, u"<b>Tessaro</b>利"_s + j + u"用"_s + j + u"規"_s + j + u"約"_s + j + u"とポ"_s + j + u"リ"_s +
                          j + u"シ"_s + j + u"ー"_s + j + u"に同"_s + j + u"意"_s + j + u"し"_s + j + u"ま"_s + j +
                          u"す"_s);
    EXPECT_EQ(asked, (QStringList{u"利用規約とポリシーに同意します"_s, u"せってい"_s, u"同意します"_s}))
        << "Latin letters and tags are left alone.";
    EXPECT_EQ(RichText::ToStyledText(u"同意します"_s), u"同意します"_s) << "Unless the game's analyser is there.";
    EXPECT_EQ(RichText::ToPlainText(styled), u"Tessaro利用規約とポリシーに同意します"_s);
}

TEST(RichText, ALatinWordKeepsTheParticleAfterIt)
{
    const QString j = QChar(0x2060);
    QStringList asked;
    // A finder that knows a Latin word and the particle after it as one phrase.
    RichText::SetPhraseFinder([&asked](const QString& letters) -> std::optional<QList<qsizetype>> {
        asked.append(letters);
        if (letters == u"IDで保存された"_s)
            return QList<qsizetype>{3};
        return QList<qsizetype>{};
    });
    const std::pair<QString, QString> cases[] = {
        // May break before the word, never between it and で.
        {u"あなたのIDで保存された"_s, u"あ"_s + j + u"な"_s + j + u"た"_s + j + u"のID"_s + j + u"で保"_s + j +
                                          u"存"_s + j + u"さ"_s + j + u"れ"_s + j + u"た"_s},
        // Only a word written against the run: after a space or a sign the line may break.
        {u"ID で"_s, u"ID で"_s},
        {u"x.の"_s, u"x.の"_s},
    };
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(RichText::KeepPhrases(text), kept) << text.toStdString();
    RichText::SetPhraseFinder({});
    EXPECT_EQ(asked, (QStringList{u"あなたの"_s, u"IDで保存された"_s})) << "a lone letter is never asked about";
}

TEST(RichText, AParagraphWrapsIntoEvenLinesInAsManyLinesAsItTakes)
{
    QFont font;
    font.setPixelSize(20);
    const qreal letter = QFontMetricsF(font).horizontalAdvance(u"漢"_s);
    // A phrase of `count` letters, which breaks nowhere inside.
    const auto phrase = [](int count) {
        QString letters;
        for (int i = 0; i < count; ++i)
            letters += (i > 0 ? QString(QChar(0x2060)) : QString()) + u"漢"_s;
        return letters;
    };
    const QString twelve = u"漢字漢字漢字漢字漢字漢字"_s;
    const QString twoPhrases = phrase(4) + phrase(8);
    // The letters of each line.
    const auto lengths = [&](const QVariantMap& balanced) {
        QList<int> letters;
        for (const QVariant& width : balanced[u"widths"_s].toList())
            letters.append(static_cast<int>(std::lround(width.toReal() / letter)));
        return letters;
    };
    for (const auto& [text, lettersInLine, even] : {
             // Filled, ten and two.
             std::tuple(twelve, 10.0, QList{6, 6}), std::tuple(twelve, 5.0, QList{4, 4, 4}),
             std::tuple(twoPhrases, 9.0, QList{4, 8}),
             // Filled, 16, 16 and 8, with the middle line short.
             std::tuple(phrase(16) + phrase(6) + phrase(6) + phrase(4) + phrase(8), 16.0, QList{16, 12, 12}),
             std::tuple(twelve, 12.0, QList{12}),                              // it fits one line
             std::tuple(u"漢字漢字\n漢字漢字漢字漢字"_s, 5.0, QList{5, 4, 4}), // a line of its own keeps the width
         }) {
        const QVariantMap balanced = RichText::Balance(text, font, lettersInLine * letter);
        EXPECT_EQ(lengths(balanced), even) << text.toStdString() << " at " << lettersInLine;
        EXPECT_EQ(balanced[u"pixelSize"_s].toInt(), 20);
    }
    // A Japanese line ends after a full stop rather than on the first phrase of the sentence that follows it, where
    // the line after has room for that phrase.
    const QString hanging =
        phrase(10) + phrase(5) + u"。"_s + phrase(2) + QChar(0x2060) + u"を"_s + phrase(8) + u"。"_s;
    for (const auto& [lettersInLine, lines] : {std::pair(12.0, QList{10, 6, 12}), std::pair(11.5, QList{10, 9, 9})})
        EXPECT_EQ(lengths(RichText::Balance(hanging, font, lettersInLine * letter)), lines) << lettersInLine;
    // Nor does a line of words end on a sentence's first word ("Choose a / stage. Each / has five kanji.").
    const QFontMetricsF metrics(font);
    const QVariantList latin = RichText::Balance(u"Choose a stage. Each has five kanji."_s, font,
                                                 std::max(metrics.horizontalAdvance(u"has five kanji."_s),
                                                          metrics.horizontalAdvance(u"Choose a stage."_s)) +
                                                     2)
                                   .value(u"widths"_s)
                                   .toList();
    ASSERT_EQ(latin.size(), 3);
    EXPECT_GT(std::abs(latin[1].toReal() - metrics.horizontalAdvance(u"stage. Each"_s)), 2);
    // Nor on its first few words, at any measure where a break after the stop leaves lines about as even.
    const QStringList words = u"New here? These short lessons show you how to play."_s.split(u' ');
    const auto linesOf = [&](qreal measure) {
        QStringList lines;
        qsizetype next = 0;
        for (const QVariant& width : RichText::Balance(words.join(u' '), font, measure)[u"widths"_s].toList()) {
            QString line = words[next++];
            while (next < words.size() && metrics.horizontalAdvance(line + u' ' + words[next]) <= width.toReal() + 0.5)
                line += u' ' + words[next++];
            lines << line;
        }
        return lines;
    };
    const QString newHere = words.join(u' ');
    const qreal twoLines = metrics.horizontalAdvance(u"lessons show you how to play."_s) + 2;
    for (const qreal measure : {metrics.horizontalAdvance(u"show you how to play."_s) + 2, twoLines - 4}) {
        EXPECT_EQ(linesOf(measure), (QStringList{u"New here?"_s, u"These short lessons"_s, u"show you how to play."_s}))
            << measure;
        EXPECT_EQ(RichText::HangingStarts(newHere, font, measure), 0) << measure;
    }
    // Where no break of as many lines leaves it room, it takes a line more, as that costs less than leaving it; that
    // is counted, so that a balloon may grow rather than take it.
    EXPECT_EQ(linesOf(twoLines), (QStringList{u"New here?"_s, u"These short lessons"_s, u"show you how to play."_s}));
    EXPECT_EQ(RichText::HangingStarts(newHere, font, twoLines), 1);
    // Only where the height it fits has room for that line.
    EXPECT_EQ(RichText::Balance(newHere, font, twoLines, 2.5 * metrics.height(), 1, 20)[u"widths"_s].toList().size(),
              2);
    EXPECT_EQ(RichText::Balance(newHere, font, twoLines, 3.5 * metrics.height(), 1, 20)[u"widths"_s].toList().size(),
              3);
    // A sentence's first words that end on a comma close a phrase: they are not left hanging.
    const QString comma = u"Here as cards. Add them while you play, or with the buttons at the top."_s;
    EXPECT_EQ(RichText::HangingStarts(comma, font,
                                      metrics.horizontalAdvance(u"Here as cards. Add them while you play,"_s) + 2),
              0);

    // Prose in a column of its own fills the measure, and pulls down only enough that its last line is about a third
    // of the measure, spread over the lines before it so that none of them breaks well short.
    for (const auto& [text, lettersInLine, filled] : {
             // Filled, 24 and 10: the last line is long enough, so nothing is evened into 17 and 17.
             std::tuple(twelve + twelve + u"漢字漢字漢字漢字漢字"_s, 24.5, QList{24, 10}),
             // Filled 16, 16 and 8: the phrases are not evened into 12 and 12.
             std::tuple(phrase(16) + phrase(6) + phrase(6) + phrase(4) + phrase(8), 16.0, QList{16, 16, 8}),
             // Filled 12, 12, 12 and 2: two letters down, one from each of two lines, leave a last line of 4, not 7
             // and 7 after a line of 10.
             std::tuple(twelve + twelve + twelve + u"漢字"_s, 12.5, QList{12, 11, 11, 4}),
             std::tuple(twelve, 10.0, QList{9, 3}),
             // A last line of 2 is a third of 5.5: nothing moves down.
             std::tuple(twelve, 5.5, QList{5, 5, 2}),
             // Filled 16, 13 and 5: a last line a little short of a third, never a line of 3 before one of 15.
             std::tuple(phrase(16) + phrase(3) + phrase(10) + phrase(5), 16.0, QList{16, 13, 5}),
         }) {
        const QVariantMap balanced = RichText::Balance(text, font, lettersInLine * letter, 0, 1, 1, true);
        EXPECT_EQ(lengths(balanced), filled) << text.toStdString() << " at " << lettersInLine;
    }
    // Nor does a line of the column end on the first phrase of a sentence: it goes down where the next line has room
    // for it (7 and 12, not 10 and 9), and a line more is taken where none has (7, 7 and 7, not 10 and 11).
    for (const auto& [text, filled] : {
             std::pair(phrase(6) + u"。"_s + phrase(3) + phrase(8) + u"。"_s, QList{7, 12}),
             std::pair(phrase(6) + u"。"_s + phrase(3) + phrase(4) + phrase(6) + u"。"_s, QList{7, 7, 7}),
         }) {
        const QVariantMap balanced = RichText::Balance(text, font, 12.5 * letter, 0, 1, 1, true);
        EXPECT_EQ(lengths(balanced), filled) << text.toStdString();
    }
    const QString credit = u"The package “kanji” (MPL-2.0). The JLPT levels are unofficial."_s;
    const qreal column = QFontMetricsF(font).horizontalAdvance(u"The package “kanji” (MPL-2.0). The JLPT levels"_s) + 2;
    const QVariantList creditLines = RichText::Balance(credit, font, column, 0, 1, 1, true)[u"widths"_s].toList();
    ASSERT_EQ(creditLines.size(), 2);
    EXPECT_NEAR(creditLines[0].toReal(), std::ceil(metrics.horizontalAdvance(u"The package “kanji” (MPL-2.0)."_s)) + 1,
                1);
    // A wide column ends no line short inside a sentence where its next word would fit: a sentence a little longer
    // than the measure leaves its last words to the next line rather than spread over two short lines.
    const QString prose = u"The order, the direction and the shape of each stroke count. Tap the hint button on the "
                          u"frame to see the next one. You can change the difficulty in the settings."_s;
    const qreal wide = metrics.horizontalAdvance(u"Tap the hint button on the frame to see the next one."_s) + 2;
    ASSERT_GT(metrics.horizontalAdvance(u"The order, the direction and the shape of each stroke count."_s), wide);
    const QStringList proseWords = prose.split(u' ');
    const QVariantList proseLines = RichText::Balance(prose, font, wide, 0, 1, 1, true)[u"widths"_s].toList();
    for (qsizetype line = 0, next = 0; line < proseLines.size(); ++line) {
        QString set = proseWords[next++];
        while (next < proseWords.size() &&
               metrics.horizontalAdvance(set + u' ' + proseWords[next]) <= proseLines[line].toReal() + 0.5)
            set += u' ' + proseWords[next++];
        if (line + 1 < proseLines.size() && !set.endsWith(u'.')) {
            EXPECT_TRUE(metrics.horizontalAdvance(set) >= wide * 2 / 3 ||
                        metrics.horizontalAdvance(set + u' ' + proseWords[next]) > wide)
                << set.toStdString();
        }
    }
    // A closing bracket that a word continues closes no phrase: "（GPL）第3版以降、" breaks after its comma, or
    // where any phrase may, rather than leave the version to the next clause.
    const QString licence = u"フリーソフトウェアです。プログラムは GNU 一般公衆利用許諾書（GPL）第3版以降、例文・絵・"
                            u"音楽は CC BY\u2011SA 4.0 で公開しています。条件の全文はゲームに同梱しています。"_s;
    const auto lineEnds = [&](const QString& text, qreal measure) {
        const QString kept = RichText::KeepParagraph(text);
        QTextLayout layout(kept, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        const QVariantList widths = RichText::Balance(kept, font, measure, 0, 1, 1, true)[u"widths"_s].toList();
        QStringList ends;
        layout.beginLayout();
        for (const QVariant& width : widths) {
            QTextLine line = layout.createLine();
            line.setLineWidth(width.toReal());
            ends << RichText::ToPlainText(kept.mid(line.textStart(), line.textLength())).trimmed().right(3);
        }
        layout.endLayout();
        return ends;
    };
    for (qreal measure = 12; measure < 30; measure += 0.5) {
        for (const QString& end : lineEnds(licence, measure * letter))
            EXPECT_FALSE(end.endsWith(u'）')) << measure;
    }
    // The credits' paragraph and the ranking's question, phrased as the game's analyser phrases their runs, at the
    // measures of a phone's, a tall phone's and a tablet's column (24 letters) and round them: no line ends on a
    // "・" of their short lists or inside a word of one.
    const QStringList phrasedRuns = {u"フリーソフトウェアです。 プログラムは"_s, u"一般公衆利用許諾書"_s,
                                     u"第3版以降、 例文・ 絵・ 音楽は"_s,
                                     u"で公開しています。 条件の 全文は "
                                     u"ゲームに 同梱しています。"_s,
                                     u"ランキングに 参加すると、 なま え・ アバター・記録が ほかの プレイヤーに "
                                     u"公開されます。 参加しますか"_s};
    RichText::SetPhraseFinder([&](const QString& letters) -> std::optional<QList<qsizetype>> {
        for (const QString& spaced : phrasedRuns) {
            if (QString(spaced).remove(u' ') != letters)
                continue;
            QList<qsizetype> starts;
            for (qsizetype i = 0, removed = 0; i < spaced.size(); ++i) {
                if (spaced[i] == u' ')
                    starts.append(i - removed++);
            }
            return starts;
        }
        return QList<qsizetype>{};
    });
    const QString consent =
        u"ランキングに参加すると、なまえ・アバター・記録がほかのプレイヤーに公開されます。参加しますか？"_s;
    for (qreal measure = 14; measure <= 30; measure += 0.5) {
        for (const QString& text : {licence, consent}) {
            for (const QString& end : lineEnds(text, measure * letter)) {
                EXPECT_FALSE(end.endsWith(u'・') || end.endsWith(u"なま")) << end.toStdString() << " at " << measure;
            }
        }
    }
    RichText::SetPhraseFinder({});
    // Given a height, the largest size at which the text fits it, then balanced at that size.
    // Two lines of 20 px do not fit, one line of 16 px does.
    const QVariantMap fitted = RichText::Balance(twelve, font, 10 * letter, 1.25 * QFontMetricsF(font).height());
    EXPECT_NEAR(fitted[u"pixelSize"_s].toInt(), 16, 1);
    EXPECT_EQ(lengths(fitted), QList{10});

    // The widest run that no line breaks: a phrase, or words kept together; a letter where each may break alone.
    const QString keptWords = phrase(3) + QChar::Nbsp + phrase(3);
    for (const auto& [text, run] :
         {std::pair(twoPhrases, phrase(8)), std::pair(twelve, u"漢"_s),
          std::pair(phrase(3) + u"\n"_s + phrase(5), phrase(5)), std::pair(phrase(2) + u" "_s + keptWords, keptWords)})
        EXPECT_NEAR(RichText::WidestRun(text, font), QFontMetricsF(font).horizontalAdvance(run), 1)
            << text.toStdString();

    // A stub: a line of one phrase between longer lines, or the first of a short phrase and a long one.
    for (const auto& [text, lettersInLine, lone] : {
             // 9, then 4 alone and 6: a line one letter wider keeps the four with the six.
             std::tuple(phrase(9) + u"\n"_s + phrase(4) + phrase(6), 9.5, 1),
             std::tuple(phrase(9) + u"\n"_s + phrase(4) + phrase(6), 10.5, 0),
             // 5, 2 and 5 letters in three lines.
             std::tuple(phrase(5) + phrase(2) + phrase(5), 5.5, 1),
             std::tuple(phrase(5) + phrase(4) + phrase(4) + phrase(3) + phrase(4), 9.5, 0),
             // A phrase alone as long as the others, or letters that may break anywhere, are no stub.
             std::tuple(phrase(4) + phrase(4), 5.0, 0),
             std::tuple(twelve, 5.0, 0),
             std::tuple(twelve, 12.0, 0),
         })
        EXPECT_EQ(RichText::LoneRuns(text, font, lettersInLine * letter), lone)
            << text.toStdString() << " at " << lettersInLine;
}

TEST(RichText, RunsSetSideBySideWrapIntoEvenLinesAndLeaveNoRunAlone)
{
    QFont font;
    font.setPixelSize(20);
    const qreal letter = std::ceil(QFontMetricsF(font).horizontalAdvance(u"あ"_s));
    // Runs of these many letters, the markup of the last tinted as a reading's okurigana is.
    const auto runs = [](const QList<int>& lengths) {
        QStringList made;
        for (const int length : lengths)
            made << QString(length - 1, u'あ') + u"<color=#675F52>い</color>"_s;
        return made;
    };
    for (const auto& [lengths, lettersInLine, counts] : {
             // A kanji's kun readings, filled as 3, 4 and 3, evened out.
             std::tuple(QList{4, 4, 4, 5, 3, 3, 4, 4, 2, 3}, 16.0, QList{3, 3, 4}),
             std::tuple(QList{4, 4, 4}, 12.0, QList{3}),
             std::tuple(QList{4, 4, 4}, 11.0, QList{2, 1}),
             // Filled as 2 and 1; evened out as 1 and 2 would leave a run alone all the same.
             std::tuple(QList{3, 3, 3, 3, 3}, 9.0, QList{3, 2}),
             // A run too long for a line stands alone.
             std::tuple(QList{2, 12, 2}, 10.0, QList{1, 1, 1}),
             std::tuple(QList<int>{}, 10.0, QList<int>{}),
         }) {
        const QStringList given = runs(lengths);
        QList<int> balanced;
        QStringList joined;
        for (const QVariant& line : RichText::BalanceRuns(given, font, lettersInLine * letter)) {
            balanced.append(static_cast<int>(line.toStringList().size()));
            joined << line.toStringList();
        }
        EXPECT_EQ(balanced, counts) << lengths.size() << " runs at " << lettersInLine;
        EXPECT_EQ(joined, given);
    }
}

TEST(RichText, MarkupIsBalancedWithItsBoldWordsMeasuredBold)
{
    QFont font;
    font.setPixelSize(20);
    QFont bold = font;
    bold.setBold(true);
    // Bold words are wider: each line as the markup balances it holds its letters when they are laid out bold.
    const QString words = u"Signing out leaves your progress in the account for good"_s;
    const qreal width = QFontMetricsF(font).horizontalAdvance(words) / 2.4;
    const QVariantMap balanced = RichText::BalanceMarkup(u"<b>"_s + words + u"</b>"_s, font, width);
    const QVariantList widths = balanced[u"widths"_s].toList();
    ASSERT_EQ(widths.size(), RichText::Balance(words, bold, width)[u"widths"_s].toList().size());
    QTextLayout layout(words, bold);
    layout.beginLayout();
    for (const QVariant& line : widths) {
        QTextLine each = layout.createLine();
        each.setLineWidth(line.toReal());
        EXPECT_LE(each.naturalTextWidth(), line.toReal()) << "at " << widths.indexOf(line);
    }
    EXPECT_FALSE(layout.createLine().isValid()) << "the text wants more lines than balanced";
    layout.endLayout();
}

TEST(RichText, AParagraphNeverEndsWithOneWordAlone)
{
    const QChar nbsp = QChar::Nbsp;
    const std::pair<QString, QString> cases[] = {
        {u"A course needs at least five."_s, u"A course needs at least"_s + nbsp + u"five."_s},
        // Each line of its own; a line of two words may still break.
        {u"Tap it to play.\nTwo words "_s, u"Tap it to"_s + nbsp + u"play.\nTwo words "_s},
        // Two long words together would leave the line before them short.
        {u"Open tessaro.org/support/questions-and-answers today"_s,
         u"Open tessaro.org/support/questions-and-answers today"_s},
        {u"問題はゲームが用意します。"_s, u"問題はゲームが用意します。"_s},
        // Kept together, the last two would leave a shorter first word alone instead.
        {u"Try another sentence"_s, u"Try another sentence"_s},
        // A short quoted name is never broken, a long quote may be.
        {u"Tap \u201CNew course\u201D, then \"Choose kanji\" now"_s,
         u"Tap \u201CNew"_s + nbsp + u"course\u201D, then \"Choose"_s + nbsp + u"kanji\""_s + nbsp + u"now"_s},
        {u"It says \u201Cthe kanji that you have learnt at school this week\u201D"_s,
         u"It says \u201Cthe kanji that you have learnt at school this"_s + nbsp + u"week\u201D"_s},
        // An apostrophe closes no quote.
        {u"Leave out \u2018anybody else\u2019s details"_s,
         u"Leave out \u2018anybody else\u2019s"_s + nbsp + u"details"_s},
    };
    for (const auto& [paragraph, kept] : cases)
        EXPECT_EQ(RichText::KeepParagraph(paragraph), kept) << paragraph.toStdString();
}

TEST(RichText, AStyledParagraphEndsAsAPlainOneDoes)
{
    const std::pair<QString, QString> cases[] = {
        // A dialog's message: each line of its own, <br> as well as a line break.
        {u"You may keep its progress on this device."_s, u"You may keep its progress on this&nbsp;device."_s},
        {u"<b>Signing out</b> keeps it.<br>It comes back when you sign in again."_s,
         u"<b>Signing out</b> keeps&nbsp;it.<br>It comes back when you sign in&nbsp;again."_s},
        // A tag is no word, and its name no letters of one.
        {u"Its dictionary is in the <b>public domain</b>."_s, u"Its dictionary is in the <b>public&nbsp;domain</b>."_s},
        {u"Join <color=#CF4427>now</color>"_s, u"Join <font color=\"#CF4427\">now</font>"_s},
        {u"On the home screen tap \u201CNew course\u201D."_s,
         u"On the home screen tap&nbsp;\u201CNew&nbsp;course\u201D."_s},
    };
    for (const auto& [markup, styled] : cases)
        EXPECT_EQ(RichText::ToStyledParagraph(markup), styled) << markup.toStdString();
    EXPECT_EQ(RichText::ToStyledText(u"Tap \u201CNew course\u201D"_s), u"Tap \u201CNew&nbsp;course\u201D"_s)
        << "A quoted name is kept whole in any text.";
}

TEST(RichText, AShortNoteInBracketsStaysWithTheWordBeforeIt)
{
    QFont font;
    font.setPixelSize(20);
    const QString joiner = QChar(0x2060);
    // The widest run that no line breaks, as the text is kept.
    for (const auto& [text, run] : {
             std::pair(u"Qt（LGPL 3）、SQLite、OpenSSL（Apache 2.0）、Ogg"_s, u"OpenSSL（Apache 2.0）、"_s),
             // A word written against the closing bracket goes on with the name: no line breaks after the note.
             std::pair(u"許諾書（GPL）第3版"_s, u"書（GPL）第"_s),
             // A long note may break before it and between its words, and one after a space goes with what follows.
             std::pair(u"Group（the Electronic Dictionary Research Group）"_s, u"Dictionary"_s),
             std::pair(u"SQLite （BSD） and"_s, u"（BSD）"_s),
             // A name that is long already stands apart from its note.
             std::pair(u"クリエイティブ・コモンズ\u00A0表示\u00A0継承\u00A03.0（CC BY‑SA 3.0）"_s,
                       u"（CC BY‑SA 3.0）"_s),
         })
        EXPECT_NEAR(RichText::WidestRun(RichText::KeepPhrases(text), font), QFontMetricsF(font).horizontalAdvance(run),
                    1)
            << text.toStdString();
    EXPECT_EQ(RichText::ToStyledText(u"OpenSSL（Apache 2.0）"_s), u"OpenSSL"_s + joiner + u"（Apache&nbsp;2.0）"_s);
}

TEST(RichText, AShortEndingOrAShortQuoteIsNeverALineOfItsOwn)
{
    // Where the finder puts phrases: each space of the case.
    const auto phrased = [](const QString& spaced) {
        QList<qsizetype> starts;
        for (qsizetype i = 0, removed = 0; i < spaced.size(); ++i) {
            if (spaced[i] == u' ')
                starts.append(i - removed++);
        }
        return starts;
    };
    const std::pair<QString, QString> cases[] = {
        // A short predicate goes with the phrase before it; a long one stands alone.
        {u"問題は 自動で 出ます。"_s, u"問題は 自動で出ます。"_s},
        {u"金色の漢字が 空らんに なります。"_s, u"金色の漢字が 空らんになります。"_s},
        {u"問題は ゲームが 用意します。"_s, u"問題は ゲームが 用意します。"_s},
        // A phrase that ends in a particle is no predicate.
        {u"つぎの 画は ここから"_s, u"つぎの 画は ここから"_s},
        // Nor where the two together make so long a run that the line before them would break short.
        {u"すべての データが このコンピューターの中だけに あります。"_s,
         u"すべての データが このコンピューターの中だけに あります。"_s},
        {u"みんなが 同じサーバーを 使います。"_s, u"みんなが 同じサーバーを 使います。"_s},
        // A letter that the finder takes for a phrase of its own goes with the next one.
        {u"金色の漢字が 空 らんに なります。"_s, u"金色の漢字が 空らんになります。"_s},
        // Nor an opening bracket, where the text goes on with a Latin name.
        {u"フォルダーに 「"_s, u"フォルダーに 「"_s},
        // A sentence of one short phrase is not joined to the sentence before it.
        {u"よし。 出ます。"_s, u"よし。 出ます。"_s},
        // A short quoted name is one phrase; what follows it may still break off.
        {u"「表から えらぶ」 ことも できる 漢字ばかりです"_s, u"「表からえらぶ」 ことも できる 漢字ばかりです"_s},
        // A short item of a list, up to its comma, is one phrase; a long one breaks between its phrases.
        {u"名前、 ペン、 書いた 線、 書いたばかりの 長い 線、 遊ぶ コースが とどきます。"_s,
         u"名前、 ペン、 書いた線、 書いたばかりの 長い 線、 遊ぶ コースが とどきます。"_s},
        // A short list of words set apart by "・" is one phrase, from its first word, that the finder may split, to
        // the phrase of its last; a longer one breaks between its phrases.
        {u"参加すると、 なま え・ アバター・記録が ほかの"_s, u"参加すると、 なまえ・アバター・記録が ほかの"_s},
        {u"以降、 例文・ 絵・ 音楽は"_s, u"以降、 例文・絵・音楽は"_s},
        {u"コメントは、 名前・ アバター・ペンと いっしょに"_s, u"コメントは、 名前・アバター・ペンと いっしょに"_s},
        {u"画面の 名前・ ペンと"_s, u"画面の 名前・ペンと"_s},
        {u"と、 記録・ 設定・ コースのコピー。"_s, u"と、 記録・ 設定・ コースのコピー。"_s},
    };
    for (const auto& [found, kept] : cases) {
        const QString letters = QString(found).remove(u' ');
        RichText::SetPhraseFinder([&](const QString&) { return std::optional(phrased(found)); });
        const QString joined = RichText::KeepPhrases(letters);
        RichText::SetPhraseFinder({});
        QString shown;
        for (qsizetype i = 0; i < joined.size(); ++i) {
            if (joined[i] == QChar(0x2060))
                continue;
            if (i > 0 && joined[i - 1] != QChar(0x2060))
                shown += u' ';
            shown += joined[i];
        }
        EXPECT_EQ(shown, kept) << found.toStdString();
    }
}

TEST(Memory, ALargeBufferGetsAMappingOfItsOwnEvenAfterALargerOneWasFreed)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer brings an allocator of its own.";
#endif
    // Left to itself, glibc would from now on put blocks of up to this size in the heap, where they leave holes.
    void* volatile larger = std::malloc(8 << 20);
    std::free(larger);

    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* volatile buffer = std::malloc(1 << 20);
    const std::size_t mapped = mallinfo2().hblkhd - mappedBefore;
    std::free(buffer);
    EXPECT_GE(mapped, std::size_t{1} << 20);
}

} // namespace
