// Our messages against the classes that stock protoc generates for the lite runtime.

#include "benchmarks/Compare.h"
#include "protocol/account/Login.h"
#include "protocol/account/Login.pb.h"
#include "protocol/hero/HeroList.h"
#include "protocol/hero/HeroList.pb.h"

#include <random>

namespace orvex {
namespace {

constexpr int HeroCount = 100;

/// Sets every field to the sort of value that a server sends: times, a few large amounts, and many small counts.
WireMessage Filled(const MessageSchema& schema, std::mt19937& random)
{
    WireBuilder builder{WireMessage(schema)};
    // Counts the fields in schema order, which is how the builder's calls address them, so it has
    // to advance once for every field, whichever branch set it.
    int index = 0;
    for (const FieldSchema& field : schema.fields) {
        // Lists are tested before single records because both carry a record schema; in the other
        // order a list would be taken for one record.
        if (field.kind == FieldKind::RecordList) {
            for (int i = 0; i < HeroCount; ++i)
                builder.AddRecordAt(index, Filled(*field.record, random));
        } else if (field.record) {
            builder.SetRecordAt(index, Filled(*field.record, random));
        } else if (field.kind == FieldKind::String) {
            builder.SetStringAt(index, "Wanderer");
        } else if (field.enumeration) {
            // The first declared member is a number that the enumeration surely knows, which a
            // random one might not be.
            builder.SetNumberAt(index, field.enumeration->members.front().number);
        } else if (field.name.ends_with("Time")) {
            // Gives 1,700,000,000 to 1,700,999,999, which takes five bytes as a varint.
            builder.SetNumberAt(index, 1'700'000'000 + random() % 1'000'000);
        } else {
            // Large amounts run from 0 to 999,999, up to three bytes as a varint; the other
            // numbers stay below 60 and take one.
            const bool isLarge = field.name.ends_with("Id") || field.name.ends_with("Exp") || field.name == "Gold";
            builder.SetNumberAt(index, random() % (isLarge ? 1'000'000 : 60));
        }
        ++index;
    }
    return builder.Build();
}

template <class T>
Bytes SampleBytes()
{
    // Default-constructed, the generator starts from the same seed on each call, so both sides of
    // a comparison work on identical bytes.
    std::mt19937 random;
    return Filled(T::Schema, random).ToByteArray();
}

template <class T>
void Decode(benchmark::State& state)
{
    const Bytes bytes = SampleBytes<T>();
    for (auto _ : state)
        benchmark::DoNotOptimize(T::ParseFrom(bytes));
}

template <class T, class Stock>
void DecodeStock(benchmark::State& state)
{
    const Bytes bytes = SampleBytes<T>();
    for (auto _ : state) {
        // A new message for each pass counts its construction and destruction in the time, and
        // keeps a pass from reusing the memory of the one before.
        Stock message;
        if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
            state.SkipWithError("The stock class refused the sample");
    }
}

template <class T>
void Encode(benchmark::State& state)
{
    // Parsed once outside the loop, so that only the encoding is timed.
    const T message = T::ParseFrom(SampleBytes<T>());
    for (auto _ : state)
        benchmark::DoNotOptimize(message.ToByteArray());
}

template <class T, class Stock>
void EncodeStock(benchmark::State& state)
{
    Stock message;
    if (!message.ParseFromString(std::string(AsText(SampleBytes<T>()))))
        state.SkipWithError("The stock class refused the sample");
    for (auto _ : state)
        benchmark::DoNotOptimize(message.SerializeAsString());
}

constexpr auto DecodeHeroes = Decode<P_KESTREL_LIST_ACK>;
constexpr auto EncodeHeroes = Encode<P_KESTREL_LIST_ACK>;
constexpr auto DecodeLogin = Decode<P_LOGIN_ACK>;
constexpr auto EncodeLogin = Encode<P_LOGIN_ACK>;

// The parentheses around the stock function keep the comma between its template arguments from
// splitting the macro's argument.
COMPARE("Decode 100 heroes", DecodeHeroes, (DecodeStock<P_KESTREL_LIST_ACK, OrvexRPG::P_KESTREL_LIST_ACK>), 1.0);
COMPARE("Encode 100 heroes", EncodeHeroes, (EncodeStock<P_KESTREL_LIST_ACK, OrvexRPG::P_KESTREL_LIST_ACK>), 1.0);
COMPARE("Decode the login reply", DecodeLogin, (DecodeStock<P_LOGIN_ACK, OrvexRPG::P_LOGIN_ACK>), 1.0);
COMPARE("Encode the login reply", EncodeLogin, (EncodeStock<P_LOGIN_ACK, OrvexRPG::P_LOGIN_ACK>), 1.0);

} // namespace
} // namespace orvex
