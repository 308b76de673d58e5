/*
 * Fills the kanji card and leads from one kanji to another and back through cardQueue, whose last
 * entry is the card to show. Closing is the turning point: GoBack and CloseAll change the queue
 * first, and OnDialogClosed then either finishes, when it is empty, or sets the card up again for
 * its last kanji. Example rows are built only when ShowTab changes the tab.
 */
#include "ui/cards/KanjiDetailCard.h"

#include "core/MenuStringManager.h"
#include "core/ParamTable.h"
#include "core/cloud/RemoteConfigManager.h"
#include "core/kanji/KanjiGradeManager.h"
#include "core/kanji/KanjiKakuManager.h"
#include "core/kanji/KanjiWordManager.h"
#include "core/kanji/TranslationManager.h"
#include "core/settings/SettingManager.h"
#include "ui/cards/ExampleSentenceButton.h"
#include "ui/comments/HorizontalKanjiCardScrollerDialog.h"
#include "ui/comments/KakuCommentEditDialog.h"
#include "ui/panels/PanelManager.h"

namespace {

constexpr int ALL_SENTENCES = 9999;
constexpr float ADDED_NOTICE_SECONDS = 1.2f;
constexpr float ALREADY_NOTICE_SECONDS = 1.5f;

// Joins the lists in the order Pre, Post, Ex; a kanji without an entry gives no examples. The
// entry keeps the word as stored, while the translation is looked up by its plain form.
QList<QuestionEntry> exampleWordsOf(const QString& kanji)
{
    const LetterWordEntry* words = KanjiWordManager::Instance().GetWordEntry(kanji);
    if (!words)
        return {};
    QList<QuestionEntry> entries;
    for (const QString& word : words->Pre + words->Post + words->Ex) {
        QuestionEntry& entry = entries.emplace_back();
        entry.QuestionString = word;
        entry.En = TranslationManager::Instance().GetWordTranslation(
            QuestionText::ConvertToPlainString(word, Grade::OverTwo, true));
    }
    return entries;
}

} // namespace

KanjiDetailCard::KanjiDetailCard() : carousel(new HorizontalKanjiCardScrollerDialog(this))
{
    connect(carousel, &HorizontalKanjiCardScrollerDialog::closed, this, &KanjiDetailCard::onCarouselClosed);
    connect(parts, &KanjiPartsView::componentTouched, this, &KanjiDetailCard::showLettersOfCommonSubRadicals);
}

void KanjiDetailCard::Setup(const QString& kanji, bool showCloseButton, bool showWriteButton, bool showCommentButton,
                            bool showLibraryButton, bool showDeleteButton)
{
    // Left open under another screen, which now takes the card over.
    if (IsOpen)
        cardQueue.clear();
    // Cleared by every Setup, so a handler has to be assigned after this call, not before it.
    OnCollectedCardShownHandler = {};
    HasBeenDeleted = false;

    square->Setup(kanji);
    parts->ShowWhole();
    readings->Setup(kanji);
    const LetterBushuEntry* bushu = BushuManager::Instance().GetBushu(kanji);
    bushuName = bushu ? bushu->NameIn(SettingManager::Instance().GetCurrentLanguage()) : u"-"_s;
    numKaku = KanjiKakuManager::Instance().GetKakuCount(kanji);
    // Yomi has no example rows, so passing through it drops those of the previous kanji. ShowTab
    // skips a tab already on show, and would otherwise keep the old rows.
    ShowTab(Yomi);

    hasCloseButton = showCloseButton;
    hasWriteButton = showWriteButton;
    hasCommentButton = showCommentButton;
    hasLibraryButton = showLibraryButton;
    hasDeleteButton = showDeleteButton;
    // A single entry is the present card itself, so there is a way back only from two on.
    hasBackButton = cardQueue.size() > 1;
    hasViewCommentButton = RemoteConfigManager::Instance().IsKakuCommentSharingEnabled();
    hasPartsButtons = ParamTable::Instance().IsKanjiPartsViewEnabled;
    emit changed();
}

QString KanjiDetailCard::NumKakuText() const
{
    return QString::number(numKaku) + UiText(u"KAKU_UNIT"_s);
}

void KanjiDetailCard::GoBack()
{
    // From [A, B] this drops B, and OnDialogClosed reopens the card for A; from [A] the queue
    // becomes empty and the card stays closed.
    if (!cardQueue.isEmpty())
        cardQueue.removeLast();
    Dialog::Close();
}

void KanjiDetailCard::CloseAll()
{
    // Emptied before closing, since OnDialogClosed reopens the card as long as a kanji is queued.
    cardQueue.clear();
    Dialog::Close();
}

