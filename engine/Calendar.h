/// The only source of dates in the game, so that a test can play on any day.
#pragma once

#include "engine/Service.h"

#include <QDateTime>
#include <optional>

class Calendar : public Service<Calendar> {
public:
    explicit Calendar(const std::optional<QDateTime>& start);

    /// Local time.
    QDateTime Now() const;
    QDate Today() const { return Now().date(); }

    /// Leaves the system clock: from `now` on, the date moves with the frame clock.
    void SetNow(const QDateTime& now);

private:
    std::optional<QDateTime> dateAtTimeZero;
};
