#include "core/MenuStringManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/RichText.h"
#include "engine/look/Theme.h"
#include "engine/view/CoordConverter.h"
#include "tests/harness/GameTest.h"
#include "ui/dialogs/ConfirmDialogManager.h"
#include "ui/dialogs/HintDialog.h"
#include "ui/dialogs/MessageBoxDialog.h"
#include "ui/panels/PanelManager.h"
#include "ui/tutorial/TutorialDisplay.h"
#include "ui/widgets/Controls.h"

#include <QFontMetricsF>

using testing::ElementsAre;

namespace {

class PanelsAndDialogs : public GameTest {
protected:
    void SetUp() override
    {
        Boot();
        panels().SettingPanel->Appear();
        RunFor(1);
    }

    static PanelManager& panels() { return PanelManager::Instance(); }
    static ConfirmDialogManager& confirm() { return ConfirmDialogManager::Instance(); }

    Dialog& open(const QString& name)
    {
        auto* dialog = new HintDialog(panels().SettingPanel);
        dialog->SetMessageText(name);
        dialog->OnDialogClosedHandler = [this, name] { closed.append(name); };
        dialog->Open();
        RunFor(0.5f);
        return *dialog;
    }

    QStringList closed;
};

TEST_F(PanelsAndDialogs, BackClosesOneDialogAtATimeAndThenThePanel)
{
    open(u"lower"_s);
    open(u"upper"_s);
    PressBack();
    PressBack(); // ignored: the upper one is still closing
    RunFor(1);
    EXPECT_THAT(closed, ElementsAre(u"upper"_s));

    Tap(u"close"_s);
    Tap(u"back"_s);
    RunFor(1);
    EXPECT_THAT(closed, ElementsAre(u"upper"_s, u"lower"_s));
    EXPECT_EQ(panels().GetActivePanel(), panels().MainPanel);
}

TEST_F(PanelsAndDialogs, TheWalkHomeSkipsClosedHandlersAndRunsItsOwnOnce)
{
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
        open(name);
    int arrivals = 0;
    panels().OnWentBackToMainPanelHandler = [&] { arrivals += panels().GetActivePanel() == panels().MainPanel; };
    for (int walk = 0; walk < 2; ++walk) {
        panels().GoToMainPanel();
        RunFor(2);
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(closed.isEmpty());
}

TEST_F(PanelsAndDialogs, ALowerDialogThatClosesFirstLeavesTheUpperOnTheStack)
{
    Dialog& lower = open(u"lower"_s);
    Dialog& upper = open(u"upper"_s);
    lower.Close();
    lower.Close();
    RunFor(1);
    EXPECT_EQ(panels().SettingPanel->TopDialog(), &upper);
    EXPECT_THAT(closed, ElementsAre(u"lower"_s));
}

TEST_F(PanelsAndDialogs, AQuestionChainsToANoticeOnlyOnYes)
{
    for (const QString& answer : {u"confirmNo"_s, u"confirmYes"_s}) {
        confirm().Ask(u"Sure?"_s, [] { confirm().OpenConfirmDialogWithMessage(u"Done"_s); });
        Tap(answer);
        RunFor(1);
        EXPECT_EQ(Sees(u"Done"_s), answer == u"confirmYes");
    }
}

TEST_F(PanelsAndDialogs, AQuestionStaysInReachWhenAPanelComesOverIt)
{
    bool wasAnswered = false;
    confirm().Ask(u"Sure?"_s, [&] { wasAnswered = true; });
    panels().CourseSelectPanel->Appear();
    RunFor(1);
    Tap(u"confirmYes"_s);
    RunFor(1);
    EXPECT_TRUE(wasAnswered);
}

TEST_F(PanelsAndDialogs, AQuestionAskedAgainComesOverADialogThatOpenedAfterIt)
{
    bool wasAnswered = false;
    confirm().Ask(u"Sure?"_s, [] {});
    open(u"later"_s);
    // A dialog with a title bar takes the place of the one below it.
    RunFor(0.5f);
    ASSERT_FALSE(IsVisible(u"confirmYes"_s));
    confirm().Ask(u"Really?"_s, [&] { wasAnswered = true; });
    RunFor(0.5f);
    Tap(u"confirmYes"_s);
    RunFor(1);
    EXPECT_TRUE(wasAnswered);
}

TEST_F(PanelsAndDialogs, TheSliderUnlocksYesWithOneChimeAndLocksItAgain)
{
    confirm().Ask(u"Erase?"_s, {}, ConfirmDialog::Type::Yes_No_Slider);
    RunFor(1);
    const QPointF start = CenterOf(u"unlockSliderKnob"_s);
    const qreal travel = Find(u"unlockSlider"_s).property("travel").toReal();
    for (const auto& [value, isUnlocked] : {std::pair{0.95, false}, {0.97, true}, {0.5, false}, {1.2, true}}) {
        Drag(CenterOf(u"unlockSliderKnob"_s), start + QPointF(value * travel, 0));
        EXPECT_EQ(Find(u"confirmYes"_s).isEnabled(), isUnlocked) << value;
    }
    EXPECT_EQ(PlayedSounds.count(u"Sounds/CorrectShort.wav"_s), 2);
}

TEST_F(PanelsAndDialogs, TheTermsLockYesFromTheStartAndForOneOpeningOnly)
{
    confirm().ConfirmDialog.SetTermsOfServiceAndPrivacyPolicy();
    confirm().Ask(u"Share?"_s, {});
    EXPECT_TRUE(Sees(UiText(u"UI_TERMS_TITLE"_s)));
    EXPECT_FALSE(Find(u"confirmYes"_s).isEnabled());
    Tap(u"agreement"_s);
    EXPECT_TRUE(SettingManager::Instance().GetPolicyAndTermsAgreedFlag());
    Tap(u"confirmYes"_s);
    RunFor(1);

    confirm().Ask(u"Again?"_s, {});
    EXPECT_FALSE(IsVisible(u"agreement"_s));
    EXPECT_FALSE(Sees(UiText(u"UI_TERMS_TITLE"_s)));
}

TEST_F(PanelsAndDialogs, AnOldTimerDoesNotCloseAReopenedMessageBox)
{
    auto* box = new MessageBoxDialog(panels().SettingPanel);
    box->OpenWithDuration(u"OK"_s, 2);
    RunFor(1);
    box->CloseSelf();
    RunFor(0.5f);
    box->OpenWithDuration(u"OK"_s, 2);
    RunFor(1.9f);
    EXPECT_TRUE(box->IsOpened);
    RunFor(0.2f);
    EXPECT_FALSE(box->IsOpen);
}

TEST_F(PanelsAndDialogs, ATutorialFramesItsTargetAndChainsByTapOrBackKey)
{
    Panel& panel = *panels().SettingPanel;
    panel.showTutorial({u"back"_s}, u"first"_s, [&] { panel.showTutorial({}, u"second"_s, {}); });
    RunFor(0.5f);
    const QRectF hole =
        Find(u"tutorial"_s).parentItem()->property("logic").value<QObject*>()->property("Hole").toRectF();
    // It frames the button, its ring all on the screen though the button nears the edge.
    const QRectF back = panel.RectOf(u"back"_s).value();
    EXPECT_TRUE(hole.contains(back.center()));
    EXPECT_EQ(hole.bottomRight(), back.bottomRight());
    EXPECT_TRUE(QRectF(0, 0, CoordConverter::PanelWidth(), CoordConverter::PanelHeight())
                    .contains(hole.adjusted(-TutorialDisplay::RING, -TutorialDisplay::RING, TutorialDisplay::RING,
                                            TutorialDisplay::RING)));

    TapAt(hole.center());
    RunFor(1);
    EXPECT_EQ(TextOf(u"tutorialMessage"_s), u"second"_s);
    PressBack();
    RunFor(1);
    EXPECT_FALSE(IsVisible(u"tutorial"_s));
    EXPECT_EQ(panels().GetActivePanel(), &panel);
}

// The shade dims all but the hole: a balloon had rather cover the texts beside it than break its message into short
// lines to fit between them, or stand far from what it points at; but its tail crosses no text.
TEST_F(PanelsAndDialogs, ATutorialBalloonCoversWhatIsShadedRatherThanBreakItsLinesOrStandFar)
{
    const QString message = u"When you're ready, take the writing test to clear the stage!"_s;
    QFont font(Theme::uiFont);
    font.setPixelSize(Theme::textBody);
    const auto linesOf = [&](const TutorialDisplay::Placement& placement) {
        return RichText::Balance(message, font, placement.Body.width() - 2 * TutorialDisplay::MESSAGE_SIDE)
            .value(u"widths"_s)
            .toList()
            .size();
    };
    const QRectF screen(0, 0, 1080, 1920);
    const QRectF hole(600, 1000, 400, 120);
    TutorialDisplay::Room open{screen, hole, {}, {}, {}};
    const TutorialDisplay::Placement wide = TutorialDisplay::Place(open, message);
    // A row of tiles, each with its name, everywhere but a narrow band over the hole.
    TutorialDisplay::Room narrow = open;
    for (qreal top = 48; top < 1900; top += 160) {
        for (qreal left = 48; left < 1000; left += 180) {
            const QRectF tile(left, top, 160, 140);
            if (tile.intersects(hole.adjusted(-300, -60, 80, 60)) || tile.intersects(hole.adjusted(-60, -300, 60, 300)))
                continue;
            narrow.Around << TutorialDisplay::Covered{tile, TutorialDisplay::Kind::Tile}
                          << TutorialDisplay::Covered{tile.adjusted(20, 90, -20, -20), TutorialDisplay::Kind::Text};
            narrow.Letters << tile.adjusted(20, 90, -20, -20);
        }
    }
    const TutorialDisplay::Placement crowded = TutorialDisplay::Place(narrow, message);
    EXPECT_EQ(linesOf(wide), 2);
    EXPECT_EQ(linesOf(crowded), linesOf(wide));
    for (const TutorialDisplay::Placement& placement : {wide, crowded}) {
        // Off the ring, within the margin, and standing next to the hole, above or below it.
        const QRectF ring =
            hole.adjusted(-TutorialDisplay::RING, -TutorialDisplay::RING, TutorialDisplay::RING, TutorialDisplay::RING);
        EXPECT_FALSE(placement.Body.intersects(ring));
        EXPECT_TRUE(
            screen.adjusted(Theme::margin, Theme::margin, -Theme::margin, -Theme::margin).contains(placement.Body));
        EXPECT_LT(
            std::min(std::abs(ring.top() - placement.Body.bottom()), std::abs(placement.Body.top() - ring.bottom())),
            2 * Theme::gap + TutorialDisplay::PLACE_STEP);
        EXPECT_GE(placement.TailX, hole.left());
        EXPECT_LE(placement.TailX, hole.right());
    }

    // Texts all across the screen just above and below the hole: the balloon covers one band whole rather than let
    // its tail cross it, and stands as near as that lets it.
    TutorialDisplay::Room banded = open;
    for (const qreal top : {hole.top() - 160, hole.bottom() + 100}) {
        const QRectF band(48, top, 984, 60);
        banded.Around << TutorialDisplay::Covered{band, TutorialDisplay::Kind::Text};
        banded.Letters << band;
    }
    const TutorialDisplay::Placement covering = TutorialDisplay::Place(banded, message);
    EXPECT_EQ(linesOf(covering), linesOf(wide));
    const QRectF tail = covering.Body.bottom() < hole.top()
                            ? QRectF(covering.TailX - 1, covering.Body.bottom(), 2, hole.top() - covering.Body.bottom())
                            : QRectF(covering.TailX - 1, hole.bottom(), 2, covering.Body.top() - hole.bottom());
    for (const QRectF& band : std::as_const(banded.Letters))
        EXPECT_TRUE(covering.Body.contains(band) || !tail.intersects(band)) << band.top();
}

// A row of buttons, or of texts, above the hole, or above and below it, taller than the balloon or not and at every
// distance from it, their captions in the tail's way: the balloon covers each button whole or keeps the theme's margin
// from it, and each text whole or clear of it, and leaves no sliver of one in sight beside its edge; its tail crosses
// no caption.
TEST_F(PanelsAndDialogs, ATutorialBalloonCoversAButtonOrATextWholeOrKeepsClearOfIt)
{
    using Kind = TutorialDisplay::Kind;
    const QString message = u"Choose a stage. Each has five kanji."_s;
    const QRectF screen(0, 0, 1080, 1920);
    const QRectF hole(440, 1000, 200, 120);
    const QRectF inside = screen.adjusted(Theme::margin, Theme::margin, -Theme::margin, -Theme::margin);
    const QRectF ring =
        hole.adjusted(-TutorialDisplay::RING, -TutorialDisplay::RING, TutorialDisplay::RING, TutorialDisplay::RING);
    for (const Kind kind : {Kind::Control, Kind::Title, Kind::Text}) {
        for (const int count : {1, 3}) {
            for (const qreal height : {120, 150, 200}) {
                for (const qreal gap : {0, 40, 90, 160}) {
                    // The same row on both sides, or on one only.
                    for (const bool isOnBoth : {true, false}) {
                        TutorialDisplay::Room room{screen, hole, {}, {}, {}};
                        // On a card, inside the screen's margins.
                        const qreal width = (888 - 30 * (count - 1)) / count;
                        QList<QRectF> things;
                        for (const qreal top : {ring.top() - 44 - gap - height, ring.bottom() + 44 + gap}) {
                            for (int each = 0; each < count && (isOnBoth || things.size() < count); ++each)
                                things << QRectF(96 + each * (width + 30), top, width, height);
                        }
                        for (const QRectF& thing : std::as_const(things)) {
                            room.Around << TutorialDisplay::Covered{thing, kind};
                            room.Letters << (kind == Kind::Control ? thing.adjusted(24, height / 3, -24, -height / 3)
                                                                   : thing);
                        }
                        const TutorialDisplay::Placement placement = TutorialDisplay::Place(room, message);
                        const QRectF& body = placement.Body;
                        const std::string where = std::to_string(int(kind)) + ": " + std::to_string(count) + " of " +
                                                  std::to_string(int(height)) + " at " + std::to_string(int(gap)) +
                                                  (isOnBoth ? " on both sides" : " above");
                        EXPECT_TRUE(inside.contains(body)) << where;
                        EXPECT_FALSE(body.intersects(ring)) << where;
                        // A row on both sides, nearer than a balloon's height and taller than it may grow over,
                        // leaves no place that covers or clears it: the balloon cuts one rather than let its tail
                        // strike a caption through.
                        const bool isHemmedIn = isOnBoth && height > 120 && gap < 160;
                        const qreal keep = kind == Kind::Control ? Theme::margin : 0;
                        for (const QRectF& thing : std::as_const(things))
                            EXPECT_TRUE(isHemmedIn || body.contains(thing) ||
                                        !body.intersects(thing.adjusted(-keep, -keep, keep, keep)))
                                << where;
                        // A grown balloon keeps its message's measure, and grows only a little: no box half empty
                        // around a line of message.
                        EXPECT_GE(body.width() - placement.Grown.left() - placement.Grown.right(), 400) << where;
                        const qreal message = body.height() - placement.Grown.top() - placement.Grown.bottom() -
                                              2 * Theme::gap - TutorialDisplay::MESSAGE_FOOT;
                        EXPECT_LE(placement.Grown.top() + placement.Grown.bottom(), message / 2) << where;
                        EXPECT_LE(placement.Grown.left() + placement.Grown.right(), message / 2) << where;
                        const QRectF tail =
                            body.bottom() < hole.top()
                                ? QRectF(placement.TailX - 1, body.bottom(), 2, hole.top() - body.bottom())
                                : QRectF(placement.TailX - 1, hole.bottom(), 2, body.top() - hole.bottom());
                        for (const QRectF& caption : std::as_const(room.Letters))
                            EXPECT_TRUE(body.contains(caption) || !tail.intersects(caption)) << where;
                    }
                }
            }
        }
    }
}

// A balloon with a bold title is as tall as its label sets it, the title measured bold: among texts on both sides of
// a band as wide as the title is in regular letters, it is not chosen for a width at which the bold title breaks
// over a line more than it was measured for.
TEST_F(PanelsAndDialogs, ATutorialBalloonMeasuresItsTitleBold)
{
    const QString message = u"<b>Welcome to Tessaro!</b><br>Here you learn kanji by writing them."_s;
    QFont font(Theme::uiFont);
    font.setPixelSize(Theme::textBody);
    QFont bold = font;
    bold.setBold(true);
    const qreal regular = QFontMetricsF(font).horizontalAdvance(u"Welcome to Tessaro!"_s);
    ASSERT_GT(QFontMetricsF(bold).horizontalAdvance(u"Welcome to Tessaro!"_s), regular + 2);
    const QRectF screen(0, 0, 1080, 1440);
    TutorialDisplay::Room room{screen, {}, {}, {}, {}};
    const qreal band = std::ceil(regular) + 2 + 2 * TutorialDisplay::MESSAGE_SIDE;
    for (qreal top = 48; top < 1400; top += 100) {
        for (const QRectF text : {QRectF(48, top, (1080 - band) / 2 - 56, 60),
                                  QRectF((1080 + band) / 2 + 8, top, (1080 - band) / 2 - 56, 60)}) {
            room.Around << TutorialDisplay::Covered{text, TutorialDisplay::Kind::Text};
            room.Letters << text;
        }
    }
    const TutorialDisplay::Placement placement = TutorialDisplay::Place(room, message);
    const qreal measure =
        placement.Body.width() - placement.Grown.left() - placement.Grown.right() - 2 * TutorialDisplay::MESSAGE_SIDE;
    const qsizetype lines = RichText::BalanceMarkup(message, font, measure).value(u"widths"_s).toList().size();
    const qreal own = placement.Body.height() - placement.Grown.top() - placement.Grown.bottom();
    EXPECT_EQ(own, lines * QFontMetricsF(font).height() + 2 * Theme::gap + TutorialDisplay::MESSAGE_FOOT);
}

TEST_F(PanelsAndDialogs, ALanguageChangeRetranslatesWhatIsOpen)
{
    confirm().Ask(u"?"_s, {});
    EXPECT_EQ(TextOf(u"confirmYes"_s), u"Yes"_s);
    SettingManager::Instance().SetValue(u"LANGUAGE"_s, u"JAPANESE"_s);
    EXPECT_EQ(TextOf(u"confirmYes"_s), u"はい"_s);
}

TEST_F(PanelsAndDialogs, TextKeysCarryNumbersNamesAndPlaceholders)
{
    SettingManager::Instance().SetActivePlayerName(u"Haru"_s);
    const std::pair<QString, QString> cases[] = {
        {u"UI_HINT_12"_s, u"Hint 12"_s},       {u"UI_HINT_"_s, u"Hint "_s},
        {u"UI_HINT<NAME>x"_s, u"Hint:Haru"_s}, {u"<NAME>"_s, u""_s},
        {u"my title_3"_s, u"my title_3"_s},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(UiText(key), text);
    EXPECT_EQ(FormatText(u"{1}{0}{2}"_s, {u"a"_s, u"{0}"_s}), u"{0}a{2}"_s);
}

TEST_F(PanelsAndDialogs, CaptionPartsAreJoinedByTheMiddleDotOfTheLanguage)
{
    MenuStringManager& strings = MenuStringManager::Instance();
    const Language shown = strings.GetMenuLanguage();
    strings.SetMenuLanguage(Language::En);
    EXPECT_EQ(JoinCaption({u"Grade 9"_s, QString(), u"160 kanji"_s}), u"Grade 9 · 160 kanji"_s);
    strings.SetMenuLanguage(Language::Jp);
    EXPECT_EQ(JoinCaption({u"9級"_s, u"全160字"_s}), u"9級・全160字"_s);
    EXPECT_EQ(JoinCaption({QString(), u"全160字"_s}), u"全160字"_s);
    strings.SetMenuLanguage(shown);
}

} // namespace

TEST(DialogCardPlace, ACardStandsInItsRoomOrReachesTheScreensEdgesWhereItCannot)
{
    constexpr qreal WIDTH = 1080;
    constexpr qreal HEIGHT = 1920;
    constexpr qreal TITLE = 132;
    constexpr qreal PADDING = 48;
    const struct {
        const char* what;
        qreal rows;
        qreal wanted;
        bool overMenuBar;
        qreal headerFoot;
        bool covers;
        bool edgeToEdge;
        bool sheet = false;
    } cases[] = {
        {"a short card", 400, 0, false, 0, false, false},
        {"a short card over the home screen", 400, 0, true, 0, false, false},
        {"a short card under the home's header", 400, 0, true, 600, false, false},
        {"rows past the home's bar too tall for a sheet", 1100, 0, true, 600, false, true},
        {"rows past the home's bar", 900, 0, true, 600, false, false, true},
        {"rows past the home's bar up to a card's highest top", 1068, 0, true, 600, false, false, true},
        {"rows past the home's bar under no header", 1500, 0, true, 0, false, false, true},
        // A list that takes all the room a sheet gives its rows outgrows the sheet, so that none is cut on one.
        {"a list as tall as a sheet's room for it", HEIGHT - TITLE - 2 * PADDING, 0, true, 600, false, true},
        {"rows that would fit but for the bar", 1400, 0, false, 0, false, false},
        {"rows past the room under a screen's header", 1400, 0, false, 300, false, true},
        {"an editor too tall for a card", 600, 1700, false, 0, true, true},
        {"an editor too tall for the room above the bar", 600, 1450, true, 0, true, true},
        {"the same editor elsewhere", 600, 1450, false, 0, false, false},
    };
    for (const auto& each : cases) {
        const QVariantMap place = Controls::placeCard({{u"screenWidth"_s, WIDTH},
                                                       {u"screenHeight"_s, HEIGHT},
                                                       {u"titleHeight"_s, TITLE},
                                                       {u"padding"_s, PADDING},
                                                       {u"rowsWidth"_s, Theme::dialogWidth},
                                                       {u"rowsHeight"_s, each.rows},
                                                       {u"wantedHeight"_s, each.wanted},
                                                       {u"overMenuBar"_s, each.overMenuBar},
                                                       {u"headerFoot"_s, each.headerFoot}});
        const qreal height = place[u"height"_s].toReal();
        const qreal top = (HEIGHT - height) / 2 + place[u"centerOffset"_s].toReal();
        const qreal rowsLeft = place[u"rowsLeft"_s].toReal();
        const qreal rowsWidth = place[u"rowsWidth"_s].toReal();
        const qreal room = place[u"contentRoom"_s].toReal();
        EXPECT_EQ(place[u"coversScreen"_s].toBool(), each.covers) << each.what;
        EXPECT_EQ(place[u"edgeToEdge"_s].toBool(), each.edgeToEdge) << each.what;
        EXPECT_EQ(place[u"sheet"_s].toBool(), each.sheet) << each.what;
        if (each.sheet) {
            // Across the screen from its foot, as tall as the rows with the title, the padding above them and the
            // foot's margin under them, no higher than a card's top; the rows at their own width in the middle, their
            // room a page's. Its lower corners lie past the foot.
            const qreal highest = Controls::cardTop(each.headerFoot);
            EXPECT_DOUBLE_EQ(place[u"width"_s].toReal(), WIDTH) << each.what;
            EXPECT_DOUBLE_EQ(top, HEIGHT - TITLE - PADDING - each.rows - Theme::margin) << each.what;
            EXPECT_GE(top, highest) << each.what;
            EXPECT_DOUBLE_EQ(top + height, HEIGHT + place[u"radius"_s].toReal()) << each.what;
            EXPECT_GT(place[u"radius"_s].toReal(), 0) << each.what;
            EXPECT_DOUBLE_EQ(room, HEIGHT - TITLE - 2 * PADDING) << each.what;
            EXPECT_DOUBLE_EQ(rowsWidth, Theme::dialogWidth - 2 * PADDING) << each.what;
            EXPECT_DOUBLE_EQ(rowsLeft + rowsWidth / 2, WIDTH / 2) << each.what;
            continue;
        }
        if (each.edgeToEdge) {
            // The whole screen, the rows' room down to its foot; spread across it only where it covers the screen.
            EXPECT_EQ(QSizeF(place[u"width"_s].toReal(), height), QSizeF(WIDTH, HEIGHT)) << each.what;
            EXPECT_DOUBLE_EQ(top, 0) << each.what;
            EXPECT_DOUBLE_EQ(room, HEIGHT - TITLE - 2 * PADDING) << each.what;
            EXPECT_DOUBLE_EQ(rowsWidth, (each.covers ? WIDTH : Theme::dialogWidth) - 2 * PADDING) << each.what;
            EXPECT_DOUBLE_EQ(rowsLeft + rowsWidth / 2, WIDTH / 2) << each.what;
            continue;
        }
        // Its rows and their padding, in the middle of the room between the header's things and the bar of ways.
        const qreal highest = Controls::cardTop(each.headerFoot);
        const qreal lowest = HEIGHT - Controls::cardRoom(HEIGHT, each.overMenuBar);
        EXPECT_DOUBLE_EQ(height, TITLE + each.rows + 2 * PADDING) << each.what;
        EXPECT_GE(top, highest - 1e-9) << each.what;
        EXPECT_LE(top + height, lowest + 1e-9) << each.what;
        if (each.headerFoot <= 0) {
            EXPECT_DOUBLE_EQ(top - Theme::margin, lowest - top - height) << each.what;
        }
        EXPECT_DOUBLE_EQ(room, lowest - Theme::margin - TITLE - 2 * PADDING) << each.what;
        EXPECT_EQ(QPointF(rowsLeft, rowsWidth), QPointF(PADDING, Theme::dialogWidth - 2 * PADDING)) << each.what;
    }
}
