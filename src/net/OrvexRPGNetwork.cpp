#include "net/OrvexRPGNetwork.h"

#include "foundation/TimeManager.h"
#include "net/Prompts.h"
#include "net/StandaloneServer.h"
#include "platform/scene/Engine.h"
#include "protocol/account/Connection.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"

namespace orvex {

namespace {

using enum EPacketID;

constexpr auto ReconnectWait = "Reconnect";
constexpr float ReconnectRetrySeconds = 5;

const FrameStep restoreDefaults(Phase::Shutdown, "game connection", &OrvexRPGNetwork::RestoreDefaults);

} // namespace

REFLECT(OrvexRPGNetwork, Component) {}

void OrvexRPGNetwork::RestoreDefaults()
{
    StopKeepingConnection();
    isKickFromServer = m_bIsPreventDisconnect = m_bisReconnectServer = false;
    m_fWaitingPacketResponseTime = m_fReconnectTime = Never;
    onLoginComplete.Clear();
    onGatewayLoginAck.Clear();
    PacketGame::s_packetSequence = 0;
    s_timeClientGap = ServerClock::localTimeGap = {};
    ServerClock::SERVER_START_TIME = DateTime::UnixEpoch;
    ServerClock::currentServerTime = {};
}

void OrvexRPGNetwork::OnAwake()
{
    EngineManager::onLogOut.Add(this, &OrvexRPGNetwork::OnLogOut);
    onBusyStatus.Add(this, &OrvexRPGNetwork::ShowWaitingIndicator);
    onBusyStatus.Add(this, &OrvexRPGNetwork::WaitingPacketResponse);
    onNeedReconnectServer.Add(this, &OrvexRPGNetwork::OnNeedReconnectGameServer);
}

void OrvexRPGNetwork::OnQuit()
{
    EngineManager::onLogOut.RemoveAll(this);
    onBusyStatus.RemoveAll(this);
    onNeedReconnectServer.RemoveAll(this);
    Close();
}

void OrvexRPGNetwork::OnUpdate()
{
    UpdateNetwork();
    UpdateServerTime();
    UpdatePing();
    UpdateFailedQueue();
    UpdateWaitingPacketResponse();
}

void OrvexRPGNetwork::OnLogOut()
{
    if (m_fReconnectTime != Never)
        ShowWaitingIndicatorByName(false, ReconnectWait);
    StopKeepingConnection();
    // Closed first, so that no frame arrives after the queues are cleared.
    Close();
    Clear();
    ClearGateway();
    m_queueFailedPacket.clear();
    m_bNoticeFailed = false;
    isKickFromServer = false;
}

void OrvexRPGNetwork::StopKeepingConnection()
{
    m_bIsPreventDisconnect = m_bisReconnectServer = false;
    m_fWaitingPacketResponseTime = m_fReconnectTime = Never;
}

// ---- Sending ----

void OrvexRPGNetwork::SendPacketGameAndWait(EPacketID ePacketID, const WireMessage& message, EPacketID eWaitID,
                                            EDuplicate duplicate)
{
    if (duplicate == EDuplicate::DROP && IsExistWaitPacket(eWaitID))
        return;
    SendPacket(std::make_shared<PacketGame>(ePacketID, message.ToByteArray(), eWaitID), true);
}

void OrvexRPGNetwork::SendPacketGame(EPacketID ePacketID, const WireMessage& message)
{
    SendPacketGameAndWait(ePacketID, message, IPacket::NoReply);
}

void OrvexRPGNetwork::OnApplicationPause(bool)
{
    SendPing();
}

void OrvexRPGNetwork::UpdatePing()
{
    if (m_bKeepConnecting && m_fPingTime <= Now() && isConnected())
        SendPing();
}

void OrvexRPGNetwork::SendPing()
{
    m_fPingTime = Now() + m_fPingInterval;
    SEND_P_PING(UserManager::UserNo());
}

void OrvexRPGNetwork::SEND_P_PING(int64_t lGuid)
{
    const Bytes body = P_PING::CreateBuilder().SetGuid(lGuid).Build().ToByteArray();
    SendPacket(std::make_shared<PacketGame>(PID_PING, body, IPacket::NoReply), false);
}

// ---- Failed frames ----

bool OrvexRPGNetwork::OnSendingFailed(const Packet& reqPacket, const std::string& errMsg)
{
    if (!reqPacket || reqPacket->Is(PID_PING))
        return false;

    // The base holds one failed frame. A reconnect request is made anew for each try, and must not take that place.
    if (!reqPacket->Is(PID_RECONNECT_REQ))
        NetworkBase::OnSendingFailed(reqPacket, errMsg);
    else if (m_waitingAck == reqPacket)
        m_waitingAck = nullptr;
    m_queueFailedPacket.push_back({reqPacket, errMsg});
    return true;
}

void OrvexRPGNetwork::UpdateFailedQueue()
{
    if (StandaloneServer::isStandaloneMode() || m_bNoticeFailed || m_queueFailedPacket.empty())
        return;

    const FailedPacket failed = m_queueFailedPacket.front();
    if (failed.m_packet->Is(PID_LOGIN_REQ)) {
        m_bNoticeFailed = true;
        Prompts::ShowMessage(PopupText::Finished(failed.m_szMessage), {this, &OrvexRPGNetwork::OnConfirmFailed});
    } else if (!failed.m_packet->Is(PID_RECONNECT_REQ)) {
        // The base sends it again once there is a connection. Left at the head, it would stop every retry behind it.
        m_queueFailedPacket.pop_front();
        if (!m_bisReconnectServer && !isConnected())
            ReconnectGameServer();
    } else if (m_fReconnectElapsedTime > ReconnectRetrySeconds) {
        m_fReconnectElapsedTime = 0;
        m_queueFailedPacket.pop_front();
        ReconnectGameServer();
    } else {
        m_fReconnectElapsedTime += TimeManager::Instance()->DeltaTime();
    }
}

void OrvexRPGNetwork::OnConfirmFailed()
{
    m_bNoticeFailed = false;
    if (!m_queueFailedPacket.empty())
        m_queueFailedPacket.pop_front();
    Prompts::LogOut();
}

void OrvexRPGNetwork::ForgetFailedReconnects()
{
    std::erase_if(m_queueFailedPacket,
                  [](const FailedPacket& failed) { return failed.m_packet->Is(PID_RECONNECT_REQ); });
}

// ---- Watchdog and reconnection ----

void OrvexRPGNetwork::WaitingPacketResponse(bool bEnable)
{
    if (m_bIsPreventDisconnect)
        m_fWaitingPacketResponseTime = bEnable ? Now() + WAIT_PACKET_RESPONSE_TIME_SEC : Never;
}

void OrvexRPGNetwork::UpdateWaitingPacketResponse()
{
    if (!m_bIsPreventDisconnect)
        return WatchLoginReply();
    if (m_fReconnectTime < Now())
        OnReconnectLimit();
    if (m_waitingAck && m_waitingAck->Is(PID_RECONNECT_REQ))
        return;

    // A closed connection is not busy, so the watchdog alone would let its request wait for ever.
    const bool isCutOff = isWaitingAck() && !isKickFromServer && connectorState() == TcpConnector::EState::IDLE &&
                          !IsExistReservedPacket();
    if (isCutOff || m_fWaitingPacketResponseTime < Now()) {
        m_fWaitingPacketResponseTime = Never;
        ReconnectGameServer();
    }
}

void OrvexRPGNetwork::WatchLoginReply()
{
    // Nothing repairs the connection before the lobby is up. A request of the login whose reply does not come ends
    // the connection, and the login reports that as it reports a lost one; otherwise it would wait for ever.
    const Packet awaited = m_bKeepConnecting && isWaitingAck() ? m_waitingAck : nullptr;
    if (awaited != m_loginAwaited) {
        m_loginAwaited = awaited;
        m_fLoginReplyTime = Now() + WAIT_PACKET_RESPONSE_TIME_SEC;
    } else if (awaited && m_fLoginReplyTime < Now()) {
        m_loginAwaited = nullptr;
        CutConnection();
    }
}

void OrvexRPGNetwork::OnReconnectLimit()
{
    // A server that took the connection and never answered.
    if (isConnected())
        CloseForce();
    m_fReconnectTime = Never;
    m_bisReconnectServer = false;
    ShowWaitingIndicatorByName(false, ReconnectWait);
    ShowReconnectServer();
}

void OrvexRPGNetwork::OnNeedReconnectGameServer()
{
    ReconnectGameServer();
}

bool OrvexRPGNetwork::ReconnectGameServer()
{
    if (StandaloneServer::isStandaloneMode() || !m_bIsPreventDisconnect)
        return false;

    CloseForce();
    // This try replaces those that failed, which would otherwise start again over it.
    ForgetFailedReconnects();
    // Whatever asked for the reconnect, the request in flight leads on the new connection instead of being lost.
    if (isWaitingAck() && !m_waitingAck->Is(PID_RECONNECT_REQ))
        ReservePacket(m_waitingAck, true);

    if (!m_bisReconnectServer) {
        m_bisReconnectServer = m_bKeepConnecting = true;
        m_fPingTime = Now() + m_fPingInterval;
        m_fReconnectTime = Now() + RECONNECT_TIME;
        m_fReconnectElapsedTime = 0;
    }

    const Bytes body = P_RECONNECT_REQ::CreateBuilder().SetGuid(UserManager::UserNo()).Build().ToByteArray();
    const auto request = std::make_shared<PacketGame>(PID_RECONNECT_REQ, body, PID_RECONNECT_ACK);
    return Connect(m_szIP, m_iPortNo, m_iBufferSize, PacketGame::Create, PacketGame::HEADER_SIZE, request);
}

void OrvexRPGNetwork::OnConnectionStarted()
{
    if (m_bisReconnectServer && m_bIsPreventDisconnect)
        ShowWaitingIndicatorByName(true, ReconnectWait);
}

void OrvexRPGNetwork::OnConnectionCompleted()
{
    if (m_bisReconnectServer && m_bIsPreventDisconnect)
        ShowWaitingIndicatorByName(false, ReconnectWait);
    // The cycle's limit runs on until the server has answered.
    m_bisReconnectServer = false;
}

void OrvexRPGNetwork::OnConnectionEnded()
{
    NetworkBase::OnConnectionEnded();
    m_bisReconnectServer = false;
}

void OrvexRPGNetwork::OnConnectionError()
{
    // Lost between the login and the lobby's events, the connection has nobody to mend it, and every request after
    // would wait for ever. The player is told, and logs in again. Later on the watchdog reconnects.
    if (onConnectionError)
        onConnectionError.Raise();
    else if (!m_bIsPreventDisconnect)
        ShowRetryConfirm();
}

void OrvexRPGNetwork::OnReconnectAnswered()
{
    m_fReconnectTime = Never;
    // The connection stays busy throughout, so nothing else would watch the request that now leaves again.
    WaitingPacketResponse(isBusy());
}

// ---- What the player sees ----

void OrvexRPGNetwork::ShowReconnectServer()
{
    Prompts::AskToReconnect({this, &OrvexRPGNetwork::OnNeedReconnectGameServer});
}

void OrvexRPGNetwork::ShowRetryConfirm()
{
    if (isKickFromServer)
        return;
    StopKeepingConnection();
    Prompts::ShowNetworkError();
}

void OrvexRPGNetwork::ShowWaitingIndicator(bool bShow)
{
    Prompts::ShowWait(bShow);
}

void OrvexRPGNetwork::ShowWaitingIndicatorByName(bool bShow, const std::string& name)
{
    if (!StandaloneServer::isStandaloneMode())
        Prompts::ShowWait(bShow, name);
}

} // namespace orvex
