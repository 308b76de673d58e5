/*
 * Holds at most one `LetterDisplay` and makes a new one for every change of view, so no colours or
 * running replay carry over. `ShowModel` swaps it, and the other methods build on that; a replay
 * ends in `ShowAtRest`.
 */
#include "ui/cards/KanjiSquare.h"

#include "engine/look/Theme.h"

void KanjiSquare::Setup(const QString& kanjiLetter)
{
    kanji = kanjiLetter;
    ShowAtRest();
}

void KanjiSquare::ShowAtRest()
{
    LetterDisplay& model = ShowModel();
    if (model.GetLetterPathChecker().HasLetter())
        model.Model().ShowAllStrokeShapeAsInk(Rgba::From(Theme::ink));
    else
        std::exchange(display, nullptr)->Destroy();
    emit changed();
}

LetterDisplay& KanjiSquare::ShowModel()
{
    if (display)
        std::exchange(display, nullptr)->Destroy();
    isReplaying = false;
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

// Needs a display, so `ShowModel` comes first: a kanji in print has none.
void KanjiSquare::ReplayModel(Handler onEnded)
{
    Set(isReplaying, true);
    display->PlayStrokeOrder([this, onEnded = std::move(onEnded)] {
        ShowAtRest();
        RunHandler(onEnded);
    });
}
