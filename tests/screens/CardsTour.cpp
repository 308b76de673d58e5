/*
 * Walks through a kanji's card and its comments, taking pictures along the way and checking sizes
 * and gaps that a picture alone would not fail on. The shared and posted comment tests start a
 * CommentServer and put its endpoint in Options before Boot. Both then wait for comment sharing to
 * be enabled before they open the card. Sample texts follow StartLanguage, so the same steps serve
 * Japanese and other languages.
 */
#include "core/avatar/AvatarPartManager.h"
#include "core/cloud/CloudAuthManager.h"
#include "core/cloud/RemoteConfigManager.h"
#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Items.h"
#include "tests/harness/CardMoves.h"
#include "tests/harness/servers/CommentServer.h"
#include "tests/screens/ScreenTour.h"
#include "ui/cards/KanjiDetailDisplay.h"

TEST_F(ScreenTour, KanjiCard)
{
    Boot();
    KanjiDetailDisplay::Instance().Show(u"海"_s);
    Shoot(u"card-popup"_s, 2);
    KanjiDetailDisplay::Instance().Hide();

    OpenKanjiCard(u"語"_s);
    Shoot(u"card-readings"_s);
    // The card leaves its readings room for the body's text size at least, on a tablet's short screen too.
    for (const QString& reading : {u"CARD_ON_YOMI_text"_s, u"CARD_KUN_YOMI_text"_s})
        EXPECT_GE(Find(reading).property("size").toReal(), Theme::textBody) << reading.toStdString();
    Tap(u"CARD_TAB_SENTENCES"_s);
    Tap(u"CARD_PLAY_STROKES"_s);
    Shoot(u"card-sentences-replay"_s, 3);
    Tap(u"CARD_STOP_STROKES"_s);
    Tap(u"CARD_TAB_WORDS"_s);
    Tap(u"CARD_DISASSEMBLE"_s);
    Shoot(u"card-words-parts"_s);
    {
        // The hint about the parts keeps the theme's gap from the facts' rule above it and the tools below, at its
        // full size.
        const QQuickItem& hint = Find(u"partsHint"_s);
        // StageRect puts all three items in the same stage coordinates, so their edges compare
        // directly; the 0.5 allows for rounding.
        const QRectF box = Items::StageRect(hint);
        EXPECT_LE(Items::StageRect(Find(u"cardFacts"_s)).bottom() + Theme::gap, box.top() + 0.5);
        EXPECT_LE(box.bottom() + Theme::gap, Items::StageRect(Find(u"cardTools"_s)).top() + 0.5);
        // A height below the implicit one would mean that the hint had been squeezed to fit.
        EXPECT_GE(hint.height() + 0.5, hint.implicitHeight());
    }
    TapKaku(2);
    Shoot(u"card-same-part"_s);
}

TEST_F(ScreenTour, KanjiCommentEditor)
{
    Boot();
    OpenKanjiCard(u"語"_s);
    Tap(u"CARD_SHARED_COMMENTS"_s);
    Shoot(u"comments-none-shared"_s);
    Tap(u"closeCarousel"_s);
    Tap(u"CARD_MY_COMMENTS"_s);
    Shoot(u"comments-empty"_s);
    AddComment({1, 2, 3, 4, 5, 6, 7}, StartLanguage == Language::Jp ? u"ことばを言う"_s : u"words to say"_s);
    Shoot(u"comments-mine"_s);
    for (const QString& name : {u"COMMENT_ADD"_s, u"kaku8"_s, u"kaku9"_s})
        Tap(name);
    Shoot(u"comments-strokes"_s);
    // Each stroke's chip, however many share a row, is a whole touch target.
    int kakuNo = 1;
    // Stops at the first number without a visible chip, so kakuNo ends one past the last chip
    // measured: nine chips leave it at 10, which just passes the check after the loop.
    for (; IsVisible(u"kaku%1"_s.arg(kakuNo)); ++kakuNo) {
        const QList<QQuickItem*> tree = Items::Tree(Find(u"kaku%1"_s.arg(kakuNo)));
        // The touch area is measured, not the drawn chip, and is found by class name in the chip's
        // item tree.
        const auto area =
            std::ranges::find_if(tree, [](const QQuickItem* item) { return item->inherits("QQuickMouseArea"); });
        ASSERT_NE(area, tree.end());
        const QSizeF target = Items::StageRect(**area).size();
        EXPECT_GE(std::min(target.width(), target.height()), Theme::touchSize - 0.5) << "stroke " << kakuNo;
    }
    EXPECT_GT(kakuNo, 9) << "the chips of the strokes chosen were not measured";
}

