/*
 * Takes the card viewer from the home screen through sorting, jumping, opening, adding and
 * removing cards, and compares the saved library with the cards within reach. The library and the
 * layout are prepared before the game boots, and waits follow the steps that are animated. The
 * tablet fixture changes the screen size in its constructor, ahead of the boot. The row model is
 * tested apart from the game, with made-up letters.
 */
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "menus/collection/CardViewerPanel.h"
#include "tests/harness/CardMoves.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/HomeMoves.h"
#include "ui/cards/KanjiDetailCard.h"
#include "ui/dialogs/ConfirmDialogManager.h"

namespace {

class CardViewerTest : public GameTest {
protected:
    static QString library() { return SettingManager::Instance().GetAllMyLibraryKanjiLetters(); }
    // Several items may share a name and some may lie out of reach, so one reachable item is
    // enough; no item at all gives false.
    static bool isInSight(const QString& name)
    {
        return std::ranges::any_of(FindAll(name), [](QQuickItem* item) { return IsReachable(*item); });
    }

    void openWith(const QString& letters)
    {
        // Captures the letters by value, so the stored function keeps its own copy.
        Prepare = [letters] { FillLibrary(letters); };
        Boot();
        Tap(u"HOME_CARDS"_s);
        RunFor(1);
    }
};

TEST_F(CardViewerTest, SortsTheLibraryAndEnablesOnlyTheJumpsThatLeadSomewhere)
{
    openWith(u"山海"_s);
    EXPECT_TRUE(Find(u"jump_1"_s).isEnabled());
    EXPECT_FALSE(Find(u"jump_2"_s).isEnabled());
    // A fingertip high, edge to edge.
    EXPECT_GE(Find(u"jump_1"_s).height(), 120);

    // 山 has 3 strokes and 海 has 9. No card has one stroke, so the jump_1 that worked under grades
    // is now off.
    Tap(u"SORT_BY_STROKES"_s);
    EXPECT_TRUE(Sees(u"3 strokes"_s) && Sees(u"9 strokes"_s));
    EXPECT_FALSE(Find(u"jump_1"_s).isEnabled());

    Tap(u"SORT_BY_YOMI"_s);
    // 海 is read うみ and カイ, so it enables two jumps; neither kanji has a reading that begins with
    // あ.
    EXPECT_TRUE(Find(u"jump_う"_s).isEnabled());
    EXPECT_TRUE(Find(u"jump_か"_s).isEnabled());
    EXPECT_FALSE(Find(u"jump_あ"_s).isEnabled());
    // A group without cards reads as well as one with them.
    for (const QString& name : {u"jump_あ"_s, u"jump_う"_s})
        EXPECT_THAT(IllegibleParts(Find(name)), testing::IsEmpty()) << name.toStdString();
    Tap(u"SORT_BY_GRADE"_s);
    EXPECT_THAT(IllegibleParts(Find(u"jump_2"_s)), testing::IsEmpty());
}

TEST_F(CardViewerTest, ACardOpensComesBackAndCanBeRemoved)
{
    openWith(u"山海"_s);
    Tap(u"card_海"_s);
    // 海 is still on its way, so a second card is refused and 海 is the one that opens.
    EXPECT_FALSE(CardViewerPanel::Instance().OpenCard(u"山"_s, 1));
    RunFor(1);
    EXPECT_EQ(KanjiDetailCard::Instance().CurrentKanjiLetter(), u"海"_s);
    PressBack();

    Tap(u"card_山"_s);
    Tap(u"CARD_REMOVE"_s);
    RunFor(1);
    EXPECT_EQ(library(), u"海"_s);
    EXPECT_FALSE(isInSight(u"card_山"_s));

    // Leaving while a card is in flight must not open it over the home screen.
    Tap(u"card_海"_s);
    PressBack();
    RunFor(1);
    EXPECT_FALSE(KanjiDetailCard::Instance().IsOpen);
    EXPECT_FALSE(CardViewerPanel::Instance().IsShowingAnyCard());
}

TEST_F(CardViewerTest, ACardOfTheLibraryOffersRemovalAndAKanjiReachedFromItOffersTheLibrary)
{
    openWith(u"休"_s);
    Tap(u"card_休"_s);
    RunFor(1);
    EXPECT_TRUE(IsVisible(u"CARD_REMOVE"_s));
    EXPECT_FALSE(IsVisible(u"CARD_LIBRARY"_s));

    // By its 木 to the card of 木, which is not in the library.
    Tap(u"CARD_DISASSEMBLE"_s);
    TapKaku(4);
    Tap(u"HorizontalKanjiCard_木/CARD_JUMP"_s);
    RunFor(1);
    EXPECT_EQ(KanjiDetailCard::Instance().findChild<KanjiSquare*>()->Kanji(), u"木"_s);
    EXPECT_TRUE(IsVisible(u"CARD_LIBRARY"_s));
    EXPECT_FALSE(IsVisible(u"CARD_REMOVE"_s));

    // The buttons follow the kanji shown: going back to 休 has to swap them again.
    PressBack();
    RunFor(1);
    EXPECT_EQ(KanjiDetailCard::Instance().findChild<KanjiSquare*>()->Kanji(), u"休"_s);
    EXPECT_TRUE(IsVisible(u"CARD_REMOVE"_s));
    EXPECT_FALSE(IsVisible(u"CARD_LIBRARY"_s));
}

TEST_F(CardViewerTest, AnEmptyLibraryIsExplainedAndFilledFromAllKanji)
{
    openWith({});
    EXPECT_EQ(FinishTutorial(), 1);
    Tap(u"CARD_VIEWER_BROWSE"_s);
    Tap(u"SORT_BY_STROKES"_s);
    Tap(u"card_一"_s);
    // A tap on a card while browsing does not open it; adding and removing have buttons of their
    // own.
    EXPECT_FALSE(CardViewerPanel::Instance().IsShowingAnyCard());
    // 一 is added and taken out again, which leaves 乙 alone in the library.
    for (const QString& button : {u"card_一/add"_s, u"card_乙/add"_s, u"card_一/remove"_s})
        Tap(button);
    EXPECT_EQ(library(), u"乙"_s);

    Tap(u"jump_5"_s);
    RunFor(0.5f);
    EXPECT_TRUE(Sees(u"5 strokes"_s));
    // Both cards have one stroke, so the jump to five moves them out of reach.
    EXPECT_FALSE(isInSight(u"card_乙"_s));

    // Coming in again from the home screen shows the library and no longer the full list, so 一 is
    // gone.
    PressBack();
    Tap(u"HOME_CARDS"_s);
    RunFor(1);
    EXPECT_TRUE(isInSight(u"card_乙"_s));
    EXPECT_FALSE(isInSight(u"card_一"_s));
}

class TabletCardViewerTest : public CardViewerTest {
protected:
    // The size has to be set before Boot, which the test calls itself after choosing the layout.
    TabletCardViewerTest() { Options.Engine.ScreenPixels = {768, 1024}; }
};

TEST_F(TabletCardViewerTest, TheEmptyLibrarysBalloonStandsClearOfTheTabsAndTheNote)
{
    Prepare = [] { SettingManager::Instance().SetValue(u"LAYOUT_MODE"_s, u"LAYOUT_TABLET"_s); };
    Boot();
    Tap(u"HOME_CARDS"_s);
    RunFor(1.5f);
    // It points at nothing, so it finds its own clear place under the tabs rather than a fixed height over them.
    const QRectF balloon =
        Find(u"tutorial"_s).parentItem()->property("logic").value<QObject*>()->property("BalloonRect").toRectF();
    // An empty rectangle intersects nothing, so without this the checks below would pass with no
    // balloon.
    ASSERT_FALSE(balloon.isEmpty());
    EXPECT_FALSE(balloon.intersects(Items::StageRect(*Find(u"SORT_BY_GRADE"_s).parentItem())));
    // Each tab is a control that it does not point at: it keeps the theme's margin from them.
    for (const QString& tab : {u"SORT_BY_GRADE"_s, u"SORT_BY_STROKES"_s, u"SORT_BY_YOMI"_s}) {
        const QRectF rect = Items::StageRect(Find(tab));
        EXPECT_FALSE(balloon.intersects(rect.adjusted(-Theme::margin, -Theme::margin, Theme::margin, Theme::margin)))
            << tab.toStdString();
    }
    EXPECT_FALSE(balloon.intersects(Items::StageRect(Find(u"CARD_VIEWER_BROWSE"_s))));
    EXPECT_EQ(FinishTutorial(), 1);
}

TEST_F(CardViewerTest, TypedTextIsCutToTenLettersAndKeepsOnlyKanji)
{
    openWith(u"山"_s);
    Tap(u"addKanji"_s);
    // Kana and a mark leave no kanji to add, so OK stays off.
    Fill(u"libraryKanji"_s, u"やま!"_s);
    EXPECT_FALSE(Find(u"libraryKanjiOk"_s).isEnabled());
    Fill(u"libraryKanji"_s, u"山"_s);
    Tap(u"libraryKanjiOk"_s);
    EXPECT_TRUE(Sees(u"Already in My Library"_s));

    Tap(u"addKanji"_s);
    // Twelve letters are typed. The cut keeps the first ten, up to 九, and dropping の leaves nine
    // kanji. With 山 the library then holds 10, without 十 or 百.
    Fill(u"libraryKanji"_s, u"一二三四五六七八の九十百"_s);
    EXPECT_TRUE(ConfirmDialogManager::Instance().ConfirmDialog.IsOpen);
    Tap(u"OK"_s);
    Tap(u"libraryKanjiOk"_s);
    RunFor(2);
    EXPECT_EQ(library().size(), 10);
    EXPECT_FALSE(library().contains(u'十'));
    EXPECT_TRUE(isInSight(u"card_一"_s));
}

TEST(CardRowsTest, KeepsThePlaceOfAKanjiAndOfARemovedCard)
{
    QList<CardGroup> groups;
    for (const QString& letters : {u"abcde"_s, u""_s, u"f"_s, u"ghi"_s, u"a"_s})
        groups.emplace_back().Letters = letters;
    CardRows rows;
    // 0 header, 1 ab, 2 cd, 3 e, 4 header, 5 f, 6 header, 7 gh, 8 i, 9 header, 10 a
    rows.Rebuild(groups, 2, false);
    EXPECT_EQ(rows.rowCount(), 11);
    // d sits in the second row of its group and gets that row. a occurs twice and the later one
    // counts: its row 10 is the first under a header, so the header's row 9 is returned to keep it
    // in view.
    EXPECT_EQ(rows.FocusRowOf(u"d"_s), 2);
    EXPECT_EQ(rows.FocusRowOf(u"a"_s), 9);
    // Row 2 stays when it loses a card, since e moves up. Row 3 held e alone and disappears, so
    // the focus goes to 2. Row 8 disappears too, and the row before it is the first of its group,
    // so the focus goes to header 6.
    for (const auto& [row, focus] : {std::pair{1, 0}, {2, 2}, {3, 2}, {5, 2}, {8, 6}})
        EXPECT_EQ(rows.FocusRowAfterRemovalFrom(row), focus) << row;

    // With the flag set, the same groups take one row more.
    rows.Rebuild(groups, 2, true);
    EXPECT_EQ(rows.rowCount(), 12);
}

} // namespace
