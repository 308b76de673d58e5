#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Camera.h"
#include "engine/view/Items.h"
#include "engine/view/Stage.h"
#include "play/battle/BattleRoomManager.h"
#include "play/quiz/WritingAids.h"
#include "tests/harness/BattleMoves.h"
#include "tests/harness/HomeMoves.h"
#include "tests/screens/ScreenTour.h"

#include <QFontMetricsF>
#include <QLineF>

#include <ranges>

class BattleTour : public ScreenTour {
protected:
    BattleTour()
    {
        Prepare = [] {
            SettingManager& settings = SettingManager::Instance();
            settings.SetActivePlayerName(u"Haru"_s);
            settings.SetBattleRecord(
                BattleCourse(),
                {.WinCount = 24, .LossCount = 11, .ContinuousWinCount = 3, .Rate = 1612, .MaxRate = 1640}, false);
        };
        Boot();
    }
};

TEST_F(BattleTour, AgainstTheComputer)
{
    StartRandomBattle();
    Shoot(u"battle-waiting"_s, 2);
    ASSERT_TRUE(RunUntil([] { return IsVisible(u"versusCard"_s); }));
    // Both players' cards settle whole on the screen.
    EXPECT_TRUE(RunUntil([] {
        const QList<QQuickItem*> cards = FindAll(u"versusCard"_s);
        const QList<QQuickItem*> banners = FindAll(u"versusCard/versusBanner"_s);
        return cards.size() == 1 && banners.size() == 2 && std::ranges::all_of(banners, [&](QQuickItem* banner) {
                   return QRectF(QPointF(), cards[0]->size())
                       .contains(banner->mapRectToItem(cards[0], banner->boundingRect()));
               });
    }));
    Shoot(u"battle-versus"_s);
    Find(u"interQuestionMessage"_s);
    Shoot(u"battle-message"_s);

    ASSERT_TRUE(RunUntil([] { return BattleRoomManager::Instance().Race().GetTotalScore(OPPONENTS_SIDE) > 0; }, 60));
    WriteNextKaku(FindOpenFrame());
    // The button, and the tray once open, lie whole on the screen and clear of both name plates.
    const auto trayIsClear = [] {
        const QRectF tray = Items::StageRect(Find(u"emoteTray"_s));
        const QList<QQuickItem*> plates = FindAll(u"namePlate"_s);
        return plates.size() == 2 && Items::StageRect(*Stage::Instance().Root()).contains(tray) &&
               std::ranges::none_of(plates,
                                    [&](QQuickItem* plate) { return Items::StageRect(*plate).intersects(tray); });
    };
    EXPECT_TRUE(trayIsClear());
    for (QQuickItem* plate : FindAll(u"namePlate"_s))
        EXPECT_TRUE(Items::StageRect(*Stage::Instance().Root()).contains(Items::StageRect(*plate)))
            << "a name plate runs off the screen";
    Tap(u"deployEmotes"_s);
    RunFor(0.5f);
    EXPECT_TRUE(trayIsClear());
    // The three buttons lie apart, whole on the screen and clear of its edges.
    const QRectF screen = Items::StageRect(*Stage::Instance().Root()).adjusted(8, 8, -8, -8);
    QList<QRectF> buttons;
    for (const QString& name : {u"emote0"_s, u"emote1"_s, u"emote2"_s})
        buttons << Items::StageRect(Find(name));
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(screen.contains(buttons[i])) << "an emote button at the screen's edge";
        for (int j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(buttons[i].intersects(buttons[j])) << "two emote buttons overlap";
    }
    // The logo's letters, as they are drawn once it has come in, keep the theme's margin from the screen's edges and
    // half a gap of air from the name plates and the frames' papers.
    RunFor(0.5f);
    const QRectF stage = Items::StageRect(*Stage::Instance().Root());
    const qreal unit = stage.width() / Camera::PANEL_WIDTH;
    const qreal margin = Theme::margin * unit - 1;
    const QRectF inside = stage.adjusted(margin, margin, -margin, -margin);
    // Its ink: its line stands in the middle of its box, the letters on the line's baseline.
    const QQuickItem& logo = Find(u"vsLogo"_s);
    const QRectF logoBox = Items::StageRect(logo);
    const qreal toStage = logoBox.height() / logo.height();
    const QFontMetricsF metrics(logo.property("font").value<QFont>());
    const QRectF ink = metrics.tightBoundingRect(logo.property("text").toString());
    const qreal baseline = (logo.height() - logo.property("contentHeight").toReal()) / 2 + metrics.ascent();
    const QRectF vs(logoBox.left() + ink.left() * toStage, logoBox.top() + (baseline + ink.top()) * toStage,
                    ink.width() * toStage, ink.height() * toStage);
    EXPECT_TRUE(inside.contains(vs)) << "the VS within the margin of the screen's edge";
    const qreal air = Theme::gap / 2.0 * unit - 1;
    for (QQuickItem* plate : FindAll(u"namePlate"_s)) {
        EXPECT_TRUE(inside.contains(Items::StageRect(*plate))) << "a name plate within the margin of the screen's edge";
        EXPECT_FALSE(vs.adjusted(-air, -air, air, air).intersects(Items::StageRect(*plate)))
            << "the VS against a name plate";
    }
    for (QQuickItem* square : FindAll(u"writingSquare"_s)) {
        const QRectF rect = Items::StageRect(*square);
        const QRectF paper =
            rect.adjusted(-rect.width() / 48, -rect.height() / 48, rect.width() / 48, rect.height() / 48);
        EXPECT_FALSE(vs.adjusted(-air, -air, air, air).intersects(paper)) << "the VS against a frame's paper";
    }
    Tap(u"emote0"_s);
    // Mine sets out clear of the tray and the eraser, and stays so on its way, as large as the tray's icons once out.
    const qreal icon = (Theme::touchSize - 24) * stage.width() / Camera::PANEL_WIDTH - 1;
    for (int step = 0; step < 3; ++step) {
        RunFor(0.1f);
        for (QQuickItem* emote : FindAll(u"myEmote"_s)) {
            const QRectF rect = Items::StageRect(*emote);
            EXPECT_FALSE(rect.intersects(Items::StageRect(Find(u"emoteTray"_s)))) << "my emote over the tray";
            if (IsVisible(u"erase"_s)) {
                EXPECT_FALSE(rect.intersects(Items::StageRect(Find(u"erase"_s)))) << "my emote over the eraser";
            }
            if (step == 2) {
                EXPECT_GE(rect.width(), icon) << "my emote smaller than the tray's icons";
            }
        }
    }
    // The eraser stands by my frame's top, at a corner, and off its tab, on every screen: beside the paper where the
    // screen leaves a touch target's room there, else on the frame's top right corner, off the name plates too.
    const QRectF paper = std::ranges::max(FindAll(u"writingSquare"_s) | std::views::transform([](QQuickItem* square) {
                                              const QRectF rect = Items::StageRect(*square);
                                              return rect.adjusted(-rect.width() / 48, -rect.height() / 48,
                                                                   rect.width() / 48, rect.height() / 48);
                                          }),
                                          {}, &QRectF::width);
    EXPECT_TRUE(RunUntil([] { return IsVisible(u"erase"_s); }));
    const QRectF eraser = Items::StageRect(Find(u"erase"_s));
    const QRectF tab(paper.topLeft(), paper.size() * 0.14);
    EXPECT_FALSE(eraser.intersects(tab)) << "the eraser over my frame's tab";
    const qreal room = (Theme::touchSize + WritingAids::SCREEN_EDGE) * stage.width() / Camera::PANEL_WIDTH;
    if (std::max(paper.left() - stage.left(), stage.right() - paper.right()) >= room) {
        EXPECT_FALSE(eraser.intersects(paper)) << "the eraser over my frame";
    }
    const auto nearest =
        std::min(QLineF(eraser.center(), paper.topLeft()).length(), QLineF(eraser.center(), paper.topRight()).length());
    EXPECT_LE(nearest, eraser.width()) << "the eraser away from my frame's top corners";
    for (QQuickItem* plate : FindAll(u"namePlate"_s))
        EXPECT_FALSE(eraser.intersects(Items::StageRect(*plate))) << "the eraser over a name plate";
    EXPECT_TRUE(Items::StageRect(*Stage::Instance().Root()).contains(eraser)) << "the eraser off the screen";
    Shoot(u"battle-question"_s, 0);

    WriteUntil(IsBattleResultOpen, 0.7f);
    Shoot(u"battle-result"_s, 3.3f);
    // Behind the result the bar shows the same totals as the card, not the last question's.
    const StrokeRace& race = BattleRoomManager::Instance().Race();
    EXPECT_EQ(Find(u"scoreBar"_s).property("myScore").toInt(), race.GetTotalScore(MY_SIDE));
    EXPECT_EQ(Find(u"scoreBar"_s).property("opponentsScore").toInt(), race.GetTotalScore(OPPONENTS_SIDE));
}

TEST_F(BattleTour, WithAFriend)
{
    OpenGrade(BattleCourse().Grade);
    Tap(u"FRIEND_BATTLE"_s);
    Shoot(u"battle-keyword"_s);
    Fill(u"keywordField"_s, u"さくら"_s);
    Tap(u"FRIEND_BATTLE_START"_s);
    Shoot(u"battle-friend-waiting"_s, 2);
    Tap(u"cancelFriendBattle"_s);
    ASSERT_TRUE(RunUntil(IsBackHome));
    OpenGrade(BattleCourse().Grade);
    Tap(u"FRIEND_BATTLE"_s);
    Shoot(u"battle-keyword-history"_s, 3);
}
