/// What was played last and on which days. Only the run of days follows the account.
#pragma once

#include "core/settings/PlayerStore.h"

// The last course and the dates live in `device`, the day counts in `account`. A date is kept as
// separate numbers under separate keys, and nothing here checks that they form a real day.
class PlayHistory : public virtual PlayerStore {
public:
    /// My Courses and the introduction are not remembered.
    void SaveLastPlayedCourse(Classification classification, Grade grade, Genre genre, int courseIndex,
                              const QString& type);
    Classification GetLastPlayedClassification() const;
    Grade GetLastPlayedGrade() const;
    Genre GetLastPlayedGenre() const;
    QString GetLastPlayedType() const;
    // The index saved most recently for this very grade, whatever has been played in others since.
    int GetLastPlayedCourseIndexInGrade(Grade grade) const;

    // Getter and setter each spell out the key, so a renamed key must change in both or the stored
    // value is no longer found.
    int GetFirstPlayedYear() const { return device.GetInt(u"FIRST_PLAYED_YEAR"_s); }
    void SetFirstPlayedYear(int year) { device.SetInt(u"FIRST_PLAYED_YEAR"_s, year); }
    void SetFirstPlayedMonth(int month) { device.SetInt(u"FIRST_PLAYED_MONTH"_s, month); }
    int GetFirstPlayedDay() const { return device.GetInt(u"FIRST_PLAYED_DAY"_s); }
    void SetFirstPlayedDay(int day) { device.SetInt(u"FIRST_PLAYED_DAY"_s, day); }
    int GetLastPlayedYear() const { return device.GetInt(u"LAST_PLAYED_YEAR"_s); }
    // Year, month and day are written independently: a new date needs all three setters.
    void SetLastPlayedYear(int year) { device.SetInt(u"LAST_PLAYED_YEAR"_s, year); }
    int GetLastPlayedMonth() const { return device.GetInt(u"LAST_PLAYED_MONTH"_s); }
    void SetLastPlayedMonth(int month) { device.SetInt(u"LAST_PLAYED_MONTH"_s, month); }
    int GetLastPlayedDay() const { return device.GetInt(u"LAST_PLAYED_DAY"_s); }
    void SetLastPlayedDay(int day) { device.SetInt(u"LAST_PLAYED_DAY"_s, day); }

    int GetContinuousPlayDays() const;
    int GetMaxContinuousPlayDays() const;
    /// Raises the longest run with it.
    void SetContinuousPlayDays(int days);

protected:
    void clearPlayDays();
};
