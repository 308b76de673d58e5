/*
 * Follows comments on a kanji's strokes from the editor through the server to another player's
 * carousel. The editor tests work on the saved comments of one kanji. The sharing tests run their
 * own server and place a network in front of it that can be cut and restored; their helpers wait
 * for the sign-in and for an idle connection before results are read. Where it matters, the
 * server's own counts and documents are compared with what the game shows.
 */
#include "core/avatar/AvatarPartManager.h"
#include "core/cloud/CloudServices.h"
#include "core/comments/KakuCommentManager.h"
#include "core/settings/SettingManager.h"
#include "core/tools/ToolManager.h"
#include "handwriting/ink/InkDisplay.h"
#include "tests/harness/CardMoves.h"
#include "tests/harness/GameTest.h"
#include "tests/harness/servers/CommentServer.h"
#include "tests/harness/servers/FaultyNetwork.h"
#include "ui/avatar/AvatarDisplay.h"
#include "ui/cards/KanjiDetailCard.h"
#include "ui/comments/HorizontalKanjiCard.h"
#include "ui/comments/KakuCommentEditDialog.h"
#include "ui/panels/PanelManager.h"

namespace {

// The tests rely on its five strokes: there is no kaku6, and stroke 40 in a post does not exist.
const QString KANJI = u"右"_s;

// The saved comments as text: stroke numbers joined by commas, a colon, the comment, and a bar
// between entries, as in 1,2:a hand|3,4,5:a mouth.
QString myComments()
{
    return KakuCommentManager::SerializeKakuCommentEntries(SettingManager::Instance().GetMyKakuCommentEntries(KANJI));
}

void openEditor()
{
    OpenKanjiCard(KANJI);
    Tap(u"CARD_MY_COMMENTS"_s);
}

// Finds the first ink display under the open carousel, or null if nothing has been drawn yet. A
// carousel must exist, as the result of findChild is used unchecked.
const InkDisplay* inkOnTheCarousel()
{
    for (const QObject* part :
         KanjiDetailCard::Instance().findChild<HorizontalKanjiCard*>()->findChildren<QObject*>()) {
        if (const auto* ink = dynamic_cast<const InkDisplay*>(part))
            return ink;
    }
    return nullptr;
}

using CommentEditorTest = GameTest;

TEST_F(CommentEditorTest, EveryStrokeTakesOneCommentAndTheyAreKept)
{
    Boot();
    openEditor();
    // The strokes are chosen as 2, 1 and kept as 1,2.
    AddComment({2, 1}, u"a hand"_s);
    Tap(u"COMMENT_ADD"_s);
    // Stroke 2 already has its comment, so it cannot be chosen for another.
    EXPECT_FALSE(Find(u"kaku2"_s).isEnabled());
    EXPECT_FALSE(IsVisible(u"kaku6"_s));
    Tap(u"commentField"_s);
    Type(u"a mouth"_s);
    // There is text but no stroke chosen yet, so the comment cannot be added.
    EXPECT_FALSE(Find(u"addComment"_s).isEnabled());
    for (const QString& name : {u"kaku5"_s, u"kaku3"_s, u"kaku4"_s, u"commentField"_s, u"addComment"_s})
        Tap(name);
    RunFor(0.5f);
    EXPECT_EQ(myComments(), u"1,2:a hand|3,4,5:a mouth"_s);
    // Three strokes in a row read as a range.
    EXPECT_TRUE(Sees(u"Stroke 1, 2"_s));
    EXPECT_TRUE(Sees(u"Stroke 3\u20135"_s));
    // Both comments together cover the five strokes, so there is nothing left to add to.
    EXPECT_FALSE(IsVisible(u"COMMENT_ADD"_s));

    // Deleting the first comment frees strokes 1 and 2, and adding is offered again.
    Tap(u"deleteComment"_s, 0);
    EXPECT_TRUE(IsVisible(u"COMMENT_ADD"_s));
    Restart();
    EXPECT_EQ(myComments(), u"3,4,5:a mouth"_s);
}

TEST_F(CommentEditorTest, HoldsWhatIsTypedToTheRules)
{
    // Kept is what remains in the field; Warning is a part of the message, and an empty one means
    // that no message may appear.
    struct Case {
        QString Typed;
        QString Kept;
        QString Warning;
    };
    // The separators of the saved form and the kanji itself disappear without a warning. The limit
    // is 25 UTF-16 units: 𠮟 takes two, so after 24 letters it would make 26 and is dropped whole,
    // not split. 死右ね is judged after 右 is taken out, so it is refused like 死ね. In the last case
    // the forbidden word is reported, not the length.
    const Case cases[] = {
        {u"a|b:c,d;e右f"_s, u"abcdef"_s, {}},
        {QString(30, u'あ'), QString(25, u'あ'), u"25"_s},
        {QString(24, u'あ') + u"𠮟"_s, QString(24, u'あ'), u"25"_s},
        {u"死右ね"_s, {}, u"can't be used"_s},
        {u"死ね"_s + QString(30, u'あ'), {}, u"can't be used"_s},
    };
    Boot();
    openEditor();
    Tap(u"COMMENT_ADD"_s);
    for (const auto& [typed, kept, warning] : cases) {
        SCOPED_TRACE(typed.toStdString());
        Fill(u"commentField"_s, typed);
        EXPECT_EQ(Find(u"commentField"_s).property("text").toString(), kept);
        ASSERT_EQ(IsVisible(u"confirmMessage"_s), !warning.isEmpty());
        if (!warning.isEmpty()) {
            EXPECT_TRUE(TextOf(u"confirmMessage"_s).contains(warning));
            Tap(u"confirmYes"_s);
        }
    }
}

// Joins a game to a comment server of its own. An ASSERT in the helpers leaves the helper and not
// the test, so a failed wait is recorded while the test goes on.
class SharedCommentTest : public GameTest, public CommentServer {
protected:
    SharedCommentTest() { Options.Server = network.Endpoint(); }

