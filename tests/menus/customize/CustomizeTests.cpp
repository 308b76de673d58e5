/*
 * Plays the avatar editor and the tool shop by taps in a booted game, and checks what is shown,
 * paid and stored. The Customize fixture boots with a given number of coins, opens a dialog and
 * lets half a second pass after each tap before the next step. Buying repeats its tests with
 * different numbers of coins, and AvatarEditorOnScreen with different screen sizes. Two tests need
 * no game: they check the arithmetic that places the colour card and shares out a tab bar. To tell
 * what was stored from what was only tried, the tests leave a dialog, reopen it or restart the
 * game.
 */
#include "core/avatar/AvatarPartManager.h"
#include "core/media/TotalCoinDisplayManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "handwriting/ink/InkDisplay.h"
#include "menus/customize/AvatarEditDialog.h"
#include "menus/customize/ToolSelectDialog.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/PlayerInput.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/Controls.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

using enum AvatarPartCategory;

/// Of both the pencil and the freckled face.
constexpr int PRICE = 100;

SettingManager& settings()
{
    return SettingManager::Instance();
}

QString activeTool(ToolCategory category)
{
    return ToolManager::Instance().GetActiveToolType(category).Type;
}

class Customize : public GameTest {
protected:
    void bootWith(int coins)
    {
        Boot();
        // Adds the difference, so the result does not depend on what the profile held: with 30
        // coins there and 100 wanted, it adds 70.
        settings().AddCoins(coins - settings().GetNumCoins());
        // As the game does once it has shown a reward.
        TotalCoinDisplayManager::Instance().UpdateDisplay();
    }

    template <class Shop>
    Shop& open()
    {
        // Nothing here deletes the dialog, which is given the active panel. No test uses the
        // reference after Restart.
        auto* shop = new Shop(PanelManager::Instance().GetActivePanel());
        shop->Open();
        RunFor(0.5f);
        return *shop;
    }

    static void tap(const QStringList& names)
    {
        // One tap may open what the next name stands on, so time has to pass between them.
        for (const QString& name : names) {
            Tap(name);
            RunFor(0.5f);
        }
    }

    static void goBack()
    {
        PressBack();
        RunFor(0.5f);
    }
};

// The parameter is the number of coins at the start. It decides which of the two messages a tap on
// an unowned thing must bring, and how many coins are left.
class Buying : public Customize, public testing::WithParamInterface<int> {
protected:
    /// Answers Yes, or acknowledges that the coins do not suffice. What was bought is free at the next tap.
    void buy(const QString& name, const QString& shownName)
    {
        tap({name});
        // Just one of the two messages may show: the shortage or the offer with its price.
        EXPECT_EQ(Sees(u"don't have enough"_s), !canAfford);
        EXPECT_EQ(Sees(u"Get “%1” for %2 stars?"_s.arg(shownName).arg(PRICE)), canAfford);
        // Both messages have a button of this name, so the same tap accepts the offer or closes
        // the notice of the shortage.
        tap({u"confirmYes"_s});
        EXPECT_TRUE(Sees(ParamTable::GetCommaStrFromNumber(coinsLeft)));
        if (canAfford) {
            // A second question would mean a second payment for something already owned.
            tap({name});
            EXPECT_FALSE(IsVisible(u"confirmYes"_s));
        }
        // Leaves without Apply and restarts, so the count below comes from what was stored when
        // the purchase was made.
        goBack();
        Restart();
        EXPECT_EQ(settings().GetNumCoins(), coinsLeft);
    }

    // Declared before coinsLeft, which uses it. With 100 coins 0 are left, with 12345 there are
    // 12245, and with 99 the purchase fails and all 99 stay.
    const bool canAfford = GetParam() >= PRICE;
    const int coinsLeft = GetParam() - (canAfford ? PRICE : 0);
};

TEST_P(Buying, APartIsPaidOnceAndOwnedThoughTheEditIsCancelled)
{
    bootWith(GetParam());
    open<AvatarEditDialog>();
    buy(u"FaceNormal04"_s, u"Freckles"_s);
    EXPECT_EQ(settings().GetIsAvatarPartEnabled(*AvatarPartManager::Instance().GetEntryByTypeName(u"FaceNormal04"_s)),
              canAfford);
    // Owning and wearing are stored apart: the face is owned from the purchase on, but wearing it
    // would have needed Apply.
    EXPECT_EQ(settings().GetAvatarPartType(Face), u"FaceDefault"_s);
}

