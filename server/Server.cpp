/*
 * Assembles the whole local service in one object and gives tests a handle on it. Game and chat
 * work runs on one io context, driven by `Run` or `Poll`, while the web server answers logins on
 * its own threads. Both sides share the services and the platform, so operations that touch
 * accounts, switches or users take the services' lock first. Faults, bans and watchers are only
 * recorded here; the servers act on them when a request comes in.
 */
#include "server/Server.h"

#include "platform/io/File.h"
#include "protocol/account/Connection.h"
#include "server/chat/ChatServer.h"
#include "server/game/GameServer.h"
#include "server/web/Gateway.h"
#include "server/web/PlatformRoutes.h"

#include <csignal>
#include <deque>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/signal_set.hpp>

namespace orvex::server {

namespace {

struct Group {
    Group(asio::io_context& io, Services& services, Platform& platform, int id)
        : id(id), game(io, services, platform, id), chat(io, services, id)
    {}

    const int id;
    GameServer game;
    ChatServer chat;
};

// Creates the folder as a side effect. The services are built first, so the folder exists before
// the certificate is looked for in it.
std::string DatabaseFileIn(const std::string& folder)
{
    Directory::Create(folder);
    return Path::Combine(folder, "server.sqlite");
}

} // namespace

// The order of the fields is the order of construction, and it matters: the gateway's initialiser
// opens the groups, which need the services, the platform and the io context, and the web server's
// routes call the gateway.
struct Server::Members {
    explicit Members(const ServerOptions& options)
        : services(DatabaseFileIn(options.dataFolder), Path::Combine(options.contentFolder, "server/tables"),
                   options.seed),
          platform(services), certificate(Certificate::InFolder(options.dataFolder)),
          gateway(services, platform, OpenGroups()), web(services, certificate, options.webPort, Routes())
    {}

    List<Gateway::Group> OpenGroups()
    {
        List<Gateway::Group> listed;
        for (int id = 1; id <= GroupCount; ++id) {
            // The account check below keeps a reference to this group, so its address must not
            // change. A deque leaves its elements in place as it grows, where a vector would move
            // them.
            Group& group = groups.emplace_back(io, services, platform, id);
            const auto hasAccount = [&group](int64_t player) { return group.game.FindAccount(player).has_value(); };
            listed.Add({id, group.game.listener().port(), group.chat.listener().port(), hasAccount});
        }
        return listed;
    }

    WebServer::Routes Routes()
    {
        WebServer::Routes routes = PlatformRoutes(services, platform);
        // Runs on a web server thread, possibly as soon as that server is up, so the gateway must
        // be complete by then.
        routes[Gateway::Path] = [this](const Json& request) { return gateway.LogIn(request); };
        return routes;
    }

    // Group 1 is at index 0. An id of 0 or 3 makes `at` throw instead of reaching past the groups.
    Group& group(int id) { return groups.at(id - 1); }
    // Recursive because `Ban` calls `Kick` with the lock already held. Keep the result in a named
    // variable, as a discarded one unlocks at once.
    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(services.lock); }

    Services services;
    Platform platform;
    asio::io_context io;
    std::deque<Group> groups;
    Certificate certificate;
    Gateway gateway;
    /// Last, so that its threads end first.
    WebServer web;
};

Server::Server(const ServerOptions& options) : m_members(std::make_unique<Members>(options)) {}

Server::~Server() = default;

void Server::Run()
{
    asio::signal_set signals(m_members->io, SIGINT, SIGTERM);
    // The handler runs only inside `run`, and the pending wait also counts as work, so `run` does
    // not return merely because the servers are idle.
    signals.async_wait([this](std::error_code, int) { m_members->io.stop(); });
    m_members->io.restart();
    m_members->io.run();
}

bool Server::Poll()
{
    // A context that was stopped or ran out of work would run nothing more until it is restarted.
    m_members->io.restart();
    return m_members->io.poll() > 0;
}

