/// Holds the one coin count that every total on screen shows, so that a total opened later agrees with those already
/// open. Earning coins does not change it by itself: a screen first shows the reward and then calls `UpdateDisplay`.
#pragma once

#include "engine/Service.h"

#include <QObject>

class TotalCoinDisplayManager : public QObject, public Service<TotalCoinDisplayManager> {
    Q_OBJECT

public:
    TotalCoinDisplayManager();

    /// Takes the count from the store and shows it on every total.
    void UpdateDisplay();
    int ShownCoins() const { return shownCoins; }
    /// Wiggles the displays; their texts stay as they are.
    void UpdateDisplayWithAnimation() { emit wiggleRequested(); }

signals:
    void updateRequested();
    void wiggleRequested();

private:
    int shownCoins = 0;
};
