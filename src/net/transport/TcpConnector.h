#pragma once

#include "net/transport/FrameCutter.h"

#include <functional>
#include <mutex>
#include <system_error>

namespace orvex {

class TcpSocket;

/// One TCP connection that writes whole frames and cuts the frames that it reads. It has no queue and no time limit.
///
/// Its events run under its lock, on the thread that met them, which is mostly the I/O thread. So whoever sees a flag
/// change has had its events. Subscribe before connecting.
class TcpConnector {
public:
    enum class IPTYPE { LOCAL_IP, PUBLIC_IP };
    enum class ADDRESSFAM { IPv4, IPv6 };

    /// Like `Event`, for any thread.
    template <class... Args>
    class Signal {
    public:
        void Add(std::function<void(Args...)> listener) { m_listeners.push_back(std::move(listener)); }

        void Raise(Args... args) const
        {
            for (const auto& listener : m_listeners)
                listener(args...);
        }

    private:
        std::vector<std::function<void(Args...)>> m_listeners;
    };

    using PacketParser = FrameCutter::PacketParser;
    using Receiver = FrameCutter::Receiver;
    using EventPacket = Signal<const Packet&>;
    using EventPacketMsg = Signal<const Packet&, const std::string&>;
    using EventConnection = Signal<>;

    /// No frame longer than the buffer is accepted.
    TcpConnector(int bufferSize, int headerSize, PacketParser parser, Receiver receiver);
    ~TcpConnector();

    /// The frame is empty when a connect that carried none has failed.
    EventPacketMsg OnSendingFailed;
    /// A connect was asked for while a socket exists.
    EventPacket OnBusyConnection;
    EventConnection OnConnectionStarted, OnConnectionCompleted, OnConnectionEnded, OnConnectionError;

    enum class EState { IDLE, CONNECTING, CONNECTED, SENDING };

    EState state() const;
    bool isConnecting() const { return state() == EState::CONNECTING; }
    bool isConnected() const { return state() >= EState::CONNECTED; }
    bool isSending() const { return state() == EState::SENDING; }
    bool isBusy() const;

    /// `sendPacket` may be empty, and is written as soon as the connection is up. Main thread only.
    bool Connect(const std::string& IP, int port, int sendTimeout, const Packet& sendPacket);
    /// One write at a time: wait for `isSending` to end.
    void SendData(const Packet& sendPacket);
    /// Closes without a word.
    void Close();
    /// Says "bye" first, and raises `OnConnectionEnded` even without a socket.
    void CloseForce();

    // These change the state and raise the event without touching the socket.
    void OnConnectionSuccess();
    void OnConnectionClosed();

    /// The host's last address of that family, or an empty text. Blocks.
    static std::string getIPAddress(const std::string& hostName, ADDRESSFAM family);

private:
    using Lock = std::lock_guard<std::recursive_mutex>;

    /// Wraps a completion, so that it runs under the lock and only for the socket that started it.
    auto ForThisSocket(auto completion);

    void ConnectResult(std::error_code error, const Packet& sendPacket);
    void SendResult(std::error_code error, const Packet& sendPacket);
    void ReceiveResult(std::error_code error, size_t count);
    void StartRead();
    void FailSending(const Packet& sendPacket);
    void FailConnecting(const Packet& sendPacket);

    mutable std::recursive_mutex m_lock;
    std::unique_ptr<TcpSocket> m_client;
    int m_socketsDropped = 0;
    EState m_state = EState::IDLE;
    /// Looked up ahead, since the I/O thread may not read the text tables.
    std::string m_socketErrorText;

    FrameCutter m_cutter;
    const Receiver m_OnRecvPacket;
};

} // namespace orvex
