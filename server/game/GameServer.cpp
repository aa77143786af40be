/*
 * Turns each frame from a client into one answer: the frame is parsed, sent to login, reconnect,
 * ping or a game rule, and a refusal raised on the way becomes a failure reply. Connections carry
 * who is admitted, while the saved session carries the last request and its answer, so a player
 * can drop, reconnect and repeat a request without running it twice. Account changes happen inside
 * a database transaction, and pushes to other players go out after it. A login must come first,
 * since reconnecting needs the session that it saves.
 */
#include "server/game/GameServer.h"

#include "platform/io/Digest.h"
#include "platform/io/Encoding.h"
#include "platform/runtime/Reflect.h"
#include "protocol/Catalogue.h"
#include "protocol/account/Connection.h"
#include "server/game/Battles.h"
#include "server/game/LoginReply.h"
#include "server/game/Nicknames.h"
#include "server/game/Rules.h"
#include "server/game/StartingAccounts.h"

namespace orvex::server {

REFLECT(Session)
{
    FIELDS(lastHeardTime, lastId, lastSequence, lastBodyDigest, lastAnswer);
}

namespace {

using enum EResultCode;

/// A reply moves the client's sequence on. A request that echoes the old one therefore never saw that reply.
int16_t SequenceAfter(const Frame& request)
{
    // Wrapping to 1 before the count reaches NoSequence keeps a counted reply from carrying the
    // value that marks uncounted frames such as pushes.
    const bool wraps = request.sequence < 0 || request.sequence >= Frame::NoSequence - 1;
    return wraps ? 1 : static_cast<int16_t>(request.sequence + 1);
}

Bytes Encode(const WireMessage& message, int16_t sequence = Frame::NoSequence)
{
    return Frame::Of(message, sequence).Encode(EFraming::GAME);
}

// Returns no bytes when the request has no failure reply, and OnFrame then sends nothing. A
// refused reconnect is left uncounted, like a successful one.
Bytes EncodeRefusal(const Frame& request, EResultCode code)
{
    const auto reply = FailureReply(request.id, code);
    if (!reply)
        return {};
    return Encode(*reply, request.id == P_RECONNECT_REQ::PacketId ? Frame::NoSequence : SequenceAfter(request));
}

} // namespace

// The listener is declared last, so it is built after the shelves that its callback uses and
// destroyed before them. The group is part of the record kinds, which keeps the groups' accounts
// and sessions apart.
GameServer::GameServer(asio::io_context& io, Services& services, Platform& platform, int group)
    : m_services(services), m_platform(platform), m_group(group),
      m_accounts(services.database, Turn::KindInGroup(group, "account")),
      m_sessions(services.database, Turn::KindInGroup(group, "session")),
      m_listener(io, services, EFraming::GAME, 0, [this](Peer& peer, const Frame& frame) { OnFrame(peer, frame); })
{}

void GameServer::OnFrame(Peer& peer, const Frame& frame)
{
    const WireMessage request = ParsePacket(frame.id, frame.body);
    const Fault fault = m_services.switches.TakeFault(frame.id);
    if (LeavesUnanswered(fault, peer))
        return;

    Bytes answer;
    try {
        // A refusal ordered by a switch is raised inside the try, so it takes the same path to the
        // client as a rule's own refusal, and the request is not carried out.
        Require(fault.kind != EFault::REFUSE, fault.code);
        answer = Answer(peer, frame, request);
        if (!answer.empty() && m_services.answered)
            m_services.answered(frame.id);
    } catch (const Refusal& refusal) {
        answer = EncodeRefusal(frame, refusal.code);
    } catch (const std::exception&) {
        ReportCaughtError("The server's rule for " + PacketName(static_cast<int16_t>(frame.id)));
        answer = EncodeRefusal(frame, RC_WEB_FAIL);
    }
    if (!answer.empty())
        peer.Send(std::move(answer), fault.kind);
}

// Pings get no answer even before login. A request from a connection that is not admitted gets a
// kick notice sent directly, and the empty result keeps OnFrame from sending anything more.
Bytes GameServer::Answer(Peer& peer, const Frame& frame, const WireMessage& request)
{
    if (request.Is<P_LOGIN_REQ>())
        return LogIn(peer, frame, request.As<P_LOGIN_REQ>());
    if (request.Is<P_RECONNECT_REQ>())
        return Reconnect(peer, request.As<P_RECONNECT_REQ>().Guid());
    if (request.Is<P_PING>()) {
        KeepAlive(peer.admitted);
        return {};
    }
    if (peer.admitted == 0) {
        peer.Send(Encode(P_KICK_FROM_SERVER::CreateBuilder().SetReason(EKickReason::KS_NOT_AUTH_USER).Build()));
        peer.Close();
        return {};
    }
    return Play(peer.admitted, frame, request);
}

Bytes GameServer::LogIn(Peer& peer, const Frame& frame, const P_LOGIN_REQ& request)
{
    CheckLogin(peer, request);
    const int64_t player = request.Guid();
    // This must be decided before OpenOrCreate makes the account, after which the player would no
    // longer look new.
    const bool choosesNick =
        m_services.switches.asksForNickname && !m_services.switches.makesVeterans && !m_accounts.Find(player);
    // The first attempt carries the token and the platform's user id; the retry, a nickname alone.
    Require(!choosesNick || request.AuthToken().empty(), RC_MAKE_ACCOUNT);

    Bytes answer;
    m_services.database.Transact([&] {
        Turn turn = OpenOrCreate(player, request.KestrelSeries());
        if (choosesNick)
            ChooseNick(turn, request.Nick());
        turn.account.country = request.Country();
        GiveUpOpenBattles(turn);
        // The reply is built while newFriendPoints still holds what came in while the player was
        // away; clearing it first would hide those points from LoginReply.
        answer = Encode(LoginReply(turn), SequenceAfter(frame));
        // No pushes yet: the client is about to ask for every list.
        turn.account.newFriendPoints = 0;
        turn.Finish();

        peer.admitted = 0;
        // Kick erases the player's session, so the new one has to be saved after it. This
        // connection gives up its admission first, so that it is not treated as one of the
        // player's old ones.
        Kick(player, P_MULTI_LOGIN_USER_KICK::CreateBuilder().SetGuid(player).SetConnectionKey(0).Build());
        Session session;
        session.lastHeardTime = turn.now;
        m_sessions.Save(player, session);
    });
    // Set once the transaction has returned, so a login refused inside it admits nobody new.
    peer.admitted = player;
    return answer;
}

void GameServer::CheckLogin(Peer& peer, const P_LOGIN_REQ& request) const
{
    const int version = static_cast<int>(EProtocolVersion::GAME_PROTOCOL_VERSION);
    Require(request.ProtocolVersion() == version, RC_INVALID_PROTOCOL_VERSION);
    // A login without a token passes only on a connection where the same player was authenticated
    // before. For example, new player 42 sends a token, is claimed, gets RC_MAKE_ACCOUNT, and then
    // retries with a nickname and no token.
    const bool isRetry = request.AuthToken().empty() && peer.claimed != 0 && peer.claimed == request.Guid();
    Require(isRetry || m_platform.Authenticate(request.Guid(), request.AuthToken()), RC_PLINTH_AUTH_FAIL);
    // Recorded before the standing is checked, so a later refusal does not cost the connection its
    // right to retry.
    peer.claimed = request.Guid();
    CheckStanding(request.Guid());
}

// The state of the server and group is checked before the player's own. A ban whose end equals the
// current time has run out.
void GameServer::CheckStanding(int64_t player) const
{
    Require(!m_services.switches.isUnderMaintenance, RC_SERVER_UNDER_INSPECTION);
    Require(!m_services.switches.closedGroups.Contains(m_group), RC_NO_CONNECTABLE_SERVER);
    const PlatformUser user = m_platform.Find(player).value();
    Require(user.bannedUntil <= m_services.clock.now(), RC_RESTRICTION_USER);
    Require(!user.hasLeft, RC_DELETED_ACCOUNT);
}

// Resumes the saved session without touching its last answer, so a request repeated on the new
// connection can still be recognised. A session last heard 1800 seconds ago is accepted, one of
// 1801 is not, and a kicked player has none left to resume.
Bytes GameServer::Reconnect(Peer& peer, int64_t player)
{
    const auto session = m_sessions.Find(player);
    const bool isLive = session && m_services.clock.now() - session->lastHeardTime <= Session::IdleLimit;
    Require(isLive, RC_RELOGIN_LONG_TIME_NOT_USE);
    CheckStanding(player);

    peer.admitted = 0;
    for (const auto& abandoned : m_listener.PeersOf(player))
        abandoned->Close();
    peer.admitted = player;
    KeepAlive(player);
    return Encode(Success<P_RECONNECT_ACK>().Build());
}

void GameServer::KeepAlive(int64_t player)
{
    if (auto session = m_sessions.Find(player)) {
        session->lastHeardTime = m_services.clock.now();
        m_sessions.Save(player, *session);
    }
}

Bytes GameServer::Play(int64_t player, const Frame& frame, const WireMessage& request)
{
    const int id = static_cast<int>(frame.id);
    const std::string digest = Hex::Lower(Md5(frame.body));
    const Session session = m_sessions.Find(player).value();
    // A repeat must match in id, sequence and body. If a purchase was carried out but its reply
    // was lost, the same frame sent again gets the stored bytes and is not charged twice.
    if (session.lastId == id && session.lastSequence == frame.sequence && session.lastBodyDigest == digest)
        return session.lastAnswer;

    const Rule* rule = FindRule(frame.id);
    Require(rule != nullptr, RC_NOT_DEFINED);

    Bytes answer;
    List<Turn::Pushed> forOthers;
    m_services.database.Transact([&] {
        Turn turn(m_services, m_platform, m_group, m_accounts.Find(player).value());
        turn.CatchUp();
        answer = Encode((*rule)(turn, request), SequenceAfter(frame));
        // The player's own pushes are appended to the reply, so they are stored and repeated with
        // it. Those for others wait until the transaction is over.
        for (const Turn::Pushed& push : turn.Finish()) {
            if (push.player == player)
                std::ranges::copy(Encode(push.message), std::back_inserter(answer));
            else
                forOthers.Add(push);
        }
        // Reached only when the rule did not refuse, so a refused request is not remembered and
        // its repeat runs the rule again.
        m_sessions.Save(player, {turn.now, id, frame.sequence, digest, answer});
    });
    Deliver(forOthers);
    return answer;
}

// There is no reply to append to, so the edited player's pushes are delivered like anyone else's.
// The session and its stored answer stay as they were.
void GameServer::Edit(int64_t player, const std::function<void(Turn&)>& change)
{
    List<Turn::Pushed> pushes;
    m_services.database.Transact([&] {
        Turn turn = OpenOrCreate(player, 0);
        change(turn);
        pushes = turn.Finish();
    });
    Deliver(pushes);
}

void GameServer::Kick(int64_t player, const WireMessage& notice)
{
    // Without the session a reconnect is refused, so the player has to log in again.
    m_sessions.Erase(player);
    for (const auto& peer : m_listener.PeersOf(player)) {
        peer->Send(Encode(notice));
        peer->Close();
    }
}

// Needs a surrounding transaction, which both callers open, because it may create the made-up
// players as well. The series matters only for a new account.
Turn GameServer::OpenOrCreate(int64_t player, int series)
{
    SeedMadeUpPlayers();
    const auto saved = m_accounts.Find(player);
    Turn turn(m_services, m_platform, m_group, saved.value_or(Account()));
    if (!saved) {
        StartAccount(turn, player, series);
        if (m_services.switches.makesVeterans)
            MakeVeteran(turn);
    }
    turn.CatchUp();
    return turn;
}

void GameServer::SeedMadeUpPlayers()
{
    // Account 1 stands for the whole set: once it exists, raising MadeUpPlayerCount adds nobody to
    // that group.
    if (m_accounts.Find(1))
        return;
    for (int number = 1; number <= MadeUpPlayerCount; ++number) {
        Turn turn(m_services, m_platform, m_group, Account());
        MakeUpPlayer(turn, number);
        turn.Finish();
    }
}

// A player without an open connection gets nothing, and the push is not kept for later.
void GameServer::Deliver(const List<Turn::Pushed>& pushes)
{
    for (const Turn::Pushed& push : pushes) {
        for (const auto& peer : m_listener.PeersOf(push.player))
            peer->Send(Encode(push.message));
    }
}

} // namespace orvex::server
