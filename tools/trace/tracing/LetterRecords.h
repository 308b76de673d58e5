/// Letters as the tracer reads and writes them, one a line: {"letter": "十", "strokes": [[[x, y], …], …]}, with x
/// and y from 0 to 1 across the frame and y down. In memory they are frame widths from its centre, y up.
#pragma once

#include "tools/trace/tracing/StrokeCurve.h"

#include <QJsonValue>

#include <optional>
#include <span>

/// Nothing unless every stroke has points and every point two numbers of a sane size.
std::optional<std::vector<PenStroke>> ReadStrokes(const QJsonValue& list);

/// One line, without its line break. Coordinates keep five decimals, a tenth of a pixel of the largest frame.
QByteArray LetterRecord(const QString& letter, std::span<const PenStroke> strokes);
