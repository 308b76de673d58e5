/// Helpers for Japanese text: kana classes, the comparison form of readings and NG words, ways to split a reading,
/// and the limits put on typed text. A letter is one UTF-16 unit throughout.
#pragma once

#include <QStringList>

#include <functional>

namespace LetterUtils {

bool IsLetterHiragana(QStringView letter);
bool IsLetterKatakana(QStringView letter);
bool IsMiniLetter(QStringView letter);
/// A CJK unified ideograph; the iteration mark 々 is not one.
constexpr bool IsLetterKanji(QChar letter)
{
    return letter.unicode() >= 0x4E00 && letter.unicode() <= 0x9FFF;
}
bool IsKanjiLetterIncluded(QStringView text);
inline bool IsLetterKanji(QStringView letter)
{
    return IsKanjiLetterIncluded(letter);
}
QString ExtractHiraganAndKatakana(QStringView text);

QString ConvertKatakanaToHiragana(QString text);
QString ConvertHiraganaToKatakana(QString text);
/// Voiced, semi-voiced and small hiragana as their plain letters: ぎゃっぷ gives きやつふ.
QString ConvertToPlain(QString text);
QString RemoveLetters(QString text, QStringView lettersToRemove);
QString ReguralizeHiragana(QString text, bool reguralizeMiniLetters);
QString ReguralizeAlphabet(QString text);
/// The form in which texts are compared: no symbols, all kana as hiragana.
QString ReguralizeLetters(QString text, bool reguralizeMiniLetters, bool reguralizeAlphabet);

/// Every way to share a reading among `count` kanji, shortest first part first. No part is empty, longer than
/// `maxPartLength` or starts with a small kana or ん.
QList<QStringList> GetAllPartitions(QStringView reading, qsizetype count, qsizetype maxPartLength = 5);
/// The letters followed by their small, voiced, semi-voiced and plain counterparts.
QStringList ExpandYomiLetters(QStringList letters);
/// Random hiragana, plain ones twice as likely as the rest. None when everything is excluded.
QStringList GetRandomHiraganaLetters(int count, const QStringList& lettersToExclude);

QString ReplaceNewLinesWithTag(QString text);
QString ReplaceTagWithNewLines(QString text);
QString RemoveNewLineTags(QString text);
QString RemoveNewLines(QString text);
/// The length of question markup in cells: a bracket group counts as one letter.
int GetNumLetters(QStringView markup);
int GetNumLines(const QString& markup, int maxLettersInLine);
/// Cuts the text to one line; `onOverflow` hears the limit when something was dropped.
QString CheckLineLength(const QString& text, int maxLineLength, const std::function<void(int)>& onOverflow = {});
/// Wraps the text with line tags; `onOverflow` hears both limits for every input line that lost something.
QString CheckMultiLineLength(const QString& text, int maxLineLength, int maxLines,
                             const std::function<void(int, int)>& onOverflow = {});

/// Swaps the letters that mean something in markup or in a stored course for their full-width forms.
QString ReplaceProhibitedCharsWithZenkaku(QString text);

/// One string per letter.
QStringList SplitLetters(QStringView text);
QString RemoveDuplicates(QStringView letters);
QString ListToString(const QStringList& letters);
bool IsLetterContainedInList(QStringView letter, const QStringList& list);

} // namespace LetterUtils