TEST_F(ScreenTour, KanjiSharedComments)
{
    CommentServer posts;
    Options.Server = posts.Server.Endpoint();
    Boot();
    const bool isJapanese = StartLanguage == Language::Jp;
    // Both authors post the same two comments, each written as stroke numbers, a colon and the
    // text, with a bar between them: strokes 1,2 first, then 3,4,5,6.
    for (const QString& author : {u"Haru"_s, u"Mio"_s})
        posts.Publish(
            {author, u"休"_s, isJapanese ? u"1,2:人が|3,4,5,6:木にもたれる"_s : u"1,2:a person|3,4,5,6:by a tree"_s,
             u"Rainbow"_s, AvatarPartManager::SerializeAvatarParts({}), AvatarPartManager::SerializeAvatarColors({})},
            isJapanese ? u"Jp"_s : u"En"_s);
    ASSERT_TRUE(WaitUntil([] { return RemoteConfigManager::Instance().IsKakuCommentSharingEnabled(); }));
    OpenKanjiCard(u"休"_s);
    Tap(u"CARD_SHARED_COMMENTS"_s);
    ASSERT_TRUE(WaitUntil([] { return IsVisible(u"carousel"_s); }));
    Tap(u"COMMENT_LIKE"_s);
    ASSERT_TRUE(RunUntil([&] { return Sees(isJapanese ? u"もたれる"_s : u"by a tree"_s); }));
    Shoot(u"comments-shared"_s, 0.4f);
    Tap(u"COMMENT_REPORT"_s);
    Shoot(u"comments-report"_s);
}

TEST_F(ScreenTour, KanjiCommentPosted)
{
    CommentServer posts;
    Options.Server = posts.Server.Endpoint();
    Boot();
    ASSERT_TRUE(WaitUntil([] {
        return RemoteConfigManager::Instance().IsKakuCommentSharingEnabled() &&
               CloudAuthManager::Instance().IsSignedIn();
    }));
    CloudAuthManager::Instance().SignInWithGoogle();
    // This flag is separate from the IsSignedIn awaited above, so it gets its own wait after the
    // sign-in call.
    ASSERT_TRUE(WaitUntil([] { return SettingManager::Instance().GetIsSignedInWithId(); }));
    SettingManager::Instance().SetIsAgreedToShareKakuComment();
    // The comment is stored directly instead of through the editor, and before the card opens, so
    // that it is there to post.
    SettingManager::Instance().SetKakuCommentEntries(
        u"語"_s, {{1, {1, 2, 3, 4, 5, 6, 7}, StartLanguage == Language::Jp ? u"ことばを言う"_s : u"words to say"_s}});
    OpenKanjiCard(u"語"_s);
    Tap(u"CARD_MY_COMMENTS"_s);
    Tap(u"COMMENT_POST"_s);
    ASSERT_TRUE(WaitUntil([] { return IsVisible(u"confirmMessage"_s); }));
    Tap(u"confirmYes"_s);
    // The delete button becoming enabled is taken as the sign that the post went through.
    ASSERT_TRUE(WaitUntil([] { return Find(u"COMMENT_DELETE_POST"_s).isEnabled(); }));
    Shoot(u"comments-posted"_s);
}
