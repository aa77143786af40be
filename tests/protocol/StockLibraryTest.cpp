// Every message type, held against the stock Protocol Buffers library working from the same schemas.

#include "protocol/Catalogue.h"
#include "protocol/runtime/WireBuilder.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <tuple>

namespace orvex {
namespace {

namespace stock = google::protobuf;
using StockField = stock::FieldDescriptor;

/// The same message, built once with each library.
struct Twins {
    WireMessage ours;
    std::unique_ptr<stock::Message> theirs;
};

enum class Fill { EveryField, SomeFields };

/// The reader's own rules where they part from the stock library's, put as what the stock library must be given to
/// read the bytes as the reader does (docs/protocol.md, "What the reader accepts"):
/// - a tag or a length may take up to ten bytes, as any varint: it is read as its shortest form;
/// - a tag above 32 bits is refused, where the stock library drops its high bits;
/// - more than 64 levels of records and groups, or more than 64 MiB, are refused.
/// It walks the bytes as the reader does, with the stock descriptors for which fields hold records.
class ReaderRules {
public:
    enum class Verdict { Normal, Refused, Malformed };

    static constexpr int MaxNesting = 64;
    static constexpr size_t MaxSize = 64 << 20;

    /// Malformed bytes are left as they are: the stock library judges them.
    static Verdict Rewrite(const stock::Descriptor& type, ByteView bytes, Bytes& shortest)
    {
        if (bytes.size() > MaxSize)
            return Verdict::Refused;
        ReaderRules rules;
        rules.Message(&type, bytes, 0, shortest);
        return rules.m_verdict;
    }

private:
    static constexpr int MaxVarintBytes = 10;
    enum : uint64_t { VARINT, FIXED64, DELIMITED, START_GROUP, END_GROUP, FIXED32 };

    bool Failed(Verdict verdict)
    {
        if (m_verdict == Verdict::Normal)
            m_verdict = verdict;
        return false;
    }
    bool ok() const { return m_verdict == Verdict::Normal; }

    /// Up to ten bytes; bits beyond the 64th are dropped.
    bool ReadVarint(ByteView& in, uint64_t& value)
    {
        value = 0;
        for (int i = 0; i < MaxVarintBytes && i < static_cast<int>(in.size()); ++i) {
            value |= uint64_t{in[i] & 0x7Fu} << (7 * i);
            if ((in[i] & 0x80) == 0) {
                in = in.subspan(i + 1);
                return true;
            }
        }
        return Failed(Verdict::Malformed);
    }

    bool Take(ByteView& in, uint64_t count, ByteView& taken)
    {
        if (count > in.size())
            return Failed(Verdict::Malformed);
        taken = in.first(count);
        in = in.subspan(count);
        return true;
    }

    static void PutVarint(Bytes& out, uint64_t value)
    {
        for (; value >= 0x80; value >>= 7)
            out.push_back(static_cast<uint8_t>(value | 0x80));
        out.push_back(static_cast<uint8_t>(value));
    }

    /// The record type of a field that the reader reads as a record, or none.
    static const stock::Descriptor* RecordOf(const stock::Descriptor* type, uint64_t tag)
    {
        const StockField* field = type ? type->FindFieldByNumber(static_cast<int>(tag >> 3)) : nullptr;
        return field && field->type() == StockField::TYPE_MESSAGE && (tag & 7) == DELIMITED ? field->message_type()
                                                                                            : nullptr;
    }

    void Message(const stock::Descriptor* type, ByteView in, int depth, Bytes& out)
    {
        if (depth > MaxNesting)
            return void(Failed(Verdict::Refused));
        while (ok() && !in.empty()) {
            uint64_t tag = 0;
            if (ReadVarint(in, tag))
                Field(type, tag, in, depth, out);
        }
    }

    void Field(const stock::Descriptor* type, uint64_t tag, ByteView& in, int depth, Bytes& out)
    {
        if (tag > UINT32_MAX)
            return void(Failed(Verdict::Refused));
        if (tag >> 3 == 0)
            return void(Failed(Verdict::Malformed));
        const size_t start = out.size();
        PutVarint(out, tag);
        uint64_t value = 0;
        ByteView taken;
        const ByteView before = in;
        switch (tag & 7) {
        case VARINT:
            if (ReadVarint(in, value))
                out.insert(out.end(), before.begin(),
                           before.begin() + static_cast<ptrdiff_t>(before.size() - in.size()));
            return;
        case FIXED64:
            if (Take(in, 8, taken))
                out.insert(out.end(), taken.begin(), taken.end());
            return;
        case FIXED32:
            if (Take(in, 4, taken))
                out.insert(out.end(), taken.begin(), taken.end());
            return;
        case DELIMITED: {
            if (!ReadVarint(in, value) || !Take(in, value, taken))
                return;
            Bytes inner;
            if (const stock::Descriptor* record = RecordOf(type, tag))
                Message(record, taken, depth + 1, inner);
            else
                inner.assign(taken.begin(), taken.end());
            PutVarint(out, inner.size());
            out.insert(out.end(), inner.begin(), inner.end());
            return;
        }
        case START_GROUP:
            if (depth + 1 > MaxNesting)
                return void(Failed(Verdict::Refused));
            for (uint64_t inner = 0; ok() && ReadVarint(in, inner);) {
                if (inner == ((tag & ~uint64_t{7}) | END_GROUP))
                    return PutVarint(out, inner);
                Field(nullptr, inner, in, depth + 1, out);
            }
            return;
        default: out.resize(start); return void(Failed(Verdict::Malformed));
        }
    }

