/// What the server has yet to send to its clients. Each one may hold back a little, and all of them together only so
/// much; a client that does not take what it is sent is dropped, so that it cannot make the server run out of memory.
#pragma once

#include <QtGlobal>

namespace server {

/// Room for a few seconds of a battle, and for the calls that a joiner is brought up to date with.
inline constexpr qint64 MAX_UNSENT_PER_CLIENT = 1 << 20;
/// An answer may be larger, but only one at a time: this much more may follow it while it goes out.
inline constexpr qint64 MAX_UNSENT_AFTER_ANSWER = MAX_UNSENT_PER_CLIENT;
/// Over every client. Past it, a client that already has bytes waiting is dropped rather than sent more.
inline constexpr qint64 MAX_UNSENT_TOTAL = 128 << 20;
/// Of requests that have begun to arrive, over every client: eight of the largest at once. Past it, the clients with
/// the most are dropped, so that many links that each begin a large request and never end it hold only this much.
inline constexpr qint64 MAX_UNFINISHED_TOTAL = 64 << 20;

/// Whether an answer of `bytes` may be sent at all: a large one waits, with a transient error, while all clients
/// together hold too much.
inline bool HasRoomFor(qint64 total, qint64 bytes)
{
    return bytes <= MAX_UNSENT_PER_CLIENT || total + bytes <= MAX_UNSENT_TOTAL;
}

/// A sum over every client of the bytes that each holds, as last looked at. Lives on the relay's thread.
class ByteTally {
public:
    qint64 Bytes() const { return bytes; }
    /// Replaces one client's share of the sum.
    void Update(qint64& counted, qint64 now)
    {
        bytes += now - counted;
        counted = now;
    }

private:
    qint64 bytes = 0;
};

/// What every client holds of the server's memory.
struct Tallies {
    ByteTally Unsent;
    ByteTally Unfinished;
};

} // namespace server
