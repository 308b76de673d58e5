/// The server's log, for lines that an attacker or an outage could repeat thousands of times a second. The first of
/// each line is written at once; repeats are counted, and written as one line a minute that says how many there were.
#pragma once

#include <QString>

namespace server::journal {

/// `kind` says what happened ("Dropped a client") and `detail` why; lines are counted by both.
void Note(const char* kind, const QString& detail);
/// Writes the counts that are due. The server calls it now and then, so that a quiet minute still ends its count.
void Flush();
/// Writes the counts of `kind` now and starts them afresh, before a line that says their cause is over.
void Close(const char* kind);

} // namespace server::journal