    Verdict m_verdict = Verdict::Normal;
};

const MessageSchema& SchemaNamed(std::string_view name)
{
    return **std::ranges::find(AllMessageSchemas(), name, [](const MessageSchema* each) { return each->name; });
}

/// What the reader makes of the bytes, and what the rules say that it must: the stock library's reading of them, or of
/// their shortest form, or a refusal.
struct Readings {
    std::optional<Bytes> actual, expected;
};

class StockLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream input(ORVEX_BUILD_DIR "/generated/protocol/Messages.descriptors", std::ios::binary);
        stock::FileDescriptorSet files;
        ASSERT_TRUE(files.ParseFromIstream(&input));
        ASSERT_GT(files.file_size(), 0);
        for (const auto& file : files.file())
            ASSERT_TRUE(m_pool.BuildFile(file));
        for (const MessageSchema* schema : AllMessageSchemas())
            m_schemas["OrvexRPG." + std::string(schema->name)] = schema;
    }

    std::unique_ptr<stock::Message> NewStock(const MessageSchema& schema)
    {
        const auto* type = m_pool.FindMessageTypeByName("OrvexRPG." + std::string(schema.name));
        return std::unique_ptr<stock::Message>(m_factory.GetPrototype(type)->New());
    }

    /// Goes by the stock descriptor, so that nothing of our own tables is taken on trust.
    Twins MakeTwins(const MessageSchema& schema, Fill fill)
    {
        WireBuilder ours{WireMessage(schema)};
        auto theirs = NewStock(schema);
        const stock::Descriptor& type = *theirs->GetDescriptor();
        for (int i = 0; i < type.field_count(); ++i) {
            const StockField& field = *type.field(i);
            const bool isSet = fill == Fill::EveryField || field.is_required() || m_random() % 2 == 0;
            for (int values = !isSet ? 0 : field.is_repeated() ? 3 : 1; values > 0; --values)
                PutValue(ours, IndexOf(schema, field.name()), *theirs, field, fill);
        }
        return {ours.Build(), std::move(theirs)};
    }

    /// Damage number `attempt` of a run: a byte set, the bytes cut, or continuation bytes put in.
    void Damage(Bytes& bytes, int attempt)
    {
        if (bytes.empty())
            return;
        const size_t at = m_random() % bytes.size();
        switch (attempt % 4) {
        case 0: bytes.resize(m_random() % (bytes.size() + 1)); break;
        case 1: bytes[at] = static_cast<uint8_t>(m_random()); break;
        case 2: {
            // Before a byte that ends a varint, so that the varint grows by up to nine bytes.
            const size_t run = 1 + m_random() % 9;
            bytes[at] |= 0x80;
            bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at) + 1, run - 1, 0x80);
            bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at + run), static_cast<uint8_t>(m_random() % 0x80));
            break;
        }
        default:
            bytes[at] = static_cast<uint8_t>(m_random());
            bytes[m_random() % bytes.size()] = static_cast<uint8_t>(m_random());
            break;
        }
    }

    /// The reader's result, as the bytes it would write again, or none when it refuses; and the stock library's, as
    /// the reader's rules have it.
    Readings Read(const MessageSchema& schema, ByteView bytes)
    {
        Readings readings;
        try {
            readings.actual = WireMessage::Parse(schema, bytes).ToByteArray();
        } catch (const InvalidMessageError&) {
        }

        const auto theirs = NewStock(schema);
        Bytes shortest;
        switch (ReaderRules::Rewrite(*theirs->GetDescriptor(), bytes, shortest)) {
        case ReaderRules::Verdict::Refused: return readings;
        case ReaderRules::Verdict::Malformed: shortest.assign(bytes.begin(), bytes.end()); break;
        case ReaderRules::Verdict::Normal: break;
        }
        if (theirs->ParseFromString(std::string(AsText(shortest)))) {
            theirs->DiscardUnknownFields();
            readings.expected = ToBytes(theirs->SerializeAsString());
        }
        return readings;
    }

    std::mt19937_64 m_random;

