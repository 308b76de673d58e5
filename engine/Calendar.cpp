/*
 * Gives the system's local time until a date is set, and from then on that date moved along by the
 * frame clock.
 */
#include "engine/Calendar.h"

#include "engine/scene/FrameClock.h"

Calendar::Calendar(const std::optional<QDateTime>& start)
{
    if (start)
        SetNow(*start);
}

QDateTime Calendar::Now() const
{
    return dateAtTimeZero ? dateAtTimeZero->addMSecs(FrameClock::Instance().Milliseconds())
                          : QDateTime::currentDateTime();
}

void Calendar::SetNow(const QDateTime& now)
{
    // Stored as the date at clock reading zero: 12:00:05 set at 5000 ms is kept as 12:00:00.
    dateAtTimeZero = now.addMSecs(-FrameClock::Instance().Milliseconds());
}
