/*
 * Runs a connection from UpdateNetwork, which has to be called repeatedly: dispatch, deadlines and
 * queued frames advance in that pass. A frame given to SendPacket either leaves at once and
 * becomes m_waitingAck, or can wait in m_queueSendPacket until ProcessPacket sees the reply to the
 * one before it. A frame that the connector failed to send is kept in m_failedPacket, and
 * SendPacket lets no other frame out until it has gone.
 */
#include "net/transport/NetworkBase.h"

#include "foundation/Debug.h"
#include "foundation/TimeManager.h"
#include "protocol/Catalogue.h"

#include <algorithm>

namespace orvex {

namespace {

using EState = TcpConnector::EState;

// The division is done in float, so 1500 gives 1.5 and not 1.
float ToSeconds(int milliseconds)
{
    return float(milliseconds) / 1000;
}

/// Empty when the queue is.
template <class T>
T TakeFront(std::deque<T>& queue, std::mutex& mutex)
{
    // The lock ends with this call, so the caller handles the element unlocked and the I/O thread
    // can add more meanwhile.
    const std::lock_guard lock(mutex);
    if (queue.empty())
        return {};
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

NetworkBase::~NetworkBase() = default;

float NetworkBase::Now()
{
    // Time stands at 0 while there is no TimeManager.
    const auto clock = TimeManager::Instance();
    return clock ? clock->Time() : 0;
}

void NetworkBase::LogNetwork(std::string_view message)
{
    Debug::Log(message);
}

EState NetworkBase::connectorState() const
{
    return m_tcpConnector ? m_tcpConnector->state() : EState::IDLE;
}

bool NetworkBase::IsExistReservedPacket() const
{
    const std::lock_guard lock(m_packetLock);
    return !m_queueRecvPacket.empty();
}

bool NetworkBase::IsExistWaitPacket(EPacketID waitPacketID) const
{
    // Needs no lock, because only the main thread touches the send queue.
    return std::ranges::any_of(m_queueSendPacket,
                               [=](const Packet& queued) { return queued->waitingProtocolID() == int(waitPacketID); });
}

bool NetworkBase::Connect(std::string szIP, int iPort, int iBufferSize, TcpConnector::PacketParser packetParser,
                          int iHeaderSize, const Packet& sendPacket)
{
    m_szIP = std::move(szIP);
    m_iPortNo = iPort;
    m_iRetryConnectCount = 0;
    // Drops the old connector together with the news it posted, so that no event of the old
    // connection is taken for one of the new. Frames in the send queue stay and can go out on the
    // new connection.
    Close();

    m_tcpConnector = std::make_unique<TcpConnector>(iBufferSize, iHeaderSize, packetParser,
                                                    [this](const Packet& packet) { OnRecvPacket(packet); });
    // The start is handled directly inside the connector's call. The three events below are posted
    // instead and run in HearNews.
    m_tcpConnector->OnConnectionStarted.Add([this] { OnConnectionStarted(); });
    m_tcpConnector->OnConnectionCompleted.Add([this] { PostNews([this] { OnConnectionCompleted(); }); });
    m_tcpConnector->OnConnectionError.Add([this] { PostNews([this] { OnConnectionError(); }); });
    m_tcpConnector->OnSendingFailed.Add([this](const Packet& packet, const std::string& message) {
        // Packet and message are captured by copy, since the references may be gone by the time
        // the main thread runs this.
        PostNews([this, packet, message] { OnSendingFailed(packet, message); });
    });
    return Connect(sendPacket);
}

bool NetworkBase::Connect(Packet sendPacket)
{
    if (!m_tcpConnector || !m_tcpConnector->Connect(m_szIP, m_iPortNo, m_iSendTimeout, sendPacket))
        return false;
    LogNetwork(Format("Connecting to {0}:{1}", m_szIP, m_iPortNo));
    // An empty sendPacket clears the old wait. Otherwise a request whose reply was lost with the
    // old connection would keep isSendable() false.
    m_waitingAck = std::move(sendPacket);
    // Both deadlines use the connect timeout, as the first frame goes along with the connection.
    // With 20000 they lie 20 seconds ahead.
    m_fConnectingCancelTime = m_fSendingCancelTime = Now() + ToSeconds(m_iConnectTimeout);
    return true;
}

bool NetworkBase::RetryConnect()
{
    m_iRetryConnectCount = 0;
    return Connect(nullptr);
}

void NetworkBase::Close()
{
    m_waitingAck = nullptr;
    m_tcpConnector.reset();
    const std::lock_guard lock(m_packetLock);
    m_news.clear();
}

void NetworkBase::CloseForce()
{
    if (m_tcpConnector)
        m_tcpConnector->CloseForce();
    // Gone before the news is heard, so the handlers start with no connector and it can post
    // nothing more.
    m_tcpConnector.reset();
    HearNews();
}

void NetworkBase::CutConnection()
{
    if (m_tcpConnector)
        m_tcpConnector->Close();
}

void NetworkBase::Clear()
{
    m_queueSendPacket.clear();
    m_failedPacket = m_waitingAck = nullptr;
    const std::lock_guard lock(m_packetLock);
    m_queueRecvPacket.clear();
}

bool NetworkBase::SendPacket(const Packet& packet, bool bReserve)
{
    // A frame that could leave now still may not overtake those that were queued before it.
    const bool isNext = !m_failedPacket && (!bReserve || m_queueSendPacket.empty());
    if (isNext && isSendable()) {
        // From here isSendable() is false if the frame expects a reply, which keeps a second
        // request from leaving.
        m_waitingAck = packet;
        m_fSendingCancelTime = Now() + ToSeconds(m_iSendTimeout);
        m_tcpConnector->SendData(packet);
        return true;
    }

    if (bReserve)
        ReservePacket(packet, false);
    // Waiting behind another request on a live connection does not raise this, nor does a
    // connection that is down while a failed frame is still held.
    if (!m_failedPacket && !isConnected())
        onNeedReconnectServer.Raise();
    return false;
}

void NetworkBase::ReservePacket(const Packet& reqPacket, bool isFront)
{
    m_queueSendPacket.insert(isFront ? m_queueSendPacket.begin() : m_queueSendPacket.end(), reqPacket);
}

void NetworkBase::RetryFailedPacket()
{
    UpdateFailedPacket();
}

void NetworkBase::OnRecvPacket(const Packet& packet)
{
    const std::lock_guard lock(m_packetLock);
    m_queueRecvPacket.push_back(packet);
}

void NetworkBase::PostNews(std::function<void()> news)
{
    const std::lock_guard lock(m_packetLock);
    m_news.push_back(std::move(news));
}

void NetworkBase::OnConnectionEnded()
{
    m_waitingAck = nullptr;
    if (!m_bKeepConnecting)
        m_tcpConnector.reset();
}

void NetworkBase::ProcessPacket(const IPacket& packet)
{
    if (m_waitingAck && m_waitingAck->waitingProtocolID() == packet.protocolID())
        m_waitingAck = nullptr;
}

bool NetworkBase::OnSendingFailed(const Packet& reqPacket, const std::string& errMsg)
{
    if (!reqPacket)
        return false;
    LogNetwork(Concat(PacketName(reqPacket->protocolID()), " was not sent: ", errMsg));
    // No reply can come to a frame that was not sent, so waiting for it would block the resend.
    if (reqPacket == m_waitingAck)
        m_waitingAck = nullptr;
    m_failedPacket = reqPacket;
    return true;
}

void NetworkBase::UpdateNetwork()
{
    // News comes first, so that the steps after it know of failed frames and ended connections.
    // The failed frame goes before the queued ones. Dispatch follows the sending steps, so a reply
    // handled now frees the way for the queue on the next pass.
    HearNews();
    UpdateConnection();
    UpdateFailedPacket();
    UpdateReservedPacket();
    UpdatePackets();
    UpdateWaitingCount();
}

void NetworkBase::HearNews()
{
    while (const auto news = TakeFront(m_news, m_packetLock))
        news();
}

void NetworkBase::UpdateConnection()
{
    if (!m_bKeepConnecting || !m_tcpConnector)
        return;

    const EState state = connectorState();
    const bool isOverdue = (state == EState::SENDING && m_fSendingCancelTime < Now()) ||
                           (state == EState::CONNECTING && m_fConnectingCancelTime < Now());
    // An overdue connector is closed and then handled like an idle one, by the retry logic below.
    if (isOverdue)
        m_tcpConnector->Close();
    else if (state != EState::IDLE)
        return;

    if (m_iRetryConnectCount == GivenUp)
        return;
    // With a maximum of 3, three passes that find the connection lost each start a reconnection,
    // and the fourth gives up. GivenUp then makes later passes return above, so the loss is
    // reported once. With a maximum of 0 the first loss is reported at once.
    if (m_iRetryConnectCount < m_iMaxRetryCount) {
        ++m_iRetryConnectCount;
        Reconnect();
    } else {
        m_iRetryConnectCount = GivenUp;
        if (onDisconnected)
            onDisconnected.Raise();
        else
            OnConnectionError();
    }
}

void NetworkBase::UpdateFailedPacket()
{
    if (!m_failedPacket || !isSendable())
        return;
    // Must be emptied first, because SendPacket refuses to send while a failed frame is held.
    const Packet packet = std::exchange(m_failedPacket, nullptr);
    // The connection may have dropped since the test above.
    if (!SendPacket(packet, false))
        m_failedPacket = packet;
}

void NetworkBase::UpdateReservedPacket()
{
    // The front is removed only after it has left, so a refused frame keeps its place. Passing
    // false stops SendPacket from queueing it a second time.
    if (!m_failedPacket && !m_queueSendPacket.empty() && isSendable() && SendPacket(m_queueSendPacket.front(), false))
        m_queueSendPacket.pop_front();
}

void NetworkBase::UpdatePackets()
{
    // A handler that fails ends the pass: the frames behind it wait for the next update.
    while (const Packet packet = TakeFront(m_queueRecvPacket, m_packetLock)) {
        // The frame is already off the queue, so one whose handler fails is not dispatched again.
        if (!Guard(PacketName(packet->protocolID()), [&] { ProcessPacket(*packet); }))
            return;
    }
}

void NetworkBase::UpdateWaitingCount()
{
    // An idle connector never counts as busy, even with frames waiting, since nothing is under way
    // that could move them.
    const bool hasWork = m_failedPacket || !isSendable() || !m_queueSendPacket.empty();
    SetBusyStatus(hasWork && connectorState() != EState::IDLE);
}

void NetworkBase::SetBusyStatus(bool bBusy)
{
    // Stores the new value before raising, so a handler that reads isBusy() sees the current
    // state.
    if (std::exchange(m_bBusy, bBusy) != bBusy)
        onBusyStatus.Raise(bBusy);
}

} // namespace orvex
