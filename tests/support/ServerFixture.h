#pragma once

#include "support/LocalServer.h"
#include "support/RawClient.h"

#include <gtest/gtest.h>

namespace orvex {

/// For tests of the server's rules: a newcomer who is logged in with a raw client, on the packed tables.
class ServerFixture : public testing::Test {
protected:
    /// Prepares the player's account.
    void Edit(const std::function<void(server::Turn&)>& change) { local.Edit(client.number(), change); }

    World world;
    LocalServer local{world};
    RawClient client{local};
    P_LOGIN_ACK login = client.LogIn();
};

} // namespace orvex
