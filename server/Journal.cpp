/*
 * Thins out repeated log lines with one table, keyed by the full text and guarded by one mutex.
 * Note() writes a new line at once and counts its repeats. Once a window has passed, the next
 * repeat or Flush() writes the count, whichever comes first; Close() writes it without waiting.
 */
#include "server/Journal.h"

#include <QtGlobal>

#include <chrono>
#include <map>
#include <mutex>

namespace server::journal {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds WINDOW{60};

struct Tally {
    std::string Kind;
    Clock::time_point Since = Clock::now();
    qint64 Unwritten = 0;
};

/// Workers and the relay's thread log alike.
struct Ledger {
    std::mutex Mutex;
    /// By the line as first written.
    std::map<std::string, Tally> Tallies;
};

Ledger ledger; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the process has one log

// The caller holds the mutex. With no repeats to report nothing is written, but the window starts
// anew either way.
void writeCount(const std::string& line, Tally& tally)
{
    if (tally.Unwritten > 0)
        qInfo("%s (%lld more in %lld s)", line.c_str(), tally.Unwritten,
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - tally.Since).count()));
    tally.Unwritten = 0;
    tally.Since = Clock::now();
}

} // namespace

void Note(const char* kind, const QString& detail)
{
    std::string line = std::string(kind) + ": " + detail.toStdString();
    const std::scoped_lock lock(ledger.Mutex);
    // An entry that is already there keeps its window and count. From here on the text is read
    // from the entry, as `line` may have been moved into it.
    const auto [entry, isFirst] = ledger.Tallies.try_emplace(std::move(line), Tally{kind});
    if (isFirst) {
        qInfo("%s", entry->first.c_str());
        return;
    }
    ++entry->second.Unwritten;
    // A line first noted at 0 s and repeated 500 times by 59 s stays silent; one more repeat at 60
    // s writes "501 more in 60 s".
    if (Clock::now() - entry->second.Since >= WINDOW)
        writeCount(entry->first, entry->second);
}

void Flush()
{
    const std::scoped_lock lock(ledger.Mutex);
    for (auto entry = ledger.Tallies.begin(); entry != ledger.Tallies.end();) {
        Tally& tally = entry->second;
        if (Clock::now() - tally.Since < WINDOW) {
            ++entry;
        } else if (tally.Unwritten > 0) {
            writeCount(entry->first, tally);
            ++entry;
        } else {
            // A whole quiet window: the next such line is news again.
            entry = ledger.Tallies.erase(entry);
        }
    }
}

void Close(const char* kind)
{
    const std::scoped_lock lock(ledger.Mutex);
    for (auto entry = ledger.Tallies.begin(); entry != ledger.Tallies.end();) {
        if (entry->second.Kind != kind) {
            ++entry;
            continue;
        }
        writeCount(entry->first, entry->second);
        // With the entry gone, the next such line is written at once, as a first one.
        entry = ledger.Tallies.erase(entry);
    }
}

} // namespace server::journal