std::string Server::webAddress() const
{
    return "127.0.0.1:" + std::to_string(m_members->web.port());
}

std::string Server::gatewayUrl() const
{
    return "https://" + webAddress() + Gateway::Path;
}

std::string Server::platformUrl() const
{
    return "https://" + webAddress() + PlatformPath;
}

std::string Server::certificateFile() const
{
    return m_members->certificate.file;
}

Json Server::ClientSettings(Json settings) const
{
    settings.Set("liveGatewayUrl", gatewayUrl());
    settings.Set("testGatewayUrl", gatewayUrl());
    settings.Set("platformUrl", platformUrl());
    settings.Set("trustedCertificateFile", certificateFile());
    // A veteran's account is ready for play at the first login, so the client has nothing to ask first.
    if (const auto lock = m_members->Lock(); m_members->services.switches.makesVeterans)
        settings.Set("preparedLogin", "guest");
    return settings;
}

int Server::gamePort(int group) const
{
    return m_members->group(group).game.listener().port();
}

int Server::chatPort(int group) const
{
    return m_members->group(group).chat.listener().port();
}

Clock& Server::clock()
{
    return m_members->services.clock;
}

Tables& Server::tables()
{
    return m_members->services.tables;
}

Credentials Server::SignIn(const std::string& device, const std::string& provider)
{
    const auto lock = m_members->Lock();
    return m_members->platform.SignIn(provider, device);
}

Account Server::AccountOf(int64_t player, int group)
{
    const auto lock = m_members->Lock();
    // The result is copied out before the lock is released.
    const auto account = m_members->group(group).game.FindAccount(player);
    if (!account)
        Fail("There is no account " + std::to_string(player));
    return *account;
}

void Server::Edit(int64_t player, const std::function<void(Turn&)>& change, int group)
{
    const auto lock = m_members->Lock();
    m_members->group(group).game.Edit(player, change);
}

void Server::Switch(const std::function<void(Switches&)>& change)
{
    const auto lock = m_members->Lock();
    change(m_members->services.switches);
}

void Server::WatchAnswers(std::function<void(EPacketID)> watch)
{
    const auto lock = m_members->Lock();
    m_members->services.answered = std::move(watch);
}

void Server::Spoil(EPacketID request, EFault fault)
{
    // Faults queue up per request id, so two calls for one id spoil two requests.
    Switch([&](Switches& switches) { switches.faults.GetOrAdd(request).Add({fault}); });
}

void Server::Refuse(EPacketID request, EResultCode code)
{
    Switch([&](Switches& switches) { switches.faults.GetOrAdd(request).Add({EFault::REFUSE, code}); });
}

void Server::Kick(int64_t player, EKickReason reason)
{
    const auto lock = m_members->Lock();
    for (Group& group : m_members->groups)
        group.game.Kick(player, P_KICK_FROM_SERVER::CreateBuilder().SetReason(reason).Build());
}

void Server::Ban(int64_t player, TimeSpan duration, int reason)
{
    const auto lock = m_members->Lock();
    // The ban is stored before the kick, so a player who is thrown out and comes straight back
    // already meets it. A day adds 86400 to the clock, and part of a second is dropped.
    m_members->platform.Edit(player, [&](PlatformUser& user) {
        user.bannedUntil = clock().now() + static_cast<int>(duration.totalSeconds());
        user.banReason = reason;
    });
    Kick(player, EKickReason::KS_GM_USER_RESTRICTION);
}

void Server::Stop()
{
    // The web server is left running, so the gateway still answers while the groups are down.
    for (Group& group : m_members->groups) {
        group.game.listener().Stop();
        group.chat.listener().Stop();
    }
}

void Server::Start()
{
    // The gateway's list of ports was made once, in `OpenGroups`, so the listeners have to return
    // on the same ones.
    for (Group& group : m_members->groups) {
        group.game.listener().Start();
        group.chat.listener().Start();
    }
}

void Server::Restart()
{
    Stop();
    Start();
}

} // namespace orvex::server
