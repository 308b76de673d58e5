/// How a request is turned down from anywhere inside its handler. Unwinding also rolls its transaction back.
#pragma once

#include "net/protocol/Result.h"

#include <stdexcept>

namespace server {

class Refusal : public std::runtime_error {
public:
    Refusal(net::ErrorCode code, const char* text) : std::runtime_error(text), code(code) {}

    net::Error ToError() const { return {code, QString::fromUtf8(what())}; }

private:
    net::ErrorCode code;
};

inline void Require(bool condition, net::ErrorCode code, const char* text)
{
    if (!condition)
        throw Refusal(code, text);
}

inline void RequireWellFormed(bool condition, const char* text)
{
    Require(condition, net::ErrorCode::BadRequest, text);
}

inline void RequirePermission(bool condition)
{
    Require(condition, net::ErrorCode::Denied, "Permission denied");
}

} // namespace server
