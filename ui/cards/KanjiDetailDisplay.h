/// The short look at a kanji that the player has just written. It replays the stroke order once and goes by itself,
/// or at a tap.
#pragma once

#include "engine/Service.h"
#include "ui/cards/KanjiReadings.h"
#include "ui/cards/KanjiSquare.h"
#include "ui/dialogs/MessageBoxDialog.h"

class KanjiDetailDisplay : public SceneObject, public Service<KanjiDetailDisplay> {
    Q_OBJECT
    QML_NAMED_ELEMENT(KanjiDetailDisplayLogic)
    QML_UNCREATABLE("")
    Q_PROPERTY(ClipPlayer* Clips MEMBER clips CONSTANT)
    Q_PROPERTY(KanjiSquare* Square MEMBER square CONSTANT)
    Q_PROPERTY(KanjiReadings* Readings MEMBER readings CONSTANT)
    Q_PROPERTY(bool IsShown MEMBER isShown NOTIFY changed)

public:
    KanjiDetailDisplay();

    /// `onShown` runs when the popup has gone, unless the player has left the screen by then.
    void Show(const QString& kanji, Handler onShown = {});
    Q_INVOKABLE void Hide();
    bool IsHidden() const { return isHidden; }
    Q_INVOKABLE void AddKanjiToMyLibrary();

signals:
    void addedToLibrary();

private:
    void onAppeared();
    void onDisappeared();

    ClipPlayer* clips = new ClipPlayer(this);
    KanjiSquare* square = new KanjiSquare(this);
    KanjiReadings* readings = new KanjiReadings(this);
    MessageBoxDialog* messageBox = new MessageBoxDialog(this);
    Handler onKanjiDisplayShown;
    bool isHidden = true;
    /// From the end of "Appear" until `Hide`: only then does a tap hide it.
    bool isShown = false;
};