void KanjiDetailCard::OnBackStep(bool isForced)
{
    if (isForced)
        CloseAll();
    else
        GoBack();
}

void KanjiDetailCard::OnDialogClosed()
{
    ShowTab(Yomi);
    parts->ShowWhole();
    if (cardQueue.isEmpty()) {
        // The member is emptied before the handler runs, so the handler runs once and may set a
        // new one. It takes the place of OnCollectedCardShown.
        if (OnDisappearCompletelyEndedHandler)
            RunHandler(std::exchange(OnDisappearCompletelyEndedHandler, {}));
        else
            OnCollectedCardShown();
        return;
    }

    Dialog::OnDialogClosed();
    const PanelManager& panels = PanelManager::Instance();
    // Only the first card opened from the viewer panel offers deletion; one reached from it makes
    // the queue longer and gets the library button instead.
    const bool isFromLibrary = cardQueue.size() == 1 && panels.GetActivePanel() == panels.CardViewerPanel;
    // Setup empties the queue if IsOpen is still true, so this relies on the card already counting
    // as closed. The write and comment buttons stay as they were first asked for.
    Setup(cardQueue.last(), true, hasWriteButton, hasCommentButton, !isFromLibrary, isFromLibrary);
    Open();
}

void KanjiDetailCard::OnCollectedCardShown()
{
    // Unlike the other handler, this one is kept after it has run, until the next Setup clears it.
    RunHandler(OnCollectedCardShownHandler);
    Dialog::OnDialogClosed();
}

void KanjiDetailCard::ShowTab(Tab tab)
{
    if (tab == currentTab)
        return;
    exampleButtons->DestroyAll();
    const Grade grade = KanjiGradeManager::Instance().GetLetterGrade(CurrentKanjiLetter());
    for (const QuestionEntry& example : examplesOf(tab)) {
        auto* row = new ExampleSentenceButton(this);
        row->Setup(CurrentKanjiLetter(), example, grade);
        exampleButtons->Add(row);
    }
    Set(currentTab, tab);
}

QList<QuestionEntry> KanjiDetailCard::examplesOf(Tab tab)
{
    if (tab == ExampleSentences)
        return questionLoader.GetAllQuestionListForLetter(CurrentKanjiLetter(), ALL_SENTENCES);
    return tab == ExampleWords ? exampleWordsOf(CurrentKanjiLetter()) : QList<QuestionEntry>();
}

void KanjiDetailCard::AddKanjiToMyLibrary()
{
    // False is taken to mean that the kanji was there already, and then addedToLibrary is not
    // emitted.
    if (SettingManager::Instance().AddKanjiToMyLibrary(CurrentKanjiLetter())) {
        messageBox->OpenWithDuration(u"ADDED_TO_MY_LIBRARY"_s, ADDED_NOTICE_SECONDS);
        emit addedToLibrary();
    } else {
        messageBox->OpenWithDuration(u"ALREADY_IN_MY_LIBRARY"_s, ALREADY_NOTICE_SECONDS);
    }
}

void KanjiDetailCard::DeleteKanjiFromLibrary()
{
    SettingManager::Instance().RemoveKanjiFromMyLibrary(CurrentKanjiLetter());
    HasBeenDeleted = true;
    emit removedFromLibrary();
    // With the queue empty, OnDialogClosed does not call Setup, which would reset HasBeenDeleted.
    CloseAll();
}

void KanjiDetailCard::OpenKakuCommentEditDialog()
{
    parts->ShowWhole();
    KakuCommentEditDialog::Instance().Setup(CurrentKanjiLetter());
    KakuCommentEditDialog::Instance().Open();
}

void KanjiDetailCard::ShowSharedKakuComments()
{
    carousel->SetupWithSharedComments(CurrentKanjiLetter());
    carousel->Open();
}

void KanjiDetailCard::showLettersOfCommonSubRadicals(const QString& subRadical)
{
    if (!BushuManager::Instance().DoesIndependentKanjiWithSubradicalExists(subRadical))
        return;
    carousel->SetupWithCommonSubRadical(subRadical, CurrentKanjiLetter());
    carousel->Open();
}

void KanjiDetailCard::onCarouselClosed(const QString& chosenKanji)
{
    parts->DeEmphasize();
    // An empty string means that nothing was chosen, and the present card stays open.
    if (chosenKanji.isEmpty())
        return;
    // Comes before Close, because OnDialogClosed reads the queue to decide which kanji to show
    // next.
    PushKanjiCard(chosenKanji);
    Dialog::Close();
}
