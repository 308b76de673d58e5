#include "ui/cards/KanjiSquare.h"

void KanjiSquare::Setup(const QString& kanjiLetter)
{
    kanji = kanjiLetter;
    ShowPrint();
}

void KanjiSquare::ShowPrint()
{
    if (display)
        std::exchange(display, nullptr)->Destroy();
    isReplaying = false;
    emit changed();
}

LetterDisplay& KanjiSquare::ShowModel()
{
    ShowPrint();
    display = new LetterDisplay(this);
    display->SetLetter(kanji);
    emit changed();
    return *display;
}

void KanjiSquare::Replay(Handler onEnded)
{
    ShowModel();
    ReplayModel(std::move(onEnded));
}

void KanjiSquare::ReplayModel(Handler onEnded)
{
    Set(isReplaying, true);
    display->PlayStrokeOrder([this, onEnded = std::move(onEnded)] {
        ShowPrint();
        RunHandler(onEnded);
    });
}
