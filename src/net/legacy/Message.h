#pragma once

#include "net/legacy/Packet.h"
#include "net/legacy/PacketIds.h"
#include "platform/runtime/Enum.h"

/// The first line of a message class: its constructors, given its id's enumeration and any `Message::Options`. The one
/// that takes bytes reads them at once, if the message is ever read.
#define MESSAGE(Name, Ids, ...)                                                                                        \
    Name() : Base(ToInt(Ids::Name##_ID), #Name, {__VA_ARGS__}) {}                                                      \
    explicit Name(Bytes arrMessage) : Name()                                                                           \
    {                                                                                                                  \
        ReadBytes(arrMessage);                                                                                         \
    }                                                                                                                  \
    void Carry(Wire& wire) override                                                                                    \
    {                                                                                                                  \
        Base::Carry(wire);                                                                                             \
        CarryFields(wire);                                                                                             \
    }                                                                                                                  \
    static_assert(true)

#define GAME_MESSAGE(Name, ...) MESSAGE(Name, ePacketID, __VA_ARGS__)
#define CHAT_MESSAGE(Name, ...) MESSAGE(Name, eCSPacketID, __VA_ARGS__)

/// The values of a reply's result byte: 0 is failure and 1 success.
#define RESULTS(...)                                                                                                   \
    ENUM_OF(RESULT, uint8_t, __VA_ARGS__);                                                                             \
    RESULTS_OF_THIS_REPLY

/// The same for a set that several replies share.
#define SHARED_RESULTS(Enumeration)                                                                                    \
    using RESULT = Enumeration;                                                                                        \
    RESULTS_OF_THIS_REPLY

#define RESULTS_OF_THIS_REPLY                                                                                          \
    const EnumInfo& results() const override                                                                           \
    {                                                                                                                  \
        return EnumInfoOf<RESULT>();                                                                                   \
    }                                                                                                                  \
    static_assert(true)

namespace orvex::legacy {

/// A packet whose fields are declared with `WIRE`.
class Message : public Packet {
public:
    struct Options {
        /// The name text, where it is not the class's name followed by "_ID".
        const char* name = nullptr;
        /// The name text of one that was made from bytes, where that differs again.
        const char* nameWhenRead = nullptr;
        /// The name text is the class's name alone.
        bool bareName = false;
        /// A request that is also read, or a reply that is also written.
        bool bothWays = false;
    };

    /// Nothing, for a message that does not travel that way.
    void read(SockBuf& ibuf) override;
    void write(SockBuf& obuf) override;

    /// The whole layout, whichever way the message travels.
    virtual void Carry(Wire&) {}

protected:
    enum class Direction { Outgoing, Incoming };

    Message(int id, const std::string& className, Options options, Direction direction);

    void ReadBytes(Bytes& bytes);
    /// For a message without fields; `WIRE` hides it.
    void CarryFields(Wire&) {}

private:
    const char* m_nameWhenRead;
    bool m_isRead;
    bool m_isWritten;
};

/// A message that the client writes.
class Request : public Message {
protected:
    using Base = Request;
    Request(int id, const char* name, Options options) : Message(id, name, options, Direction::Outgoing) {}
};

/// A message that the client reads, without a result text of its own.
class Incoming : public Message {
protected:
    using Base = Incoming;
    Incoming(int id, const char* name, Options options) : Message(id, name, options, Direction::Incoming) {}
};

/// An answer that starts with a result byte. A failure still carries the whole layout.
class Reply : public Incoming {
public:
    /// Names the packet and the result, and on a second line says what the result means.
    std::string getErrorMsg() const override;
    /// The key of the result's text; empty when it has none.
    std::string resultTextKey() const;

    void Carry(Wire& wire) override { wire.Carry(byRet); }

    uint8_t byRet = 0;

protected:
    using Base = Reply;
    using Incoming::Incoming;

    virtual const EnumInfo& results() const = 0;
    std::string FallbackText() const;
};

} // namespace orvex::legacy
