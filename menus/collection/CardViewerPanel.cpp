/*
 * Shows the card list and takes one card at a time out to the detail card and back. OpenCard
 * slides it out and showKanjiDetailCard opens the detail card, whose closing handler,
 * reShowCollectedCard, slides the card back or rebuilds the list. ReLoadCards does every rebuild
 * and scrolls to focusedKanjiLetter, or to focusedRow if that kanji is not listed. The card that
 * is out is described by outKanji, outRow and slide until clearCurrentCard resets them.
 */
#include "menus/collection/CardViewerPanel.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "core/media/SoundEffectManager.h"
#include "core/settings/SettingManager.h"
#include "ui/cards/KanjiDetailCard.h"

namespace {

constexpr int CARDS_PER_ROW_PHONE = 4;
constexpr int CARDS_PER_ROW_TABLET = 5;
constexpr float SLIDE_SECONDS = 0.15f;
const QString SLIDE = u"slide"_s;

} // namespace

CardViewerPanel::CardViewerPanel() : Panel(u"CardViewerPanel"_s)
{
    // Makes the first showing count as stale, which fills the list.
    SettingManager::Instance().IsCardRecordRelatedDataUpdated = true;
    connect(addDialog, &AddKanjiToLibraryDialog::added, this, [this](const QString& firstKanji) {
        // The focus has to be set first, because the reload scrolls to it.
        focusOn(firstKanji);
        ReLoadCards();
        emit libraryChanged();
    });
    connect(&KanjiDetailCard::Instance(), &KanjiDetailCard::addedToLibrary, this, [this] {
        if (IsShowingAnyCard())
            ReLoadCards();
    });
}

void CardViewerPanel::OnPanelShowing()
{
    // Reads the flag and clears it in one step, so one change causes one reload.
    const bool isStale = std::exchange(SettingManager::Instance().IsCardRecordRelatedDataUpdated, false);
    // Only a changed library starts from the top; the kanji looked at last stays in sight otherwise.
    if (isStale)
        focusOn({});
    if (isStale || isShowingAllCards) {
        Set(isShowingAllCards, false);
        ReLoadCards();
    }
    Panel::OnPanelShowing();
}

void CardViewerPanel::OnPanelShown()
{
    Panel::OnPanelShown();
    if (rows->rowCount() == 0)
        showTutorial({}, UiText(u"CARD_VIEWER_TUTORIAL"_s), {});
}

void CardViewerPanel::GoBack(bool isForced)
{
    // A card still on its way out would otherwise open over the home screen.
    if (IsInvoking(SLIDE))
        clearCurrentCard();
    Panel::GoBack(isForced);
}

void CardViewerPanel::ReLoadCards()
{
    // Tells reShowCollectedCard that the rows have changed since the card was taken out. It is set
    // before the early return, so an emptied list counts as well.
    haveCardsBeenCleared = true;
    const int cardsPerRow = ParamTable::Instance().IsTabletLayout() ? CARDS_PER_ROW_TABLET : CARDS_PER_ROW_PHONE;
    rows->Rebuild(GroupCards(currentSortingRule, isShowingAllCards), cardsPerRow, isShowingAllCards);
    if (rows->rowCount() == 0)
        return;
    // The old row may lie past the end of a shorter list: row 12 of a list that now has 9 rows
    // becomes 8.
    focusedRow = std::min(rows->FocusRowOf(focusedKanjiLetter).value_or(focusedRow), rows->rowCount() - 1);
    emit jumpRequested(focusedRow);
}

void CardViewerPanel::SortKanjiBy(int rule)
{
    if (rule == SortingRule())
        return;
    Set(currentSortingRule, static_cast<KanjiSortingRule>(rule));
    ReLoadCards();
}

void CardViewerPanel::ToggleAllLetterView()
{
    Set(isShowingAllCards, !isShowingAllCards);
    ReLoadCards();
}

bool CardViewerPanel::OpenCard(const QString& kanji, int row)
{
    // Among all kanji, those not yet collected do not open, and a second card cannot leave while
    // one is out.
    if (IsShowingAnyCard() || !SettingManager::Instance().IsKanjiInMyLibrary(kanji))
        return false;
    focusedKanjiLetter = kanji;
    outRow = row;
    haveCardsBeenCleared = false;
    Set(outKanji, kanji);
    slideTo(1, [this] { showKanjiDetailCard(); });
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Swoosh);
    return true;
}

void CardViewerPanel::SetInMyLibrary(const QString& kanji, bool isInLibrary)
{
    if (isInLibrary) {
        SettingManager::Instance().AddKanjiToMyLibrary(kanji);
        // The next reload, such as on switching back to the library view, then scrolls to the new
        // kanji.
        focusOn(kanji);
    } else {
        SettingManager::Instance().RemoveKanjiFromMyLibrary(kanji);
    }
    rows->RefreshCards();
    emit libraryChanged();
}

void CardViewerPanel::focusOn(const QString& kanji)
{
    focusedKanjiLetter = kanji;
    focusedRow = 0;
}

void CardViewerPanel::slideTo(float end, Handler onEnded)
{
    // Starts from wherever the card is now, so a slide begun midway does not jump.
    const auto move = [this, start = slide, end](float progress) {
        slide = std::lerp(start, end, progress);
        emit slid();
    };
    Tween(SLIDE, SLIDE_SECONDS, Easing::Smooth, move, std::move(onEnded));
}

void CardViewerPanel::showKanjiDetailCard()
{
    KanjiDetailCard& card = KanjiDetailCard::Instance();
    card.Setup(outKanji, true, true, true, /*showLibraryButton=*/false, /*showDeleteButton=*/true);
    card.PushKanjiCard(outKanji);
    card.OnDisappearCompletelyEndedHandler = [this] { reShowCollectedCard(); };
    card.Open();
}

void CardViewerPanel::reShowCollectedCard()
{
    KanjiDetailCard& card = KanjiDetailCard::Instance();
    if (card.HasBeenDeleted || haveCardsBeenCleared) {
        // Has to be asked before ReLoadCards replaces the rows. It takes effect only if the
        // focused kanji is no longer listed, as after a deletion.
        focusedRow = rows->FocusRowAfterRemovalFrom(outRow);
        clearCurrentCard();
        ReLoadCards();
    } else {
        // The card counts as out until it has arrived, so no other can be opened meanwhile.
        slideTo(0, [this] { clearCurrentCard(); });
    }
    card.OnCollectedCardShown();
}

void CardViewerPanel::clearCurrentCard()
{
    // A slide still running would move the card again after the reset and then call its end
    // handler.
    CancelInvoke(SLIDE);
    slide = 0;
    emit slid();
    Set(outKanji, QString());
}
