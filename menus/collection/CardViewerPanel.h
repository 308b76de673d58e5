/// The card collection: the player's library, or all kanji, as a sorted list of cards. A tapped card flies off the
/// list to become the kanji's full card, and flies back when that closes.
#pragma once

#include "engine/Service.h"
#include "menus/collection/AddKanjiToLibraryDialog.h"
#include "menus/collection/CardRows.h"
#include "ui/panels/Panel.h"

class CardViewerPanel : public Panel, public Service<CardViewerPanel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(CardViewerPanelLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(CardRows* Rows MEMBER rows CONSTANT)
    Q_PROPERTY(int SortingRule READ SortingRule NOTIFY changed)
    Q_PROPERTY(bool IsShowingAllCards MEMBER isShowingAllCards NOTIFY changed)
    Q_PROPERTY(bool IsShowingAnyCard READ IsShowingAnyCard NOTIFY changed)
    Q_PROPERTY(QString OutKanji MEMBER outKanji NOTIFY changed)
    Q_PROPERTY(float Slide MEMBER slide NOTIFY slid)

public:
    CardViewerPanel();

    void OnPanelShowing() override;
    void OnPanelShown() override;
    void GoBack(bool isForced) override;

    /// Rebuilds the list and its jump buttons, and scrolls to the kanji last dealt with.
    void ReLoadCards();
    /// Takes and gives the value of a KanjiSortingRule.
    Q_INVOKABLE void SortKanjiBy(int rule);
    int SortingRule() const { return static_cast<int>(currentSortingRule); }
    Q_INVOKABLE void ToggleAllLetterView();

    /// Only for a kanji of the library, and for one card at a time. Answers whether the card now slides out.
    Q_INVOKABLE bool OpenCard(const QString& kanji, int row);
    bool IsShowingAnyCard() const { return !outKanji.isEmpty(); }

    /// The button on a card among all kanji. The list stays as it is.
    Q_INVOKABLE void SetInMyLibrary(const QString& kanji, bool isInLibrary);
    Q_INVOKABLE void OpenAddDialog() { addDialog->Open(); }

signals:
    void libraryChanged();
    void jumpRequested(int row);
    void slid();

private:
    void focusOn(const QString& kanji);
    void slideTo(float end, Handler onEnded);
    void showKanjiDetailCard();
    void reShowCollectedCard();
    void clearCurrentCard();

    CardRows* rows = new CardRows(this);
    AddKanjiToLibraryDialog* addDialog = new AddKanjiToLibraryDialog(this);
    KanjiSortingRule currentSortingRule = KanjiSortingRule::BY_GRADE;
    bool isShowingAllCards = false;

    QString focusedKanjiLetter;
    int focusedRow = 0;

    /// The card that has left the list, and how far: from 0 in its place to 1 off the screen.
    QString outKanji;
    int outRow = 0;
    float slide = 0;
    /// Since the card left, so that it has no place to go back to.
    bool haveCardsBeenCleared = false;
};