private:
    static int IndexOf(const MessageSchema& schema, std::string_view name)
    {
        return static_cast<int>(std::ranges::find(schema.fields, name, &FieldSchema::name) - schema.fields.begin());
    }

    /// Of either sign and of every varint length, zero included.
    int64_t NextNumber()
    {
        const auto bits = static_cast<int64_t>(m_random());
        return bits >> m_random() % 64;
    }

    void PutValue(WireBuilder& ours, int index, stock::Message& theirs, const StockField& field, Fill fill)
    {
        const stock::Reflection& reflection = *theirs.GetReflection();
        switch (field.type()) {
        case StockField::TYPE_MESSAGE: {
            Twins record = MakeTwins(*m_schemas.at(field.message_type()->full_name()), fill);
            if (field.is_repeated()) {
                ours.AddRecordAt(index, record.ours);
                return reflection.AddAllocatedMessage(&theirs, &field, record.theirs.release());
            }
            ours.SetRecordAt(index, record.ours);
            return reflection.SetAllocatedMessage(&theirs, record.theirs.release(), &field);
        }
        case StockField::TYPE_STRING: {
            const std::string text = m_random() % 4 == 0 ? "" : "Zoë 용사" + std::string(m_random() % 200, 'x');
            ours.SetStringAt(index, text);
            return reflection.SetString(&theirs, &field, text);
        }
        case StockField::TYPE_FLOAT: {
            const float value = static_cast<float>(NextNumber()) / 7;
            ours.SetFloatAt(index, value);
            return reflection.SetFloat(&theirs, &field, value);
        }
        default: return PutNumber(ours, index, theirs, field);
        }
    }

    void PutNumber(WireBuilder& ours, int index, stock::Message& theirs, const StockField& field)
    {
        const stock::Reflection& reflection = *theirs.GetReflection();
        int64_t number = NextNumber();
        if (const auto* enumeration = field.enum_type())
            number = enumeration->value(static_cast<int>(m_random() % enumeration->value_count()))->number();
        else if (field.type() == StockField::TYPE_BOOL)
            number &= 1;

        if (field.is_repeated()) {
            ours.AddNumberAt(index, static_cast<int32_t>(number));
            return reflection.AddInt32(&theirs, &field, static_cast<int32_t>(number));
        }
        ours.SetNumberAt(index, number);
        switch (field.type()) {
        case StockField::TYPE_INT64: return reflection.SetInt64(&theirs, &field, number);
        case StockField::TYPE_UINT32: return reflection.SetUInt32(&theirs, &field, static_cast<uint32_t>(number));
        case StockField::TYPE_BOOL: return reflection.SetBool(&theirs, &field, number != 0);
        case StockField::TYPE_ENUM: return reflection.SetEnumValue(&theirs, &field, static_cast<int>(number));
        default: return reflection.SetInt32(&theirs, &field, static_cast<int32_t>(number));
        }
    }

    // It complains aloud of strings that are not UTF-8.
    stock::LogSilencer m_silencer;
    stock::DescriptorPool m_pool;
    stock::DynamicMessageFactory m_factory;
    std::map<std::string, const MessageSchema*> m_schemas;
};

TEST_F(StockLibrary, EveryMessageEncodesToTheSameBytesAndEachSideReadsTheOthers)
{
    for (const MessageSchema* schema : AllMessageSchemas()) {
        SCOPED_TRACE(schema->name);
        for (Fill fill : {Fill::EveryField, Fill::SomeFields}) {
            const auto [ours, theirs] = MakeTwins(*schema, fill);
            const Bytes ourBytes = ours.ToByteArray();
            const Bytes theirBytes = ToBytes(theirs->SerializeAsString());
            EXPECT_EQ(ourBytes, theirBytes);

            const WireMessage readByUs = WireMessage::Parse(*schema, theirBytes);
            EXPECT_EQ(readByUs, ours);
            EXPECT_EQ(readByUs.GetHashCode(), ours.GetHashCode());

            const auto readByThem = NewStock(*schema);
            EXPECT_TRUE(readByThem->ParseFromString(std::string(AsText(ourBytes))));
            EXPECT_EQ(readByThem->DebugString(), theirs->DebugString());
        }
    }
}

