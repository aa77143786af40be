#include "server/core/Ports.h"

#include "platform/runtime/Error.h"

#include <random>

namespace orvex::server {

namespace {

constexpr int FirstPort = 20000;
constexpr int LastPort = 32000;
constexpr int Attempts = 500;

} // namespace

int BindFreePort(const std::function<bool(int port)>& tryBind)
{
    // Servers of several processes start side by side: a random start keeps them from queueing for the same ports.
    static std::mt19937 dice{std::random_device{}()};
    std::uniform_int_distribution<int> pick(FirstPort, LastPort);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (const int port = pick(dice); tryBind(port))
            return port;
    }
    Fail("No free port between " + std::to_string(FirstPort) + " and " + std::to_string(LastPort));
}

} // namespace orvex::server
