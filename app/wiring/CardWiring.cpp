/*
 * Connects the kanji cards and the card viewer to the home screen, which starts a practice or
 * refreshes its course buttons in answer. Everything is reached through Instance, so the services
 * must be built before this runs.
 */
#include "app/wiring/Wiring.h"
#include "menus/collection/CardViewerPanel.h"
#include "menus/home/MainPanel.h"
#include "menus/settings/SignInDialog.h"
#include "ui/cards/KanjiDetailCard.h"
#include "ui/cards/KanjiDetailDisplay.h"
#include "ui/comments/KakuCommentEditDialog.h"

void WireKanjiCards()
{
    MainPanel* home = &MainPanel::Instance();
    KanjiDetailCard* card = &KanjiDetailCard::Instance();
    QObject::connect(card, &KanjiDetailCard::writingRequested, home, &MainPanel::StartSpecifiedLetterQuestion);

    const auto refreshLibrary = &MainPanel::UpdateMyCourseSelectButtons;
    QObject::connect(card, &KanjiDetailCard::addedToLibrary, home, refreshLibrary);
    QObject::connect(card, &KanjiDetailCard::removedFromLibrary, home, refreshLibrary);
    QObject::connect(&KanjiDetailDisplay::Instance(), &KanjiDetailDisplay::addedToLibrary, home, refreshLibrary);
    QObject::connect(&CardViewerPanel::Instance(), &CardViewerPanel::libraryChanged, home, refreshLibrary);
    QObject::connect(&KakuCommentEditDialog::Instance(), &KakuCommentEditDialog::signInRequested, home, [] {
        SignInDialog& signIn = SignInDialog::Instance();
        // Set anew before each opening, so that a successful sign-in is reported back to the
        // comment dialog that asked for it.
        signIn.OnSignInWithIdSucceededHandler = [] { KakuCommentEditDialog::Instance().OnSignInWithIdSucceeded(); };
        signIn.Open();
    });
}
