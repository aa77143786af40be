#pragma once

#include "platform/runtime/Random.h"
#include "server/core/Clock.h"
#include "server/core/Database.h"
#include "server/core/Switches.h"
#include "server/core/Tables.h"

#include <functional>
#include <mutex>

namespace orvex::server {

/// What all the servers of the process share. Whoever uses any of it, or a socket, holds `lock`.
struct Services {
    Services(const std::string& databaseFile, const std::string& tableFolder, uint64_t seed)
        : database(databaseFile), tables(tableFolder), random(seed)
    {}

    std::recursive_mutex lock;
    Database database;
    Tables tables;
    RandomSource random;
    Clock clock;
    Switches switches;
    /// Told of each request that a rule of the game or chat server answered, once its changes are saved.
    std::function<void(EPacketID)> answered;
};

} // namespace orvex::server
