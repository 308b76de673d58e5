/// Keeps the player's blanks and readings when a sentence is typed again.
#pragma once

#include <QString>

/// `retyped`, with each kanji that also stands in `previous`, in the same order, marked up as it is there. Where a
/// kanji could be matched in several ways, the one between the same neighbours wins.
QString MergeSentence(const QString& previous, const QString& retyped);
