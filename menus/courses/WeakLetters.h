/// Draws the kanji of a weak-letter course: the grade's most often missed ones, mixed with those in My Library.
#pragma once

#include "core/Enums.h"

#include <QStringList>

/// Empty until the player has missed enough kanji of the grade to fill a course.
QStringList PickWeakLetters(Grade grade);
