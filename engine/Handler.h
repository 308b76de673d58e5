/// Callback fields, and the one safe way to run them.
#pragma once

#include <functional>
#include <utility>

using Handler = std::function<void()>;

/// Runs a handler if it is set. It is taken by value because a handler often replaces itself or destroys its owner.
template <class... Parameters, class... Arguments>
void RunHandler(std::function<void(Parameters...)> handler, Arguments&&... arguments) // NOLINT(*-value-param)
{
    if (handler)
        handler(std::forward<Arguments>(arguments)...);
}
