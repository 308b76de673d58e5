/// How much of a grade the player has memorized and is still learning, for writing and for reading, and the colours
/// in which the record dialogs tell those states apart.
#pragma once

#include "core/Enums.h"

#include <QVariantMap>

namespace KanjiMemorizeGradeChart {

/// What KanjiMemorizeGradeChart.qml shows. A weak gauge lies under its memorized gauge, so it spans both.
QVariantMap Describe(Grade grade);
/// What KanjiMemorizeLabel.qml shows: the kanji and a colour for each mode.
QVariantMap DescribeLabel(const QString& kanji);
/// A `key` and a `color` for each state.
QVariantList Legend();

} // namespace KanjiMemorizeGradeChart
