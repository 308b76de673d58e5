/// One whole game. The only place that creates the rooms' services, bottom up, and connects them; destroying it
/// takes them down in reverse, so a test can boot one fresh game after another.
#pragma once

#include "app/GameOptions.h"

#include <memory>

class Services {
public:
    explicit Services(const GameOptions& options);
    ~Services();

private:
    struct Rooms;
    std::unique_ptr<Rooms> rooms;
};
