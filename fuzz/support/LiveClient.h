#pragma once

#include "server/web/Platform.h"
#include "support/GameContent.h"
#include "support/LocalServer.h"
#include "support/World.h"

namespace orvex::fuzz {

/// The engine without content or servers, for the targets that need no more. One a process, never taken down.
World& BareWorld();

/// From here on, the errors that the engine's boundaries catch are only counted: bad data is meant to cost the step
/// that met it. With ORVEX_FUZZ_ERRORS set, each is shown.
void QuietErrors();
/// The errors caught since `QuietErrors`.
int CaughtErrors();

/// The client logged in to the local servers as a veteran, with the game's content, its top layer and every window's
/// row: the state that replies land in. One a process, made on first use and never taken down, since a fuzzer ends by
/// exiting wherever it is.
class LiveClient {
public:
    static LiveClient& Get();

    /// Runs a frame, in which the local servers answer what the handlers sent.
    void Step() { world.Step(); }

    World world;
    GameContent content{world};
    LocalServer server{world};
    server::Credentials user;

private:
    LiveClient();
    void LogIn();

    bool m_isLoggedIn = false;
};

} // namespace orvex::fuzz
