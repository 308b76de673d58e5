/*
 * Fills the library, opens a kanji's card and comments on its strokes. AddComment picks kakus by
 * their buttons, whereas TapKaku works out a point on the drawn letter.
 */
#include "tests/harness/CardMoves.h"

#include "core/settings/SettingManager.h"
#include "tests/harness/HomeMoves.h"
#include "tests/harness/Player.h"
#include "tests/support/EngineTest.h"
#include "ui/cards/KanjiDetailCard.h"

void Player::FillLibrary(const QString& letters)
{
    UseSchoolGrades();
    for (const QChar kanji : letters)
        SettingManager::Instance().AddKanjiToMyLibrary(kanji);
}

void Player::OpenKanjiCard(const QString& kanji)
{
    KanjiDetailCard& card = KanjiDetailCard::Instance();
    card.Setup(kanji, true, true, true, true, false);
    card.PushKanjiCard(kanji);
    card.Open();
    RunFor(0.3f);
}

void Player::TapKaku(int kakuNo)
{
    const LetterDisplay& display = *KanjiDetailCard::Instance().findChild<KanjiSquare*>()->Display();
    // Dividing by the side gives an offset from the centre as a fraction of the square, with y up.
    const Vec2 middle = display.GetLetterPathChecker().GetKakuGroupCogPos({kakuNo}).value() / display.Surface()->Side;
    RunFor(0.2f);
    const QQuickItem& square = Find(u"letterSquare"_s);
    // Item coordinates start at the top left with y down, hence the subtraction. An offset of
    // (0.25, 0.25) on a square 200 wide becomes (150, 50).
    TapAt(square.mapToItem(Stage::Instance().Root(), QPointF(0.5 + middle.x, 0.5 - middle.y) * square.width()));
    RunFor(0.4f);
}

void Player::AddComment(const QList<int>& kakus, const QString& comment)
{
    Tap(u"COMMENT_ADD"_s);
    for (const int kakuNo : kakus)
        Tap(u"kaku%1"_s.arg(kakuNo));
    Fill(u"commentField"_s, comment);
    Tap(u"addComment"_s);
    RunFor(0.3f);
}
