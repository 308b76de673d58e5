/// A rate limit for each user, shared by the workers, so that opening more links buys nobody more of the database.
#pragma once

#include "server/RateLimiter.h"

#include <QString>

#include <mutex>
#include <unordered_map>

namespace server {

class UserRates {
public:
    explicit UserRates(int perSecond) : perSecond(perSecond) {}

    bool Allow(const QString& uid, qint64 bytes)
    {
        const std::scoped_lock lock(mutex);
        if (limiters.size() >= sweepAt) {
            std::erase_if(limiters, [](auto& entry) { return RateLimiter(entry.second).IsRested(); });
            sweepAt = 2 * limiters.size() + FIRST_SWEEP;
        }
        return limiters.try_emplace(uid, perSecond).first->second.Allow(bytes);
    }

private:
    static constexpr size_t FIRST_SWEEP = 1024;

    int perSecond;
    std::mutex mutex;
    std::unordered_map<QString, RateLimiter> limiters;
    size_t sweepAt = FIRST_SWEEP;
};

} // namespace server
