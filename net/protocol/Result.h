/// The outcome of a request: a value, or an error that says whether asking again can help.
#pragma once

#include <QString>

#include <functional>
#include <variant>

namespace net {

/// The numbers travel on the wire: append only.
enum class ErrorCode {
    /// No answer came. The request may or may not have been carried out.
    Unavailable = 0,
    BadRequest,
    UnsupportedVersion,
    /// There is no login, or the server no longer knows it.
    Unauthenticated,
    Denied,
    NotFound,
    /// The identity belongs to another user, or the user has another identity.
    Conflict,
    TooLarge,
    RateLimited,
    NotIndexed,
    InvalidIdentity,
    NotConfigured,
    /// The request needs a more recent sign-in.
    StaleLogin,
};

struct Error {
    ErrorCode Code = ErrorCode::Unavailable;
    QString Text;

    /// Whether the same request may succeed later.
    bool IsTransient() const
    {
        return Code == ErrorCode::Unavailable || Code == ErrorCode::RateLimited ||
               Code == ErrorCode::UnsupportedVersion;
    }
};

/// The value of a request that only succeeds or fails.
using Done = std::monostate;

template <typename T>
class Result {
public:
    Result(T value) : outcome(std::move(value)) {}
    Result(Error error) : outcome(std::move(error)) {}

    explicit operator bool() const { return outcome.index() == 0; }
    const T& operator*() const { return std::get<T>(outcome); }
    const T* operator->() const { return &std::get<T>(outcome); }
    const Error& Failure() const { return std::get<Error>(outcome); }
    bool FailedWith(ErrorCode code) const { return !*this && Failure().Code == code; }

private:
    std::variant<T, Error> outcome;
};

/// Runs once on the caller's thread, never from inside the call that asked. May be empty.
template <typename T>
using Callback = std::function<void(const Result<T>&)>;

} // namespace net
