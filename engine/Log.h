/// The game's log: plain English lines in the logging category "tessaro".
#pragma once

#include "engine/Text.h"

namespace Log {

inline constexpr char CATEGORY[] = "tessaro";

/// Shown only with `--verbose`.
void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

} // namespace Log
