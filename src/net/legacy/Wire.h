#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Reflect.h"

#include <string>

/// Declares the fields of a record or message, in wire order, with the function that reads and writes them:
///
///     WIRE((int32_t, iMapID), (List<sQuest>, ms_lst), (List<sCard>, lst, &sCard::CarryEquipmentForm));
///
/// A list travels as a 32-bit count and then its records, whole or in the shorter form that its third entry names.
#define WIRE(...)                                                                                                      \
    ORVEX_FOR_EACH(WIRE_DECLARE, __VA_ARGS__)                                                                          \
    void CarryFields(Wire& wire)                                                                                       \
    {                                                                                                                  \
        ORVEX_FOR_EACH(WIRE_CARRY, __VA_ARGS__)                                                                        \
    }                                                                                                                  \
    static_assert(true)

#define WIRE_DECLARE(field) WIRE_DECLARE_FIELD field
#define WIRE_DECLARE_FIELD(Type, name, ...) Type name{};
#define WIRE_CARRY(field) WIRE_CARRY_FIELD field
#define WIRE_CARRY_FIELD(Type, name, ...) wire.Carry(name __VA_OPT__(, ) __VA_ARGS__);

namespace orvex::legacy {

class SockBuf;

/// Moves fields between a message and a buffer. A layout is written once against this and serves both directions.
class Wire {
public:
    virtual ~Wire() = default;

    template <class T>
        requires std::is_arithmetic_v<T>
    void Carry(T& number)
    {
        CarryBytes(&number, sizeof(T));
    }

    void Carry(std::string& text) { CarryText(text); }

    template <class Record>
    void Carry(List<Record>& list, void (Record::*form)(Wire&) = &Record::CarryFields)
    {
        // Incoming records are added one by one, so a false count runs out of bytes before it costs memory.
        const int count = CarryCount(list.Count());
        for (int i = 0; i < count; ++i)
            ((isReading() ? list.Add({}) : list[i]).*form)(*this);
    }

    template <class... Fields>
    void CarryEach(Fields&... fields)
    {
        (Carry(fields), ...);
    }

protected:
    virtual bool isReading() const = 0;
    virtual void CarryBytes(void* bytes, size_t count) = 0;
    virtual void CarryText(std::string& text) = 0;

    virtual int CarryCount(int32_t count)
    {
        Carry(count);
        return count;
    }
};

class WireReader final : public Wire {
public:
    explicit WireReader(SockBuf& buffer) : m_buffer(buffer) {}

private:
    bool isReading() const override { return true; }
    void CarryBytes(void* bytes, size_t count) override;
    void CarryText(std::string& text) override;

    SockBuf& m_buffer;
};

class WireWriter final : public Wire {
public:
    explicit WireWriter(SockBuf& buffer) : m_buffer(buffer) {}

private:
    bool isReading() const override { return false; }
    void CarryBytes(void* bytes, size_t count) override;
    void CarryText(std::string& text) override;

    SockBuf& m_buffer;
};

} // namespace orvex::legacy
