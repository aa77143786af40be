#pragma once

#include "protocol/account/AccountTypes.h"
#include "server/core/Services.h"
#include "server/game/Turn.h"
#include "server/web/Platform.h"

#include <functional>
#include <memory>

namespace orvex::server {

struct ServerOptions {
    /// The packer's output.
    std::string contentFolder;
    /// For the database and the certificate. Made when it is missing.
    std::string dataFolder;
    /// Of the gateway and the platform. 0 takes a free one, as the game and chat servers always do.
    int webPort = 0;
    uint64_t seed = 1;
};

/// The gateway, the platform, and a game and a chat server for each server group, all on loopback.
///
/// HTTPS is served on threads of its own. The game and chat servers work only inside `Run` or `Poll`, so that a test
/// decides when they answer. The other operations are for the thread that polls.
class Server {
public:
    static constexpr int GroupCount = 2;

    explicit Server(const ServerOptions& options);
    ~Server();

    /// Serves until the process is interrupted or terminated.
    void Run();
    /// Does all that can be done without waiting. False when there was nothing.
    bool Poll();

    /// "127.0.0.1:port".
    std::string webAddress() const;
    std::string gatewayUrl() const;
    std::string platformUrl() const;
    /// The PEM file that a client must trust.
    std::string certificateFile() const;
    /// A client's settings, changed to name this gateway, platform and certificate.
    Json ClientSettings(Json settings) const;
    /// Groups count from 1.
    int gamePort(int group = 1) const;
    int chatPort(int group = 1) const;

    Clock& clock();
    Tables& tables();
    /// A user of the platform, as its SDK would get one.
    Credentials SignIn(const std::string& device, const std::string& provider = "guest");
    /// Raises an error when the player has never logged in to that group.
    Account AccountOf(int64_t player, int group = 1);
    /// Acts on an account as a rule would: the changes are saved and the pushes sent. Makes the account if need be.
    void Edit(int64_t player, const std::function<void(Turn&)>& change, int group = 1);

    /// Changes the switches, which the HTTPS threads read too.
    void Switch(const std::function<void(Switches&)>& change);
    /// Spoils the next request of that id that has no fault waiting for it yet.
    void Spoil(EPacketID request, EFault fault);
    void Refuse(EPacketID request, EResultCode code);
    /// Tells `watch` of each request that a rule answered, on the thread that polls; an empty one stops it.
    void WatchAnswers(std::function<void(EPacketID)> watch);
    /// Ends the player's login, with a notice.
    void Kick(int64_t player, EKickReason reason);
    /// Kicks the player and refuses logins for that long. `reason` is one of the gateway's restriction numbers.
    void Ban(int64_t player, TimeSpan duration, int reason);
    /// Cuts every game and chat connection, and takes no new one until `Start`.
    void Stop();
    /// Brings the game and chat servers back on their old ports. They know only what the database holds.
    void Start();
    void Restart();

private:
    struct Members;
    std::unique_ptr<Members> m_members;
};

} // namespace orvex::server
