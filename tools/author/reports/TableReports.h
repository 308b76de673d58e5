/// Checks and listings over the compiled tables, as the game's own managers read them. Each gives lines of text.
#pragma once

#include <QStringList>

namespace author {

/// The size of each grade under each assignment.
QStringList CountGradeLetters();
/// The kanji that some table lacks.
QStringList CheckKanjiCoverage();
QStringList CheckComponents();

enum class WordRole { Pre, Post, Ex };
QStringList CheckWordFormat(const QString& kanji, const QString& word, WordRole role);
QStringList CheckWords();
/// Pairs of kanji that share four words' worth of partners, so that a puzzle could have two answers.
QStringList FindWordOverlaps();
QStringList ListWordsInPlain();

/// `kanji,letters`: the plain first letters of its readings.
QStringList ListFirstLetters();
/// `kanji,count`, counted in the letter models.
QStringList CountKakus(const QString& letters);

} // namespace author
