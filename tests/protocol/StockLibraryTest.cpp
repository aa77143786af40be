// Every message type, held against the stock Protocol Buffers library working from the same schemas.

#include "protocol/Catalogue.h"
#include "protocol/runtime/WireBuilder.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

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
    constexpr int AttemptsPerMessage = 12;
    for (const MessageSchema* schema : AllMessageSchemas()) {
        for (int attempt = 0; attempt < AttemptsPerMessage; ++attempt) {
            // Two encodings in a row are valid, and show how repeated occurrences merge.
            Bytes bytes = MakeTwins(*schema, Fill::SomeFields).ours.ToByteArray();
            MakeTwins(*schema, Fill::SomeFields).ours.WriteTo(bytes);
            bytes.resize(attempt % 4 == 0 ? m_random() % (bytes.size() + 1) : bytes.size());
            if (!bytes.empty())
                bytes[m_random() % bytes.size()] = static_cast<uint8_t>(m_random());

            std::optional<Bytes> expected;
            if (const auto theirs = NewStock(*schema); theirs->ParseFromString(std::string(AsText(bytes)))) {
                theirs->DiscardUnknownFields();
                expected = ToBytes(theirs->SerializeAsString());
            }

            std::optional<Bytes> actual;
            try {
                actual = WireMessage::Parse(*schema, bytes).ToByteArray();
            } catch (const InvalidMessageError&) {
                actual = std::nullopt;
            }
            ASSERT_EQ(actual, expected) << schema->name << ", attempt " << attempt;
        }
    }
}

} // namespace
} // namespace orvex
