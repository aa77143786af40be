#pragma once

#include "net/transport/TcpConnector.h"
#include "platform/runtime/Event.h"

#include <deque>

namespace orvex {

class WireMessage;

/// What the game and chat connections share: one request in flight with a queue behind it, time-outs, a budget of
/// reconnections, and the dispatch of received frames in order of arrival.
///
/// The I/O thread only leaves frames and news in two locked queues. All else, every hook and event included, happens on
/// the main thread with no lock held, so a handler may send, close, clear or log out.
class NetworkBase {
public:
    using EventOn = Event<>;
    using EventOnBool = Event<bool>;

    /// Raised once a change.
    EventOnBool onBusyStatus;
    /// The reconnections are spent. While nobody listens, `onConnectionError` is raised in its place.
    EventOn onDisconnected;
    /// A frame was not sent because the connection is down.
    EventOn onNeedReconnectServer;
    EventOn onConnectionError;

    bool isConnected() const { return m_tcpConnector && m_tcpConnector->isConnected(); }
    bool isWaitingAck() const { return m_waitingAck && m_waitingAck->waitingProtocolID() > 0; }
    bool isSendable() const { return connectorState() == TcpConnector::EState::CONNECTED && !isWaitingAck(); }
    bool isBusy() const { return m_bBusy; }
    /// Whether a received frame waits for its dispatch.
    bool IsExistReservedPacket() const;
    /// Whether a queued frame awaits that reply. The frame in flight does not count.
    bool IsExistWaitPacket(EPacketID waitPacketID) const;

    /// Connects to a new address, with a fresh budget of reconnections. `sendPacket` may be empty.
    bool Connect(std::string szIP, int iPort, int iBufferSize, TcpConnector::PacketParser packetParser, int iHeaderSize,
                 const Packet& sendPacket);
    /// Connects to the same address again, with a fresh budget and no first frame.
    bool RetryConnect();
    void Close();
    /// Forgets every frame, and leaves the connection open.
    void Clear();

    /// True when the frame has left. Otherwise it is queued if `bReserve` is set, or else dropped.
    bool SendPacket(const Packet& packet, bool bReserve);
    void ReservePacket(const Packet& reqPacket, bool isFront);
    void RetryFailedPacket();

    /// One pass: watches the connection, sends at most one waiting frame, dispatches, and reports the busy status.
    void UpdateNetwork();

protected:
    static constexpr int m_iBufferSize = 16384;
    static constexpr float m_fPingInterval = 540;

    NetworkBase() = default;
    virtual ~NetworkBase();

    /// The client's clock, on which all deadlines are set.
    static float Now();
    static void LogNetwork(std::string_view message);

    TcpConnector::EState connectorState() const;
    bool Connect(Packet sendPacket);
    /// Says "bye" and drops the connector, once all that it had to report has been heard.
    void CloseForce();
    /// Closes the connector without a word and keeps it, so that the watch finds the connection lost.
    void CutConnection();

    virtual void OnConnectionStarted() {}
    virtual void OnConnectionCompleted() {}
    virtual void OnConnectionError() { onConnectionError.Raise(); }
    /// Not wired to the connector, whose closing is also a step of reconnecting.
    virtual void OnConnectionEnded();
    /// Ends the wait of the request that this frame answers.
    virtual void ProcessPacket(const IPacket& packet);
    /// Keeps the frame, to send it again before any other.
    virtual bool OnSendingFailed(const Packet& reqPacket, const std::string& errMsg);
    /// One reconnection out of the budget. It starts with the frame that was in flight.
    virtual void Reconnect() { Connect(m_waitingAck); }

    std::string m_szIP;
    int m_iPortNo = 0;
    /// Switches the watch on.
    bool m_bKeepConnecting = false;
    // In milliseconds.
    int m_iSendTimeout = 20000;
    int m_iConnectTimeout = 20000;
    int m_iMaxRetryCount = 0;

    std::deque<Packet> m_queueSendPacket;
    /// The frame in flight: the last that was handed to the connector.
    Packet m_waitingAck;

private:
    static constexpr int GivenUp = -1;

    // These two run on the I/O thread.
    void OnRecvPacket(const Packet& packet);
    void PostNews(std::function<void()> news);

    void HearNews();
    void UpdateConnection();
    void UpdateFailedPacket();
    void UpdateReservedPacket();
    void UpdatePackets();
    void UpdateWaitingCount();
    void SetBusyStatus(bool bBusy);

    int m_iRetryConnectCount = 0;
    float m_fConnectingCancelTime = 0;
    float m_fSendingCancelTime = 0;
    Packet m_failedPacket;
    bool m_bBusy = false;

    /// Guards the two queues below.
    mutable std::mutex m_packetLock;
    std::deque<Packet> m_queueRecvPacket;
    /// The connector's events, as calls for the main thread.
    std::deque<std::function<void()>> m_news;

    /// Last, so that it stops before the queues that it fills are gone.
    std::unique_ptr<TcpConnector> m_tcpConnector;
};

} // namespace orvex
