#pragma once

#include "protocol/account/Login.h"
#include "server/core/Listener.h"
#include "server/game/Turn.h"
#include "server/web/Platform.h"

namespace orvex::server {

/// A login that a reconnect can resume. It is saved with the account, so that it outlives a restart.
struct Session {
    static void Describe(Type<Session>& type);

    /// The client pings every nine minutes.
    static constexpr int IdleLimit = 30 * 60;

    int lastHeardTime = 0;
    /// The last request that was carried out, and the frames that answered it.
    int lastId = 0;
    int lastSequence = 0;
    std::string lastBodyDigest;
    Bytes lastAnswer;
};

/// One group's game server: logins, reconnects, and the transaction around each rule.
class GameServer {
public:
    GameServer(asio::io_context& io, Services& services, Platform& platform, int group);

    Listener& listener() { return m_listener; }
    std::optional<Account> FindAccount(int64_t player) const { return m_accounts.Find(player); }
    /// Runs `change` like a rule without a request, making the account if there is none.
    void Edit(int64_t player, const std::function<void(Turn&)>& change);
    /// Ends the player's login, and sends the notice before closing the connection.
    void Kick(int64_t player, const WireMessage& notice);

private:
    void OnFrame(Peer& peer, const Frame& frame);
    /// Each of these returns the frames that answer the request, or raises a refusal.
    Bytes Answer(Peer& peer, const Frame& frame, const WireMessage& request);
    Bytes LogIn(Peer& peer, const Frame& frame, const P_LOGIN_REQ& request);
    Bytes Reconnect(Peer& peer, int64_t player);
    Bytes Play(int64_t player, const Frame& frame, const WireMessage& request);

    void CheckLogin(Peer& peer, const P_LOGIN_REQ& request) const;
    void CheckStanding(int64_t player) const;
    void KeepAlive(int64_t player);
    Turn OpenOrCreate(int64_t player, int series);
    void SeedMadeUpPlayers();
    void Deliver(const List<Turn::Pushed>& pushes);

    Services& m_services;
    Platform& m_platform;
    const int m_group;
    Shelf<Account> m_accounts;
    Shelf<Session> m_sessions;
    Listener m_listener;
};

} // namespace orvex::server
