/*
 * Runs one socket at a time from connecting through reading and writing to closing. Connect starts
 * it, and ConnectResult begins the reading, reports the connection and sends the first frame. A
 * completed read goes through the cutter to the receiver and starts the next, until an error, an
 * empty read or a failed cut closes the socket. State, socket and cutter are shared by the calling
 * thread and the completions, which is why they work under one recursive lock.
 */
#include "net/transport/TcpConnector.h"

#include "foundation/Debug.h"
#include "foundation/StringData.h"
#include "platform/io/TcpSocket.h"

namespace orvex {

namespace {

constexpr std::string_view Farewell = "bye";

} // namespace

TcpConnector::TcpConnector(int bufferSize, int headerSize, PacketParser parser, Receiver receiver)
    : m_cutter(bufferSize, headerSize, parser), m_OnRecvPacket(std::move(receiver))
{}

TcpConnector::~TcpConnector()
{
    // Completions that are already running still take the lock and compare the counter, so the
    // members have to outlive them. The waiting happens without the lock, which those completions
    // may need to finish.
    Close();
    TcpSocket::WaitForRunningCompletions();
}

TcpConnector::EState TcpConnector::state() const
{
    const Lock lock(m_lock);
    return m_state;
}

bool TcpConnector::isBusy() const
{
    const Lock lock(m_lock);
    return m_client != nullptr;
}

// Notes how many sockets had been dropped when the operation began. A read started at count 3
// finds 4 after a Close and does nothing, even if a new socket exists by then.
auto TcpConnector::ForThisSocket(auto completion)
{
    return [this, completion, socket = m_socketsDropped](auto... results) {
        const Lock lock(m_lock);
        if (socket == m_socketsDropped)
            completion(results...);
    };
}

bool TcpConnector::Connect(const std::string& IP, int port, int sendTimeout, const Packet& sendPacket)
{
    const Lock lock(m_lock);
    if (m_client) {
        OnBusyConnection.Raise(sendPacket);
        return false;
    }

    m_socketErrorText = FixedStringData::GetLocalizedString("GAME_INIT_PROGRESS.CHECK_SOCKET_ERROR");
    m_state = EState::CONNECTING;
    m_cutter.Reset();
    try {
        m_client = std::make_unique<TcpSocket>();
        m_client->sendTimeout(std::chrono::milliseconds(sendTimeout));
        m_client->Connect(
            IP, port, ForThisSocket([this, sendPacket](std::error_code error) { ConnectResult(error, sendPacket); }));
    } catch (const std::exception&) {
        FailConnecting(sendPacket);
        return false;
    }
    OnConnectionStarted.Raise();
    return true;
}

void TcpConnector::ConnectResult(std::error_code error, const Packet& sendPacket)
{
    if (error)
        return FailConnecting(sendPacket);
    StartRead();
    OnConnectionSuccess();
    SendData(sendPacket);
}

void TcpConnector::SendData(const Packet& sendPacket)
{
    if (!sendPacket)
        return;
    const Lock lock(m_lock);
    if (!m_client || !m_client->isConnected())
        return OnSendingFailed.Raise(sendPacket, "TcpConnector.SendData() - not connected");

    m_state = EState::SENDING;
    sendPacket->UpdateSequence();
    // The completion holds the frame, so the bytes behind the view live as long as it does.
    m_client->Write(sendPacket->rawData(),
                    ForThisSocket([this, sendPacket](std::error_code error) { SendResult(error, sendPacket); }));
}

void TcpConnector::SendResult(std::error_code error, const Packet& sendPacket)
{
    if (error)
        FailSending(sendPacket);
    else
        m_state = EState::CONNECTED;
}

void TcpConnector::FailSending(const Packet& sendPacket)
{
    // Closing comes first, so a listener that hears of the failure finds the state IDLE and no
    // socket in the way.
    CloseForce();
    OnSendingFailed.Raise(sendPacket, m_socketErrorText);
}

void TcpConnector::FailConnecting(const Packet& sendPacket)
{
    FailSending(sendPacket);
    OnConnectionError.Raise();
}

void TcpConnector::StartRead()
{
    m_client->Read(m_cutter.space(),
                   ForThisSocket([this](std::error_code error, size_t count) { ReceiveResult(error, count); }));
}

void TcpConnector::ReceiveResult(std::error_code error, size_t count)
{
    if (error || count == 0)
        return CloseForce();

    try {
        if (!m_cutter.Cut(count, m_OnRecvPacket))
            return CloseForce();
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
        return CloseForce();
    }
    // The receiver may have closed the connection while its frames were handed over.
    if (m_client)
        StartRead();
}

void TcpConnector::Close()
{
    const Lock lock(m_lock);
    if (!m_client)
        return;
    m_client->Close();
    m_client.reset();
    ++m_socketsDropped;
    OnConnectionClosed();
}

void TcpConnector::CloseForce()
{
    const Lock lock(m_lock);
    // FailConnecting can come here before a socket was made, and the listeners still need to hear
    // of the end.
    if (!m_client)
        return OnConnectionClosed();
    if (m_client->isConnected())
        m_client->WriteNow(AsBytes(Farewell));
    Close();
}

void TcpConnector::OnConnectionSuccess()
{
    const Lock lock(m_lock);
    m_state = EState::CONNECTED;
    OnConnectionCompleted.Raise();
}

void TcpConnector::OnConnectionClosed()
{
    const Lock lock(m_lock);
    m_state = EState::IDLE;
    OnConnectionEnded.Raise();
}

std::string TcpConnector::getIPAddress(const std::string& hostName, ADDRESSFAM family)
{
    if (hostName.empty())
        return {};
    const auto addresses =
        ResolveHost(hostName, family == ADDRESSFAM::IPv4 ? EAddressFamily::IPV4 : EAddressFamily::IPV6);
    return addresses.empty() ? std::string() : addresses.back();
}

} // namespace orvex
