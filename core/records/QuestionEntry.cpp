/*
 * Compares sentences, either by their markup alone or by all their authored fields.
 */
#include "core/records/QuestionEntry.h"

#include <tuple>

bool QuestionEntry::IsQuestionEqual(const QuestionEntry& other) const
{
    return QuestionString == other.QuestionString;
}

bool QuestionEntry::IsContentsEqual(const QuestionEntry& other) const
{
    const auto contents = [](const QuestionEntry& e) {
        // `tie` holds references, so no text is copied. A new authored field has to be added here
        // to count.
        return std::tie(e.QuestionString, e.QuestionLetter, e.En, e.Cut, e.Ath, e.Raw, e.Type, e.CourseNo, e.IsYomi);
    };
    return contents(*this) == contents(other);
}
