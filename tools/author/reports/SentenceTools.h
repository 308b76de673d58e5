/// Aids for writing sentences: conversions between plain text and question markup, and reports on the question files.
/// Each gives lines of text and logs what it finds wrong.
#pragma once

#include "core/records/QuestionEntry.h"

namespace author {

/// Each line with the analyser's readings.
QStringList MarkUpLines(const QStringList& lines);
/// Lines of `kanji,sentence,sentence…`: each sentence with the analyser's readings and the kanji as its blank.
QStringList MarkUpCsv(const QStringList& lines);
/// Every letter that is neither kana nor Latin as a blank without a reading.
QStringList BracketLines(const QStringList& lines);
/// Every group replaced by its kanji. Logs broken groups, and blanks that are harder than junior high school's first.
QStringList StripMarkup(const QStringList& lines);

QStringList ListPunsInPlain();
/// How often, and with which readings, the entries ask for a kanji; then the sentences.
QStringList DescribeUsage(const QString& kanji, const QList<QuestionEntry>& entries);
/// The same for every kanji of the standard file, grade by grade.
QStringList ReportKanjiUsage(const QString& suppressedLetters);

} // namespace author
