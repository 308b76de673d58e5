/// What the game reads out of question markup, and the two forms it shows a sentence in: the display form that the
/// plates lay out, and plain text. Grades are those of the assignment in force.
#pragma once

#include "core/Enums.h"

#include <QStringList>

class QuestionText {
public:
    /// The kanji of the blanks, in order. Like the one below, it leaves out letters that are in no grade.
    static QStringList ExtractQuestionKanji(const QString& questionString);
    /// The kanji of the blanks and of the groups in parentheses, as written, brackets included.
    static QStringList ExtractAllKanjiWithYomi(const QString& questionString);
    /// The kanji of one blank, counted from 0; of the last when there are fewer.
    static QString ExtractQuestionKanji(const QString& questionString, int blankIndex);
    /// The answer to a reading question: the readings of all blanks, joined, whatever their grade.
    static QString ExtractCombinedBlankYomi(const QString& convertedQuestionString);

    /// The display form. The question letters become blanks; other kanji get furigana from `targetGrade` up, and also
    /// next to a blank. In reading mode a known kanji that forms one word with the blank becomes a blank too.
    static QString ConvertStringForQuestion(const QString& questionString, const QStringList& questionLetters,
                                            Grade targetGrade, bool isYomiMode);

    /// Plain text. Kanji below `targetGrade` stay (all do for `OverTwo`), those of the next `maxGradeDiffToShowKanji`
    /// grades keep a furigana group, harder ones are spelt out. `notificationFormatLetter` becomes `[reading]`.
    static QString ConvertToPlainString(const QString& questionString, Grade targetGrade, bool doTagRemoval,
                                        int maxGradeDiffToShowKanji = 0, const QString& notificationFormatLetter = {});

    /// Outside release mode, logs whatever is wrong with the sentence's format.
    static void CheckFormat(const QString& questionString);
};
