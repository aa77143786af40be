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
    int index = 0;
    for (const FieldSchema& field : schema.fields) {
        if (field.kind == FieldKind::RecordList) {
            for (int i = 0; i < HeroCount; ++i)
                builder.AddRecordAt(index, Filled(*field.record, random));
        } else if (field.record) {
            builder.SetRecordAt(index, Filled(*field.record, random));
        } else if (field.kind == FieldKind::String) {
            builder.SetStringAt(index, "Wanderer");
        } else if (field.enumeration) {
            builder.SetNumberAt(index, field.enumeration->members.front().number);
        } else if (field.name.ends_with("Time")) {
            builder.SetNumberAt(index, 1'700'000'000 + random() % 1'000'000);
        } else {
            const bool isLarge = field.name.ends_with("Id") || field.name.ends_with("Exp") || field.name == "Gold";
            builder.SetNumberAt(index, random() % (isLarge ? 1'000'000 : 60));
        }
        ++index;
    }
    return builder.Build();
}

enum class Work { Decode, DecodeAndEncode };

template <class T>
Bytes SampleBytes()
{
    std::mt19937 random;
    return Filled(T::Schema, random).ToByteArray();
}

// Encoding is measured on a message just decoded: one that was encoded before would already know its size.
template <class T, Work work>
void Ours(benchmark::State& state)
{
    const Bytes bytes = SampleBytes<T>();
    for (auto _ : state) {
        const T message = T::ParseFrom(bytes);
        benchmark::DoNotOptimize(message);
        if constexpr (work == Work::DecodeAndEncode)
            benchmark::DoNotOptimize(message.ToByteArray());
    }
}

template <class T, class StockClass, Work work>
void Stock(benchmark::State& state)
{
    const Bytes bytes = SampleBytes<T>();
    for (auto _ : state) {
        StockClass message;
        if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
            state.SkipWithError("The stock class refused the sample");
        if constexpr (work == Work::DecodeAndEncode)
            benchmark::DoNotOptimize(message.SerializeAsString());
    }
}

template <class T, class StockClass>
bool CompareWithStock(const char* decodeTitle, const char* roundTripTitle)
{
    using enum Work;
    RegisterComparison(decodeTitle, Ours<T, Decode>, Stock<T, StockClass, Decode>, 1.0);
    return RegisterComparison(roundTripTitle, Ours<T, DecodeAndEncode>, Stock<T, StockClass, DecodeAndEncode>, 1.0);
}

[[maybe_unused]] const bool isHeroListCompared = CompareWithStock<P_KESTREL_LIST_ACK, OrvexRPG::P_KESTREL_LIST_ACK>(
    "Decode a list of 100 heroes", "Decode and encode a list of 100 heroes");
[[maybe_unused]] const bool isLoginCompared =
    CompareWithStock<P_LOGIN_ACK, OrvexRPG::P_LOGIN_ACK>("Decode the login reply", "Decode and encode the login reply");

} // namespace
} // namespace orvex