    static void awaitServer()
    {
        ASSERT_TRUE(WaitUntil([] {
            return CloudAuthManager::Instance().IsSignedIn() && CloudManager::Instance().Client().Wire.IsIdle();
        }));
    }

    // Takes the game as an argument so that a second player's game can be started the same way.
    // Sharing depends on the remote configuration, so its arrival is awaited too.
    static void boot(Game& game)
    {
        game.Boot();
        awaitServer();
        ASSERT_TRUE(WaitUntil([] { return RemoteConfigManager::Instance().IsKakuCommentSharingEnabled(); }));
    }

    static void signIn()
    {
        CloudAuthManager::Instance().SignInWithGoogle();
        ASSERT_TRUE(WaitUntil([] { return SettingManager::Instance().GetIsSignedInWithId(); }));
        awaitServer();
        RunFor(1);
    }

    /// Waits for a question or a notice, and says yes.
    static void confirm(const QString& text)
    {
        ASSERT_TRUE(WaitUntil([&] { return Sees(text); }, 10)) << text.toStdString();
        Tap(u"confirmYes"_s);
    }

    static void openCarousel(const QString& expectedText)
    {
        Tap(u"CARD_SHARED_COMMENTS"_s);
        ASSERT_TRUE(WaitUntil([&] { return Sees(expectedText); }, 10)) << expectedText.toStdString();
    }

    static void tapAndAwait(const QString& name)
    {
        Tap(name);
        awaitServer();
    }

    static qsizetype numFavourites()
    {
        return SettingManager::Instance().GetDownloadedKakuCommentEntries(KANJI).size();
    }