TEST_F(StockLibrary, DamagedBytesAreRefusedOrReadAsItReadsThem)
{
    // Each damage, over two encodings in a row (which show how repeated occurrences merge): a byte set to any value,
    // the bytes cut, or a run of continuation bytes put in, which lengthens a tag, a length or a value.
    constexpr int AttemptsPerMessage = 16;
    for (const MessageSchema* schema : AllMessageSchemas()) {
        for (int attempt = 0; attempt < AttemptsPerMessage; ++attempt) {
            Bytes bytes = MakeTwins(*schema, Fill::SomeFields).ours.ToByteArray();
            MakeTwins(*schema, Fill::SomeFields).ours.WriteTo(bytes);
            Damage(bytes, attempt);
            const Readings readings = Read(*schema, bytes);
            ASSERT_EQ(readings.actual, readings.expected) << schema->name << ", attempt " << attempt;
        }
    }
}

/// Every damage of one byte, to every value, and every cut, of encodings with records, a repeated record, strings
/// and varints of every length.
/// A message and a quarter of its bytes a case, so that each stays well within a test's time under the sanitizers.
class StockLibraryDamages : public StockLibrary, public testing::WithParamInterface<std::tuple<const char*, int>> {};

constexpr int DamageQuarters = 4;

TEST_P(StockLibraryDamages, EveryOneByteDamageAndEveryCutIsReadAsTheRulesSay)
{
    const auto [name, quarter] = GetParam();
    const MessageSchema& schema = SchemaNamed(name);
    const Bytes valid = MakeTwins(schema, Fill::EveryField).ours.ToByteArray();
    const size_t first = valid.size() * static_cast<size_t>(quarter) / DamageQuarters;
    const size_t last = valid.size() * static_cast<size_t>(quarter + 1) / DamageQuarters;
    for (size_t cut = first; cut < last; ++cut) {
        const Bytes bytes(valid.begin(), valid.begin() + static_cast<ptrdiff_t>(cut));
        const Readings readings = Read(schema, bytes);
        ASSERT_EQ(readings.actual, readings.expected) << name << ", cut at " << cut;
    }
    for (size_t at = first; at < last; ++at) {
        for (int value = 0; value < 256; ++value) {
            Bytes bytes = valid;
            bytes[at] = static_cast<uint8_t>(value);
            const Readings readings = Read(schema, bytes);
            ASSERT_EQ(readings.actual, readings.expected) << name << ", byte " << at << " set to " << value;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, StockLibraryDamages,
                         testing::Combine(testing::Values("P_MAIL_RECV_REQ", "P_MAIL_LIST_ACK", "P_KESTREL_LIST_REQ"),
                                          testing::Range(0, DamageQuarters)));

/// Each of the reader's own rules, on bytes written out by hand, beside what the stock library makes of them.
TEST_F(StockLibrary, TheReadersOwnRulesHoldWhereTheStockLibraryPartsFromThem)
{
    // A message of one required int64 field, number 1; field 15 is unknown to it.
    const MessageSchema& schema = SchemaNamed("P_KESTREL_LIST_REQ");
    const auto nested = [](int groups) {
        Bytes bytes{0x08, 0x05};
        bytes.insert(bytes.end(), static_cast<size_t>(groups), 0x7B);
        bytes.insert(bytes.end(), static_cast<size_t>(groups), 0x7C);
        return bytes;
    };
    const struct {
        const char* what;
        Bytes bytes;
        bool readerAccepts, stockAccepts;
    } cases[] = {
        {"the shortest tag", {0x08, 0x05}, true, true},
        {"a tag of five bytes within 32 bits", {0x88, 0x80, 0x80, 0x80, 0x00, 0x05}, true, true},
        {"a tag of six bytes", {0x88, 0x80, 0x80, 0x80, 0x80, 0x00, 0x05}, true, false},
        {"a tag of ten bytes", {0x88, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0x05}, true, false},
        {"a tag of eleven bytes",
         {0x88, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0x05},
         false,
         false},
        {"a tag of five bytes above 32 bits", {0x88, 0x80, 0x80, 0x80, 0x10, 0x05}, false, true},
        {"a length of six bytes", {0x08, 0x05, 0x7A, 0x81, 0x80, 0x80, 0x80, 0x80, 0x00, 0x2A}, true, false},
        {"an end-group tag that closes no group", {0x08, 0x05, 0x7C}, false, false},
        {"groups 64 deep", nested(ReaderRules::MaxNesting), true, true},
        {"groups 65 deep", nested(ReaderRules::MaxNesting + 1), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Readings readings = Read(schema, c.bytes);
        EXPECT_EQ(readings.actual.has_value(), c.readerAccepts);
        EXPECT_EQ(readings.actual, readings.expected);
        EXPECT_EQ(NewStock(schema)->ParseFromString(std::string(AsText(c.bytes))), c.stockAccepts);
    }

    Bytes oversized(ReaderRules::MaxSize + 1, 0);
    EXPECT_THROW(WireMessage::Parse(schema, oversized), InvalidMessageError);
}

} // namespace
} // namespace orvex
