/*
 * Takes the popup through one cycle: `Show` plays "Appear", `onAppeared` replays the strokes after
 * a short delay, and the end of the replay calls `Hide`, which plays "Disappear" and leads to
 * `onDisappeared`, where the popup leaves the stage and the caller's handler runs. `isHidden` lets
 * only the first `Hide` through. A change of panel takes the same way out, but without the
 * handler.
 */
#include "ui/cards/KanjiDetailDisplay.h"

#include "core/settings/SettingManager.h"
#include "engine/look/Theme.h"
#include "engine/view/Stage.h"
#include "ui/panels/PanelManager.h"

namespace {
constexpr float REPLAY_DELAY = 0.2f;
constexpr float NOTICE_SECONDS = 1.5f;
} // namespace

KanjiDetailDisplay::KanjiDetailDisplay()
{
    SetActive(false);
    SetSortingLayer(SortingLayer::Dialogs);
    connect(&PanelManager::Instance(), &PanelManager::activePanelChanged, this, [this] {
        // Cleared even when the popup is already disappearing: `Hide` then returns at once, but
        // `onDisappeared` is still to come.
        onKanjiDisplayShown = {};
        Hide();
    });
}

void KanjiDetailDisplay::Show(const QString& kanji, Handler onShown)
{
    onKanjiDisplayShown = std::move(onShown);
    square->Setup(kanji);
    readings->Setup(kanji);
    // A replay still pending from an earlier `Show` would otherwise start during this one.
    CancelAllInvokes();
    isHidden = false;
    Set(isShown, false);
    clips->Pose(u"Initialize"_s, 0);
    clips->PlayIn(u"Appear"_s, Theme::normalSeconds, [this] { onAppeared(); });
    BringToFront();
    SetActive(true);
    Stage::Instance().Show(this);
}

void KanjiDetailDisplay::onAppeared()
{
    Set(isShown, true);
    // A replay always ends, even that of a letter without a model.
    Invoke(u"PlayStrokeAnimation"_s, REPLAY_DELAY, [this] { square->Replay([this] { Hide(); }); });
}

void KanjiDetailDisplay::Hide()
{
    if (std::exchange(isHidden, true))
        return;
    CancelAllInvokes();
    square->ShowAtRest();
    Set(isShown, false);
    clips->PlayOut(u"Disappear"_s, Theme::quickSeconds, [this] { onDisappeared(); });
}

void KanjiDetailDisplay::onDisappeared()
{
    SetActive(false);
    Stage::Instance().Hide(this);
    RunHandler(onKanjiDisplayShown);
}

void KanjiDetailDisplay::AddKanjiToMyLibrary()
{
    const bool isAdded = SettingManager::Instance().AddKanjiToMyLibrary(square->Kanji());
    if (isAdded)
        emit addedToLibrary();
    messageBox->OpenWithDuration(isAdded ? u"ADDED_TO_MY_LIBRARY"_s : u"ALREADY_IN_MY_LIBRARY"_s, NOTICE_SECONDS);
}
