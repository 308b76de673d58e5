/// One question sentence, as the question files and the My Courses hold it.
#pragma once

#include "engine/Text.h"

#include <QStringList>

struct QuestionEntry {
    QString QuestionString;          ///< The sentence in question markup.
    QString ConvertedQuestionString; ///< The same, converted for the course being played.
    QStringList QuestionLetter;      ///< The kanji asked, one an item, in blank order.
    QString En;                      ///< English text of the sentence.
    QString Cut;                     ///< Word cut positions, comma-separated.
    QString Ath;                     ///< Author line shown under the sentence.
    QString Raw;                     ///< Plain text shown in the introduction.
    QString Type = u"DEFAULT"_s;     ///< The name of a `QuestionEntryType` member.
    int CourseNo = 0;                ///< Course number of an introduction entry.
    bool IsYomi = false;             ///< Asks for the reading instead of the writing.

    bool IsQuestionEqual(const QuestionEntry& other) const;
    /// Compares what was authored, so not `ConvertedQuestionString`.
    bool IsContentsEqual(const QuestionEntry& other) const;
};

/// A sentence of a My Course, with the player's record on it.
struct MyQuestionEntry : QuestionEntry {
    int Id = 0; ///< 1-based position in its course.
    int QuestionPosedCount = 0;
    int WeakCount = 0; ///< Answers in a row with at least one miss.
};
