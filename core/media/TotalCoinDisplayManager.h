/// Tells every coin total on screen when to change. Earning coins does not do so by itself: a screen
/// first shows the reward and then calls `UpdateDisplay`.
#pragma once

#include "engine/Service.h"

#include <QObject>

class TotalCoinDisplayManager : public QObject, public Service<TotalCoinDisplayManager> {
    Q_OBJECT

public:
    TotalCoinDisplayManager();

    void UpdateDisplay() { emit updateRequested(); }
    /// Wiggles the displays; their texts stay as they are.
    void UpdateDisplayWithAnimation() { emit wiggleRequested(); }

signals:
    void updateRequested();
    void wiggleRequested();
};
