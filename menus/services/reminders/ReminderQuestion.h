/// The question that a reminder offers, and its form as the notification's data: classification, grade, genre, letters,
/// markup, English and word cuts, joined by "_".
#pragma once

#include "core/Enums.h"
#include "core/records/QuestionEntry.h"

#include <optional>

struct ReminderQuestion {
    /// One from the course played last, if that has any.
    static std::optional<ReminderQuestion> Suggest();
    static std::optional<ReminderQuestion> FromData(const QString& data);

    QString ToData() const;
    /// The sentence with the reading in place of the kanji asked.
    QString ToMessage() const;

    ::Classification Classification;
    ::Grade Grade;
    ::Genre Genre;
    QuestionEntry Entry;
};
