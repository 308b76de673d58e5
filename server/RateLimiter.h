/// A token bucket: allows a sustained rate, and bursts of twenty seconds' worth.
#pragma once

#include <algorithm>
#include <chrono>

namespace server {

class RateLimiter {
public:
    /// 0 allows everything.
    explicit RateLimiter(int perSecond) : perSecond(perSecond) {}

    /// A large message counts as many small ones.
    bool Allow(long long bytes) { return spend(1 + static_cast<double>(bytes) / BYTES_PER_MESSAGE); }
    /// Bytes alone, as a message's share of what it makes others receive.
    bool AllowBytes(long long bytes) { return spend(static_cast<double>(bytes) / BYTES_PER_MESSAGE); }

    /// Whether it is as good as new.
    bool IsRested()
    {
        drain();
        return used == 0;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr double BURST_SECONDS = 20;
    static constexpr double BYTES_PER_MESSAGE = 4096;

    bool spend(double cost)
    {
        if (perSecond == 0)
            return true;
        drain();
        if (used >= perSecond * BURST_SECONDS)
            return false;
        used += cost;
        return true;
    }

    void drain()
    {
        const Clock::time_point now = Clock::now();
        used = std::max(0.0, used - perSecond * std::chrono::duration<double>(now - drained).count());
        drained = now;
    }

    int perSecond;
    double used = 0;
    Clock::time_point drained = Clock::now();
};

} // namespace server