    // The server is a base class and therefore exists before this member asks for its endpoint.
    // The constructor's body runs later still, when the network can give its own.
    FaultyNetwork network{Server.Endpoint()};
};

TEST_F(SharedCommentTest, APostGoesFromItsAuthorThroughTheOperatorToAnotherPlayer)
{
    boot(*this);
    SettingManager::Instance().SetActivePlayerName(u"Aki"_s);
    // The pen and the face are chosen before posting, so that the reader's side can show that they
    // travel with the post.
    ToolManager::Instance().SetActiveToolType(ToolManager::Instance().FindOrDefault(ToolCategory::Pen, u"Rainbow"_s));
    AvatarPartManager& avatars = AvatarPartManager::Instance();
    avatars.SetActiveAvatarPartType(AvatarPartCategory::Face, *avatars.GetEntryByTypeName(u"FacePanda"_s));
    openEditor();
    // The tag has to reach the other player as plain letters, not as bold text.
    AddComment({1, 2}, u"<b>a hand"_s);
    Tap(u"COMMENT_POST"_s);
    Tap(u"agreement"_s);
    confirm(u"Other players will see"_s);
    confirm(u"You need to sign in"_s);
    Tap(u"SIGN_IN_WITH_GOOGLE"_s);
    confirm(u"You are signed in"_s);
    awaitServer();
    // Signing in does not send the post by itself; it has to be asked for again.
    Tap(u"COMMENT_POST"_s);
    confirm(u"Thank you"_s);
    ASSERT_TRUE(WaitUntil([] { return !SettingManager::Instance().IsKakuCommentPlayerInfoModified(); }));
    // Read before Shutdown, since the singleton will then serve the reader's game.
    const QString author = CloudAuthManager::Instance().GetUid();
    Tap(u"closeComments"_s);

    openCarousel(u"Nobody has shared"_s);
    // An empty carousel closes by itself. The post stays out of sight until it is accepted.
    EXPECT_TRUE(RunUntil([] { return !IsVisible(u"closeCarousel"_s); }, 4));
    Accept(KANJI, author);
    openCarousel(u"Aki"_s);
    EXPECT_FALSE(IsVisible(u"COMMENT_LIKE"_s)) << "Nobody votes on their own post.";
    Shutdown();

    // The first game is shut down before this one boots, as both use the same singletons.
    Game reader;
    reader.Options.Server = Server.Endpoint();
    boot(reader);
    SettingManager::Instance().SetIsAgreedToShareKakuComment();
    OpenKanjiCard(KANJI);
    openCarousel(u"Aki"_s);
    EXPECT_EQ(Find(u"posterAvatar"_s).findChild<AvatarDisplay*>()->GetParts()[AvatarPartCategory::Face]->Type,
              u"FacePanda"_s);
    ASSERT_TRUE(RunUntil([] { return Sees(u"<b>a hand"_s); }, 10)) << "The middle card replays by itself.";
    const InkDisplay* ink = inkOnTheCarousel();
    ASSERT_TRUE(ink);
    EXPECT_EQ(ink->GetPen().LineRendererMaterials, PenTexture::Load(u"Rainbow"_s).LineRendererMaterials);
    EXPECT_GE(ink->GetNumDrawnPaths(), 2);

    // The button works as a toggle. The row ends on 1, so the post is still a favourite after the
    // restart.
    for (const int expected : {1, 0, 1}) {
        tapAndAwait(u"COMMENT_LIKE"_s);
        EXPECT_EQ(Count(u"votes"_s, KANJI, author), expected);
        EXPECT_EQ(numFavourites(), expected);
    }
    reader.Restart();
    SettingManager::Instance().SetValue(u"COMMENT_DISPLAY"_s, u"COMMENT_DISPLAY_FAVORITE"_s);
    // The favourite is now shown by the replay on the card itself, with no carousel opened.
    OpenKanjiCard(KANJI);
    Tap(u"CARD_PLAY_STROKES"_s);
    EXPECT_TRUE(RunUntil([] { return Sees(u"<b>a hand"_s); }, 10));
    EXPECT_EQ(reader.Logged.QmlWarnings, QStringList());
}

TEST_F(SharedCommentTest, APostIsNeverReplacedUnaskedAndCanBeWithdrawn)
{
    // Published before the boot, so the account already has a post when it signs in and there is
    // something to replace.
    const QString me = Publish({u"Aki"_s, KANJI, u"1:old"_s});
    boot(*this);
    signIn();
    SettingManager::Instance().SetIsAgreedToShareKakuComment();
    SettingManager::Instance().SetKakuCommentEntries(KANJI, {{1, {1}, u"new"_s}});
    KakuCommentEditDialog::Instance().Setup(u"山"_s);
    awaitServer();

    // With the connection cut before the editor opens, the question about replacing still comes
    // first, and the failure is reported after it. Deleting stays off.
    network.Cut();
    openEditor();
    Tap(u"COMMENT_POST"_s);
    confirm(u"This replaces"_s);
    confirm(u"could not be shared"_s);
    EXPECT_FALSE(Find(u"COMMENT_DELETE_POST"_s).isEnabled());

    network.Restore();
    // Reloads on each attempt, until an answer shows that there is a post to delete.
    ASSERT_TRUE(WaitUntil([] {
        KakuCommentEditDialog::Instance().Reload();
        awaitServer();
        return KakuCommentEditDialog::Instance().CanDeletePost();
    }));
    // Both can be done now, and neither passes for the other.
    for (const char* look : {"color", "shownTextColor"})
        EXPECT_NE(Find(u"COMMENT_POST"_s).property(look), Find(u"COMMENT_DELETE_POST"_s).property(look)) << look;
    // Share is the sheet's one filled action: OK under it does not look like it.
    EXPECT_NE(Find(u"COMMENT_POST"_s).property("color"), Find(u"closeComments"_s).property("color"));
    EXPECT_TRUE(Find(u"closeComments"_s).property("isPale").toBool());
    Tap(u"COMMENT_DELETE_POST"_s);
    confirm(u"Stop sharing your"_s);
    confirm(u"has been deleted"_s);
    EXPECT_TRUE(TestClient(Server.Endpoint()).Document(PostPath(KANJI, me)).isEmpty());
    // Withdrawing the post leaves the player's own comment in place.
    EXPECT_EQ(myComments(), u"1:new"_s);
}

TEST_F(SharedCommentTest, AReportNeedsAReasonAndHidesThePostFromThenOn)
{
    // The second entry names strokes the kanji lacks, 40 among them; the carousel still has to
    // open.
    const QString author = Publish({u"Ben"_s, KANJI, u"1:rude|2,40:no such stroke"_s});
    boot(*this);
    SettingManager::Instance().SetIsAgreedToShareKakuComment();
    OpenKanjiCard(KANJI);
    openCarousel(u"Ben"_s);
    Tap(u"COMMENT_REPORT"_s);
    RunFor(3);
    EXPECT_FALSE(IsVisible(u"letterSquare"_s)) << "Nothing replays under the question.";
    // Cancelling sends no vote; the count rises when a reason is chosen.
    tapAndAwait(u"CANCEL"_s);
    EXPECT_EQ(Count(u"negative_votes"_s, KANJI, author), 0);
    Tap(u"COMMENT_REPORT"_s);
    tapAndAwait(u"REPORT_TOXIC"_s);
    EXPECT_EQ(Count(u"negative_votes"_s, KANJI, author), 1);

    Tap(u"closeCarousel"_s);
    openCarousel(u"Nobody has shared"_s);
    Tap(u"closeCarousel"_s);
    network.Cut();
    // A failed fetch has a message of its own and is not passed off as an empty list.
    openCarousel(u"could not be fetched"_s);
}

TEST_F(SharedCommentTest, ALateAnswerDoesNotFillTheNextCarousel)
{
    Publish({u"Ben"_s, KANJI, u"1:late"_s});
    boot(*this);
    OpenKanjiCard(KANJI);
    Tap(u"CARD_DISASSEMBLE"_s);
    KanjiDetailCard& card = KanjiDetailCard::Instance();
    card.ShowSharedKakuComments();
    PanelManager::Instance().GoBack(false);
    // Opens the carousel of the part 口 while the request for shared comments may still be under
    // way. The answer is awaited after that, so it arrives with the wrong carousel on screen.
    emit card.findChild<KanjiPartsView*>()->componentTouched(u"口"_s);
    awaitServer();
    RunFor(0.5f);
    for (const auto* shown : card.findChildren<HorizontalKanjiCard*>())
        ASSERT_FALSE(shown->IsPost());
    // Shows that the part's carousel did open; with no cards the loop above would have checked
    // nothing.
    EXPECT_TRUE(IsVisible(u"CARD_JUMP"_s));
}

} // namespace