TEST_P(Buying, APenIsPaidOnceAndInUseThoughTheShopIsCancelled)
{
    bootWith(GetParam());
    open<ToolSelectDialog>();
    // This tap brings the pencil to the middle. Only the next one, inside buy, lands on a centred
    // tool and raises the question.
    tap({u"Pencil"_s});
    EXPECT_FALSE(IsVisible(u"confirmYes"_s)) << "a tap on a side button only centres it";
    buy(u"Pencil"_s, u"Pencil"_s);
    // Unlike a face, a pen is put to use by the purchase itself, so stepping back does not undo
    // it.
    EXPECT_EQ(activeTool(ToolCategory::Pen), canAfford ? u"Pencil"_s : u"DefaultPen"_s);
}

// One coin too few, exactly enough, and plenty: the first two catch a comparison that is off by
// one.
INSTANTIATE_TEST_SUITE_P(Coins, Buying, testing::Values(PRICE - 1, PRICE, 12'345));

TEST_F(Customize, NothingIsPaidAfterNoOrWhenThingsChangedDuringTheQuestion)
{
    bootWith(2 * PRICE);
    open<AvatarEditDialog>();
    // Asks, declines and asks again, which leaves the second question open while the settings
    // change beneath it.
    tap({u"FaceNormal04"_s, u"confirmNo"_s, u"FaceNormal04"_s});
    // The part becomes owned before Yes is tapped, so Yes has nothing to sell and all 200 coins
    // must remain.
    settings().SetIsAvatarPartEnabled(*AvatarPartManager::Instance().GetEntryByTypeName(u"FaceNormal04"_s), true);
    tap({u"confirmYes"_s});
    EXPECT_EQ(settings().GetNumCoins(), 2 * PRICE);

    tap({u"FaceNormal03"_s});
    // Takes 101 of the 200 coins while the question is open. The 99 left are one too few, so Yes
    // must neither charge nor hand over the part.
    settings().PayCoins(PRICE + 1);
    tap({u"confirmYes"_s});
    EXPECT_EQ(settings().GetNumCoins(), PRICE - 1);
    EXPECT_FALSE(
        settings().GetIsAvatarPartEnabled(*AvatarPartManager::Instance().GetEntryByTypeName(u"FaceNormal03"_s)));
}

TEST_F(Customize, TriedPartsAndColorsAreStoredOnlyByApply)
{
    bootWith(0);
    auto& editor = open<AvatarEditDialog>();
    // The girl's hair, tenth of the list, is on the first page or a later one, as the screen's room gives it.
    QStringList edit{u"AVATAR_HAIR"_s};
    // The tenth part has index 9, so 9 / PageSize() is the number of pages to turn: one with 8
    // parts to a page, none with 12.
    for (int page = 0; page < 9 / editor.PageSize(); ++page)
        edit << u"nextParts"_s;
    edit << u"HairGirl02"_s << u"chooseColor"_s << u"color3"_s << u"applyColor"_s;
    // All but the last two taps, which stops with the colour card open and no colour picked yet.
    tap(edit.mid(0, edit.size() - 2));
    EXPECT_TRUE(editor.IsOnScreen()) << "the colours open over the editor and the avatar they are for";
    tap(edit.mid(edit.size() - 2));
    EXPECT_EQ(editor.Preview()->ShownAttachment(u"hair_front_plain"_s), u"HairGirl02"_s);
    goBack();
    // The same dialog is opened again. It must start from the stored look, without the hair and
    // the colour tried before.
    editor.Open();
    EXPECT_EQ(editor.Preview()->ShownAttachment(u"hair_front_plain"_s), u""_s);
    EXPECT_EQ(settings().GetAvatarPartColor(HairStyle), AvatarPartColor::Hair01);

    // The whole edit is made again with color3 applied, then color7 is only tried and left by a
    // step back. Colour names count from 0, so color3 is Hair04, and that is what Apply must
    // store.
    tap(edit + QStringList{u"chooseColor"_s, u"color7"_s});
    goBack();
    tap({u"CUSTOMIZE_APPLY"_s});
    Restart();
    EXPECT_EQ(settings().GetAvatarPartType(HairStyle), u"HairGirl02"_s);
    EXPECT_EQ(settings().GetAvatarPartColor(HairStyle), AvatarPartColor::Hair04);
}

TEST_F(Customize, AColourIsTriedOnTheAvatarInSightAndAStepBackPutsTheOldOneBack)
{
    bootWith(0);
    auto& editor = open<AvatarEditDialog>();
    tap({u"AVATAR_HAIR"_s, u"chooseColor"_s});
    // One shade over the editor as under any dialog, with the avatar alone in sight through it: its coins and its
    // colour button are shaded with the rest.
    const QRectF avatar = Items::StageRect(Find(u"avatarPortrait"_s));
    EXPECT_FALSE(Items::StageRect(Find(u"colorCard"_s)).intersects(avatar));
    QList<QQuickItem*> shades = FindAll(u"dialogShade"_s);
    // Shades without an opening are dropped, which leaves the one that the avatar is seen through.
    shades.removeIf([](const QQuickItem* each) { return each->property("window").toRectF().isEmpty(); });
    // Asserted, because first() on an empty list would be undefined.
    ASSERT_EQ(shades.size(), 1);
    const QQuickItem& shade = *shades.first();
    EXPECT_EQ(shade.property("window").toRectF(), avatar);
    // The shade spans the whole stage, so nothing but the opening stays unshaded.
    EXPECT_EQ(Items::StageRect(shade), Items::StageRect(*Find(u"colorCard"_s).window()->contentItem()));
    for (const QString& shaded : {u"chooseColor"_s, u"avatarPreview"_s})
        EXPECT_FALSE(avatar.contains(Items::StageRect(Find(shaded)))) << shaded.toStdString();

    tap({u"color4"_s});
    EXPECT_EQ(editor.Preview()->GetColors().value(HairStyle), AvatarPartColor::Hair05) << "tried as it is tapped";
    goBack();
    // No colour had been applied yet, so the step back returns to Hair01. After applyColor below,
    // a step back has to return to Hair05 instead.
    EXPECT_EQ(editor.Preview()->GetColors().value(HairStyle), AvatarPartColor::Hair01);
    tap({u"chooseColor"_s, u"color4"_s, u"applyColor"_s});
    EXPECT_EQ(editor.Preview()->GetColors().value(HairStyle), AvatarPartColor::Hair05);

    // A tap on the shaded colour button, or on the avatar, is a tap beside the card: it steps back.
    for (const QString& beside : {u"chooseColor"_s, u"avatarPortrait"_s}) {
        tap({u"chooseColor"_s, u"color2"_s});
        // Taps the place and not the item, since the shade lies over what is named here.
        TapAt(CenterOf(beside));
        RunFor(0.5f);
        EXPECT_EQ(editor.Preview()->GetColors().value(HairStyle), AvatarPartColor::Hair05) << beside.toStdString();
        // The card may be gone or merely hidden. The list is checked first, so that Find is asked
        // only for a card that exists.
        EXPECT_TRUE(FindAll(u"colorCard"_s).isEmpty() || !Find(u"colorCard"_s).isVisible()) << beside.toStdString();
    }
}

// PlaceCard works on rectangles alone, so each case can be followed by hand. An avatar from x 36,
// 1000 wide, has its middle at 536, and a card 900 wide centred there starts at 86. The gap to the
// avatar and to the stage's edges is 24.
TEST(AvatarColorCard, StandsUnderTheAvatarElseOverItElseAsLowAsItCan)
{
    const QSizeF card(900, 500);
    const QSizeF stage(1080, 1920);
    const struct {
        const char* name;
        QRectF avatar;
        QPointF place;
    } cases[] = {
        {"room under", {36, 300, 1000, 500}, {86, 824}},
        {"room over only", {36, 1300, 1000, 500}, {86, 776}},
        {"room on neither side", {36, 200, 1000, 1500}, {86, 1396}},
        {"no avatar given", {}, {24, 710}},
        {"off to a side", {0, 300, 300, 300}, {24, 624}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AvatarPartColorSelectDialog::PlaceCard(each.avatar, card, stage), QRectF(each.place, card))
            << each.name;

    // Over the rows that run across the screen beneath it, it is as wide as they are; clear of them, as it is.
    const QRectF avatar(36, 300, 1000, 500);
    // The card spans 824 to 1324 in height and so meets rows that begin at 900: it takes their
    // left edge, 60, and their width, 960.
    EXPECT_EQ(AvatarPartColorSelectDialog::PlaceCard(avatar, card, stage, {60, 900, 960, 400}),
              QRectF(60, 824, 960, 500));
    // These rows begin at 1400, below the card's end at 1324, so it keeps its own width.
    EXPECT_EQ(AvatarPartColorSelectDialog::PlaceCard(avatar, card, stage, {60, 1400, 960, 400}),
              QRectF(86, 824, 900, 500));
    // The card runs from 86 to 986 and already covers rows from 100 to 900, so widening is not
    // needed.
    EXPECT_EQ(AvatarPartColorSelectDialog::PlaceCard(avatar, card, stage, {100, 900, 800, 400}),
              QRectF(86, 824, 900, 500))
        << "already wider than the rows";
}

TEST_F(Customize, TheEditorOpensAtTheFaceWornAndEachCategoryKeepsItsPage)
{
    bootWith(0);
    const auto faces = AvatarPartManager::Instance().GetAvatarPartTypeList(Face);
    const auto hairs = AvatarPartManager::Instance().GetAvatarPartTypeList(HairStyle);
    // Wearing the last face means that the editor has to open on the last page of faces, where
    // there is no next page to turn to.
    settings().SetAvatarPartType(Face, *faces.last());
    auto& editor = open<AvatarEditDialog>();
    // Rounds up, so that a page only partly filled counts too: 13 parts at 6 to a page make 3
    // pages.
    const qsizetype pages = (hairs.size() + editor.PageSize() - 1) / editor.PageSize();
    // With a single page the check at the end would pass even if no page were remembered.
    ASSERT_GT(pages, 1) << "the hair needs a page more";
    EXPECT_TRUE(Find(faces.last()->Type).property("selected").toBool());
    EXPECT_FALSE(Find(u"nextParts"_s).isEnabled());

    tap({u"AVATAR_EYES"_s});
    EXPECT_TRUE(Sees(u"1 / 1"_s)) << "eight parts are one page";
    tap({u"AVATAR_HAIR"_s});
    for (int page = 1; page < pages; ++page)
        tap({u"nextParts"_s});
    tap({u"AVATAR_FACE"_s, u"AVATAR_HAIR"_s});
    // Both places take the same number, such as "3 / 3": still the last page after a visit to the
    // faces.
    EXPECT_TRUE(Sees(u"%1 / %1"_s.arg(pages)));
}

TEST_F(Customize, TheShopCentresTheToolInUseAndStoresAChoiceOnlyByApply)
{
    bootWith(0);
    // Kept in a local list, because the two references below point into it.
    const QList<ToolTypeEntry> papers = ToolManager::Instance().GetToolTypeList(ToolCategory::Paper);
    const ToolTypeEntry& last = papers.last();
    const ToolTypeEntry& beforeLast = papers[papers.size() - 2];
    // Both papers are made owned, so that taps choose them and do not bring up an offer to buy.
    settings().SetIsToolEnabled(last, true);
    settings().SetIsToolEnabled(beforeLast, true);
    ToolManager::Instance().SetActiveToolType(last);

    auto& shop = open<ToolSelectDialog>();
    // The middle of a stage 1080 wide, which is where the tool in use must stand when the shop
    // opens.
    EXPECT_NEAR(CenterOf(u"DefaultPen"_s).x(), 540, 1);
    // The paper is named twice: the first tap centres it, the second chooses it. The step back
    // then has to discard that choice.
    tap({u"SHOP_PAPERS"_s, beforeLast.Type, beforeLast.Type});
    goBack();
    EXPECT_EQ(activeTool(ToolCategory::Paper), last.Type);

    shop.Open();
    RunFor(0.5f);
    EXPECT_NEAR(CenterOf(last.Type).x(), 540, 1);
    tap({beforeLast.Type, beforeLast.Type, u"CUSTOMIZE_APPLY"_s});
    EXPECT_EQ(activeTool(ToolCategory::Paper), beforeLast.Type);
}

// Apply depends on both tabs together: something chosen must differ from what is in use, and the
// tool in the middle must be chosen or owned in a way that Apply can store. The steps below change
// one of these at a time.
TEST_F(Customize, ApplyIsInReachOnTheTabsAlikeOnlyWhereItWouldChangeWhatIsInUse)
{
    bootWith(0);
    const ToolTypeEntry& paper = ToolManager::Instance().GetToolTypeList(ToolCategory::Paper)[1];
    settings().SetIsToolEnabled(paper, true);
    const auto canApply = [] { return Find(u"CUSTOMIZE_APPLY"_s).isEnabled(); };
    open<ToolSelectDialog>();
    EXPECT_FALSE(canApply()) << "the pen in use";
    tap({u"SHOP_PAPERS"_s});
    EXPECT_FALSE(canApply()) << "the paper in use";
    tap({paper.Type});
    EXPECT_FALSE(canApply()) << "a paper owned but not chosen stands in the middle";
    tap({paper.Type});
    EXPECT_TRUE(canApply());
    tap({u"SHOP_PENS"_s});
    EXPECT_TRUE(canApply()) << "the paper chosen on the other tab";
    tap({u"Pencil"_s});
    EXPECT_FALSE(canApply()) << "a pen not owned stands in the middle";
    // Tapped by its place while it is disabled, to see that the tap has no effect on the shop.
    TapAt(CenterOf(u"CUSTOMIZE_APPLY"_s));
    RunFor(0.5f);
    EXPECT_TRUE(IsVisible(u"toolList"_s)) << "Apply closed the shop on a pen it cannot store";

    // A pen bought is in use at once; the paper chosen is still to be stored.
    settings().AddCoins(PRICE);
    // The pencil is already in the middle from before, so a single tap raises the question.
    tap({u"Pencil"_s, u"confirmYes"_s});
    EXPECT_EQ(activeTool(ToolCategory::Pen), u"Pencil"_s);
    EXPECT_TRUE(canApply());
    // The default pen is centred and chosen, and one Apply then stores the choices of both tabs:
    // this pen and the paper picked earlier.
    tap({u"DefaultPen"_s, u"DefaultPen"_s, u"CUSTOMIZE_APPLY"_s});
    EXPECT_FALSE(IsVisible(u"toolList"_s));
    EXPECT_EQ(std::pair(activeTool(ToolCategory::Pen), activeTool(ToolCategory::Paper)),
              std::pair(u"DefaultPen"_s, paper.Type));
}

TEST_F(Customize, TheCarouselTurnsByWheelAndComesToRestOnAToolAfterADrag)
{
    bootWith(0);
    open<ToolSelectDialog>();
    QQuickItem& list = Find(u"toolList"_s);
    const QPointF inWindow = list.mapToScene(list.boundingRect().center());
    // An angle of -120 is one notch of a common mouse wheel, and it must move the row on by
    // exactly one tool, from the default pen to the pencil.
    QWheelEvent notch(inWindow, inWindow, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    // Sent to the window, so that it reaches the list by the usual way through whatever lies under
    // the pointer.
    QCoreApplication::sendEvent(list.window(), &notch);
    RunFor(0.5f);
    const QPointF center = CenterOf(u"Pencil"_s);
    EXPECT_NEAR(center.x(), 540, 1);

    // Pulls the row to the right, back towards the default pen. The distance need not match a
    // tool's width, as the row has to settle on a tool by itself.
    Drag(center, center + QPointF(350, 0), 1);
    RunFor(2);
    EXPECT_NEAR(CenterOf(u"DefaultPen"_s).x(), 540, 1);
}

// The parameter is the screen's size in pixels. Each test sets it before bootWith, because the
// game is started with these options.
class AvatarEditorOnScreen : public Customize, public testing::WithParamInterface<QSize> {};

TEST_P(AvatarEditorOnScreen, CoversTheScreenWholeOrLeavesTheHomeBarWhole)
{
    // No sliver of the bar under the editor peeks past its edges: where the editor is too tall for a card that
    // leaves the bar in sight, it covers the screen.
    Options.Engine.ScreenPixels = GetParam();
    bootWith(0);
    open<AvatarEditDialog>();
    const QQuickItem& card = Find(u"dialogCard"_s);
    const QRectF rect = Items::StageRect(card);
    const QRectF stage = Items::StageRect(*card.window()->contentItem());
    const QRectF bar = Items::StageRect(Find(u"HOME_CARDS"_s));
    // Either the card fills the stage exactly, or it ends at or above the top of the home bar.
    EXPECT_TRUE(rect == stage || rect.bottom() <= bar.top())
        << "the card ends at " << rect.bottom() << " of " << stage.height() << ", the bar starts at " << bar.top();
}

TEST_P(AvatarEditorOnScreen, ItsPageShowsOnlyPartsAndTakesTheRoomOfACardThatCoversTheScreen)
{
    Options.Engine.ScreenPixels = GetParam();
    bootWith(0);
    auto& editor = open<AvatarEditDialog>();
    const QRectF card = Items::StageRect(Find(u"dialogCard"_s));
    const bool coversScreen = card == Items::StageRect(*Find(u"dialogCard"_s).window()->contentItem());
    // Under the page, less room than a row of tiles is left, and no more than the card's padding where it stands
    // in the middle.
    const qreal below = card.bottom() - Items::StageRect(Find(u"CUSTOMIZE_APPLY"_s)).bottom();
    // If the space left below Apply could hold another row of tiles, the page would be too short
    // for the screen.
    EXPECT_LT(below, coversScreen ? AvatarEditDialog::TILE_HEIGHT + AvatarEditDialog::TILE_SPACING : 60);
    for (const AvatarPartCategory category : {FacialHair, Glasses}) {
        tap({u"AVATAR_%1"_s.arg(category == Glasses ? u"GLASSES"_s : u"BEARD"_s)});
        const auto parts = AvatarPartManager::Instance().GetAvatarPartTypeList(category);
        const QList<QQuickItem*> tiles = Find(u"avatarParts"_s).childItems();
        // The Repeater that makes the tiles is itself a child of the same item, so it has to be
        // left out of the count.
        const auto shown = std::ranges::count_if(
            tiles, [](const QQuickItem* tile) { return tile->isVisible() && !tile->inherits("QQuickRepeater"); });
        // A category with fewer parts than a page holds shows just its parts: 5 parts with room
        // for 8 give 5 tiles.
        EXPECT_EQ(shown, std::min<qsizetype>(parts.size(), editor.PageSize())) << "a blank tile past the last part";
    }
}

TEST_P(AvatarEditorOnScreen, ItsTabsShareOneTextSizeAndKeepTheBarsMarginAtBothEnds)
{
    Options.Engine.ScreenPixels = GetParam();
    bootWith(0);
    open<AvatarEditDialog>();
    const QStringList keys{u"AVATAR_FACE"_s,  u"AVATAR_HAIR"_s,  u"AVATAR_EYES"_s,
                           u"AVATAR_BROWS"_s, u"AVATAR_BEARD"_s, u"AVATAR_GLASSES"_s};
    // The longest name, chosen, is set bold: it keeps the size of the others.
    tap({keys.last()});
    const QRectF bar = Items::StageRect(*Find(keys.first()).parentItem());
    // Measured at the first tab and then expected at the far end of the last, so no fixed margin
    // is written into the test.
    const qreal margin = Items::StageRect(Find(keys.first())).left() - bar.left();
    EXPECT_GT(margin, 0);
    EXPECT_NEAR(bar.right() - Items::StageRect(Find(keys.last())).right(), margin, 0.5);
    for (const QString& key : keys) {
        const QList<QQuickItem*> children = Find(key).childItems();
        const auto text =
            std::ranges::find_if(children, [](const QQuickItem* each) { return each->inherits("QQuickText"); });
        ASSERT_NE(text, children.end()) << key.toStdString();
        const QQuickItem* caption = *text;
        // fontInfo tells the size that is really drawn, which may differ from the one asked for.
        EXPECT_EQ(caption->property("fontInfo").toMap().value(u"pixelSize"_s).toInt(), Theme::textBody)
            << key.toStdString();
        // A text wider than its item would be cut off or run into the next tab.
        EXPECT_LE(caption->property("contentWidth").toReal(), caption->width()) << key.toStdString();
    }
}

TEST_P(AvatarEditorOnScreen, TheColourCardCoversTheTabsWholeOrStandsClearOfThem)
{
    Options.Engine.ScreenPixels = GetParam();
    bootWith(0);
    open<AvatarEditDialog>();
    tap({u"AVATAR_HAIR"_s, u"chooseColor"_s});
    const QRectF card = Items::StageRect(Find(u"colorCard"_s));
    for (const QString& row : {u"AVATAR_FACE"_s, u"avatarParts"_s}) {
        // A single tab says little about the row, so its parent, the whole bar, is measured. The
        // parts are already found as one item.
        const QQuickItem& item = row == u"AVATAR_FACE"_s ? *Find(row).parentItem() : Find(row);
        const QRectF rows = Items::StageRect(item);
        const QRectF covered = card.intersected(rows);
        // A card from 86 to 986 over rows from 60 to 1020 would leave a strip of them at each side
        // and fail; from 60 to 1020 it passes. The half unit allows for rounding.
        EXPECT_TRUE(covered.isEmpty() || (covered.left() <= rows.left() + 0.5 && covered.right() >= rows.right() - 0.5))
            << row.toStdString() << ": the card spans " << card.left() << " to " << card.right() << ", the row "
            << rows.left() << " to " << rows.right();
    }
}

TEST_P(AvatarEditorOnScreen, AMessageOverItCoversItsTabsWhole)
{
    Options.Engine.ScreenPixels = GetParam();
    bootWith(0);
    open<AvatarEditDialog>();
    tap({u"FaceWhiteCat"_s});
    QList<QQuickItem*> cards = FindAll(u"dialogCard"_s);
    // The editor's card comes first and the message's last, and the lines below rely on both being
    // there.
    ASSERT_EQ(cards.size(), 2);
    const QRectF message = Items::StageRect(*cards.last());
    const QRectF tabs = Items::StageRect(*Find(u"AVATAR_FACE"_s).parentItem());
    // Without an overlap the two checks that follow would prove nothing about covering.
    ASSERT_TRUE(message.intersects(tabs));
    EXPECT_LE(message.left(), tabs.left() + 0.5);
    EXPECT_GE(message.right(), tabs.right() - 0.5);
    tap({u"confirmYes"_s});
    EXPECT_EQ(Items::StageRect(*FindAll(u"dialogCard"_s).first()).width(), cards.first()->width());
}

// Three captions of 100, 200 and 120 with a padding of 10 at each side need 120 + 220 + 140 = 480.
// In a room of 600 the 120 to spare are split into 40 for each tab. In 396 the captions shrink and
// the padding stays: 420 * 0.8 + 60 = 396.
TEST(TabBar, SharesTheRoomLeftAlikeOrSetsEveryCaptionOneSizeSmaller)
{
    // The cast keeps the division from being done in whole numbers.
    constexpr qreal small = static_cast<qreal>(Theme::textSmall) / Theme::textBody;
    // The captions add up to 420 and the padding of three tabs to 60. The factor is the room of
    // 200 divided by what the tabs still need at the small text size.
    constexpr qreal squeeze = 200 / (420 * small + 60);
    const struct {
        const char* name;
        qreal room;
        qreal scale;
        QList<qreal> widths;
    } cases[] = {
        {"room to spare", 600, 1, {160, 260, 180}},
        {"no room to spare", 480, 1, {120, 220, 140}},
        {"too narrow", 396, 0.8, {100, 180, 116}},
        // Past the small text size, every tab gives up the same share of its width.
        {"too narrow even at the small size",
         200,
         small,
         {(100 * small + 20) * squeeze, (200 * small + 20) * squeeze, (120 * small + 20) * squeeze}},
    };
    for (const auto& each : cases) {
        const QVariantMap shares = Controls::tabWidths({100, 200, 120}, each.room, 10);
        EXPECT_NEAR(shares.value(u"scale"_s).toDouble(), each.scale, 1e-9) << each.name;
        const QVariantList widths = shares.value(u"widths"_s).toList();
        ASSERT_EQ(widths.size(), 3) << each.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(widths[i].toDouble(), each.widths[i], 1e-6) << each.name << " tab " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, AvatarEditorOnScreen, testing::Values(QSize(540, 960), QSize(768, 1024)));

TEST_F(Customize, OnATabletTheSampleTakesTheRoomAndTheToolsNameStandsBesideIt)
{
    Options.Engine.ScreenPixels = {768, 1024};
    bootWith(0);
    open<ToolSelectDialog>();
    tap({u"Pencil"_s});
    // These rectangles are in the scene's coordinates, which serves as long as they are compared
    // only with each other.
    const auto rectOf = [](const QString& name) {
        QQuickItem& item = Find(name);
        return item.mapRectToScene(item.boundingRect());
    };
    const QRectF sample = rectOf(u"toolPreview"_s);
    const QRectF carousel = rectOf(u"toolList"_s);
    const QRectF name = rectOf(u"centeredName"_s);
    EXPECT_GE(sample.width(), 0.6 * carousel.width());
    EXPECT_EQ(Find(u"centeredName"_s).property("text").toString(), u"Pencil"_s);
    EXPECT_GT(name.left(), sample.right()) << "beside the sample";
    EXPECT_LE(name.right(), carousel.right() + 1);
    EXPECT_GT(name.top(), sample.top());
    // Each page of the shop sets its own tool there.
    tap({u"SHOP_PAPERS"_s});
    // The paper in the middle has to replace the pen's name, or the label would still belong to
    // the other page.
    EXPECT_NE(Find(u"centeredName"_s).property("text").toString(), u"Pencil"_s);
}

} // namespace

TEST_F(Customize, TheShopWritesItsSampleInThePenThatStandsInTheMiddle)
{
    bootWith(0);
    ToolSelectDialog& shop = open<ToolSelectDialog>();
    // Asks for the display afresh at each use, since the shop may have none or another one by
    // then. A null result is caught by the assertions before it is used.
    const auto sample = [&] {
        const auto* preview = shop.property("Preview").value<LetterDisplay*>();
        return preview ? preview->Ink() : nullptr;
    };
    tap({u"Pencil"_s});
    RunFor(2);
    ASSERT_TRUE(sample());
    EXPECT_GT(sample()->GetNumDrawnPaths(), 0) << "it is being written";
    // The start colour serves as the mark by which the tests tell one pen from another.
    EXPECT_EQ(sample()->GetPen().LineRendererStartColor, PenTexture::Load(u"Pencil"_s).LineRendererStartColor);
    // And again and again, in the next pen once that is in the middle, though it is not owned.
    tap({u"BlueCrayon"_s});
    RunFor(8);
    ASSERT_TRUE(sample());
    EXPECT_EQ(sample()->GetPen().LineRendererStartColor, PenTexture::Load(u"BlueCrayon"_s).LineRendererStartColor);
    EXPECT_GT(sample()->GetNumDrawnPaths(), 0);

    // The papers are tried with the pen chosen, never with one only browsed; back on the pens, that one stands in
    // the middle again.
    const Rgba chosen = PenTexture::Load(ToolManager::DEFAULT_PEN_TYPE_NAME).LineRendererStartColor;
    for (const QString& tab : {u"SHOP_PAPERS"_s, u"SHOP_PENS"_s}) {
        tap({tab});
        RunFor(2);
        ASSERT_TRUE(sample());
        EXPECT_EQ(sample()->GetPen().LineRendererStartColor, chosen) << tab.toStdString();
        EXPECT_GT(sample()->GetNumDrawnPaths(), 0);
    }
    // The crayon stood in the middle when the pens were left, but on return the row has to be back
    // at the chosen pen.
    EXPECT_NEAR(CenterOf(ToolManager::DEFAULT_PEN_TYPE_NAME).x(), 540, 1);
}
