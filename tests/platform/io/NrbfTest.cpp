/*
 * Object graphs are written to and read from the NRBF binary format. Round trips show that both
 * sides agree, while streams laid out by hand with HandMade show that they agree with the format
 * as well. Reading is led by the type the caller asks for, and anything that does not belong there
 * is an error. The rest feeds the reader broken or greedy streams, which must end in an error and
 * not in a crash or a huge allocation.
 */
#include "platform/io/Nrbf.h"

#include "platform/io/ByteCursor.h"
#include "platform/io/Encoding.h"
#include "platform/io/JsonMapping.h"
#include "support/Raises.h"
#include "support/SampleRecords.h"

namespace orvex {
namespace {

using namespace sample;

/// Writes a stream by hand, record by record. A `char` is one byte, an `int` four, and a text has its length first.
class HandMade {
public:
    // The header names object 1 as the root, so a stream must define an object with that id to be
    // read.
    HandMade() { Add('\0', 1, -1, 1, 0); }

    // The type of each argument picks the width, so '\0' and 0 write different bytes. The fold
    // writes the pieces from left to right.
    HandMade& Add(const auto&... pieces)
    {
        (Put(pieces), ...);
        return *this;
    }

    Bytes End() { return Add('\x0b').m_out.bytes; }

private:
    void Put(char byte) { m_out.Write(byte); }
    void Put(int number) { m_out.Write(number); }
    void Put(std::string_view text) { m_out.WriteText(text); }

    ByteWriter m_out;
};

// These are of type char so that Add writes them as single bytes. An int constant would take four
// and shift all that follows.
constexpr char ClassWithId = 1, SystemClass = 4, Class = 5, String = 6, BinaryArray = 7, Reference = 9, Null = 10;
constexpr char Library = 12, NullRun256 = 13, NullRun = 14, PrimitiveArray = 15, ObjectArray = 16, StringArray = 17;
constexpr char AsPrimitive = 0, AsObject = 2, AsSystemClass = 3, AsClass = 4, Int32 = 8;

TEST(Nrbf, EveryKindOfFieldComesBack)
{
    for (const Ref<Chest>& chest : {Chest::Full(), MakeRef<Chest>()})
        EXPECT_EQ(ToJson(Nrbf::Read<Ref<Chest>>(Nrbf::Write(chest))).ToString(), ToJson(chest).ToString());
}

TEST(Nrbf, WritesTheRecordsOfTheFormat)
{
    Link root;
    root.number = 7;
    root.next = {MakeRef<Link>()};
    const char* list = "System.Collections.Generic.List`1[[Game.Link, Code]]";

    HandMade expected;
    expected.Add(Library, 2, "Code");
    // After the names come the kinds of both members, then the details those kinds need: Int32 for
    // number and the list's name for next. The last 2 is the library, and the values follow in the
    // next line.
    expected.Add(Class, 1, "Game.Link", 2, "number", "next", AsPrimitive, AsSystemClass, Int32, list, 2);
    expected.Add(7, Reference, 3);
    expected.Add(SystemClass, 3, list, 3, "_items", "_size", "_version", AsClass, AsPrimitive, AsPrimitive);
    // The three values are the array, object 4, then a size of 1 and a version of 1.
    expected.Add("Game.Link[]", 2, Int32, Int32, Reference, 4, 1, 1);
    // The array has length 3, the number given to Write, so one link is followed by two nulls. Two
    // nulls are written singly; the three of array 7 become one run.
    expected.Add(BinaryArray, 4, '\0', 1, 3, AsClass, "Game.Link", 2, Reference, 5, Null, Null);
    // Object 5 takes its class from object 1 and so writes just its values. In the same way,
    // object 6 borrows the list class of object 3.
    expected.Add(ClassWithId, 5, 1, 0, Reference, 6);
    expected.Add(ClassWithId, 6, 3, Reference, 7, 0, 0);
    expected.Add(BinaryArray, 7, '\0', 1, 3, AsClass, "Game.Link", 2, NullRun256, '\3');

    EXPECT_EQ(Hex::Lower(Nrbf::Write(root, {"Game", "Code", 3})), Hex::Lower(expected.End()));
}

TEST(Nrbf, ReadsAnotherWritersStream)
{
    // The array comes before its list, members are in another order, one is unknown, and padding follows the end.
    HandMade stream;
    // The huge id must not become the size of a table. The array has 300 places, two references
    // and a run of 298 nulls, but the list's _size of 3 decides how many count.
    stream.Add(ObjectArray, 2'000'000'000, 300, Reference, 9, Reference, 9, NullRun, 298);
    stream.Add(Library, 4, "Elsewhere, Version=1.0.0.0");
    stream.Add(Class, 9, "Other.Link", 2, "gone", "number", AsObject, AsPrimitive, Int32, 4, String, 10, "?", 42);
    stream.Add(SystemClass, 1, "System.Collections.Generic.List`1[[Other.Link, Elsewhere, Version=1.0.0.0]]", 2);
    stream.Add("_size", "_items", AsPrimitive, AsObject, Int32, 3, Reference, 2'000'000'000);
    Bytes bytes = stream.End();
    bytes.resize(512);

    const auto links = Nrbf::Read<List<Ref<Link>>>(bytes);

    ASSERT_EQ(links.Count(), 3);
    EXPECT_EQ(links[0]->number, 42);
    // Two references to one id give one shared object, not two copies.
    EXPECT_EQ(links[1], links[0]);
    EXPECT_FALSE(links[2]);
}

TEST(Nrbf, BuildsOnlyTheExpectedTypes)
{
    // The second argument only carries the type to read. The result is a callable, so that the
    // exception arises inside the check.
    const auto read = []<class T>(const auto& written, T) { return [=] { Nrbf::Read<T>(Nrbf::Write(written)); }; };

    EXPECT_THAT(read(Chest::Full(), Ref<Link>()), Raises("Chest where Ref<sample::Link> belongs"));
    EXPECT_THAT(read(MakeRef<Link>(), Ref<NamedLink>()), Raises("belongs"));
    // The dictionaries are empty, so the declared types alone must be enough to refuse them.
    EXPECT_THAT(read(Dictionary<int, Ref<Link>>(), Dictionary<int, Ref<Chest>>()), Raises("belongs"));
    EXPECT_THAT(read(Dictionary<int, Ref<Link>>(), Dictionary<std::string, Ref<Link>>()), Raises("belongs"));
    EXPECT_THAT(read(Array<float>{1}, Array<int>()), Raises("belongs"));
    // Unlike the float array above, this gets as far as its values, and it is the value 256 that
    // does not fit.
    EXPECT_THAT(read(Array<int>{256}, Array<int8_t>()), Raises("256 where int8 belongs"));
}

TEST(Nrbf, RefusesHostileStreams)
{
    HandMade cyclic;
    // The array holds a link whose next refers back to the array.
    cyclic.Add(ObjectArray, 1, 1, Class, 2, "Link", 1, "next", AsObject, 9, Reference, 1);

    HandMade deep;
    // Each array is the single element of the one before it, so a reader that recursed without a
    // bound would exhaust the stack.
    for (int id = 1; id < 100'000; ++id)
        deep.Add(ObjectArray, id, 1);

    HandMade overlong;
    overlong.Add(SystemClass, 1, "System.Collections.Generic.List`1[[Link]]", 2, "_items", "_size");
    // The array has one place, but _size claims two.
    overlong.Add(AsObject, AsPrimitive, Int32, ObjectArray, 2, 1, Null, 2);

    // The claimed lengths must be checked against the bytes present before memory is reserved: a
    // few bytes here ask for INT32_MAX elements.
    const std::pair<Bytes, const char*> cases[] = {
        {cyclic.End(), "cycle"},
        {deep.End(), "too deeply"},
        {overlong.End(), "more elements"},
        {HandMade().Add(ObjectArray, 1, INT32_MAX, NullRun, INT32_MAX).End(), "more values than it has bytes"},
        {HandMade().Add(PrimitiveArray, 1, INT32_MAX, Int32).End(), "cut short"},
        {HandMade().Add(ObjectArray, 1, -1).End(), "negative"},
        {HandMade().Add(ObjectArray, 1, 2, NullRun256, '\3').End(), "does not fit"},
        {HandMade().Add(ObjectArray, 1, 1, Reference, 5).End(), "does not hold"},
        {HandMade().Add(ObjectArray, 1, 1, String, 1, "again").End(), "two objects"},
        {HandMade().Add(ClassWithId, 1, 1).End(), "takes its class"},
    };
    for (const auto& hostile : cases)
        EXPECT_THAT([&] { Nrbf::Read<List<Ref<Link>>>(hostile.first); }, Raises(hostile.second));
}

TEST(Nrbf, RefusesAStreamThatUnfoldsBeyondItsSize)
{
    constexpr int Count = 20'000;
    HandMade stream;
    // The stream takes about 200 KB: one text of 100,000 bytes and 19,999 references of 5 bytes.
    // Copied into separate strings, it would fill 2,000,000,000 bytes.
    stream.Add(StringArray, 1, Count, String, 2, std::string(100'000, 'x'));
    for (int i = 1; i < Count; ++i)
        stream.Add(Reference, 2);

    EXPECT_THAT([&] { Nrbf::Read<List<std::string>>(stream.End()); }, Raises("unfolds"));
}

TEST(Nrbf, ARepeatedKeyFailsTheWholeDictionary)
{
    Dictionary<std::string, int> rows;
    rows.Add("key1", 1);
    rows.Add("key2", 2);
    Bytes bytes = Nrbf::Write(rows);
    // The writer cannot produce a repeated key, so the last digit of "key2" is changed in the
    // bytes. The length stays the same, and the stream remains well formed.
    bytes[AsText(bytes).find("key2") + 3] = '1';

    EXPECT_THAT([&] { Nrbf::Read<decltype(rows)>(bytes); }, Raises("same key already exists"));
}

TEST(Nrbf, NoCutOrChangedByteGivesWorseThanAnError)
{
    const Bytes whole = Nrbf::Write(Chest::Full());
    for (size_t at = 0; at < whole.size(); ++at) {
        // Every shorter prefix must fail, even one that lacks just the end record.
        EXPECT_THROW(Nrbf::Read<Ref<Chest>>(ByteView(whole).first(at)), Error) << at;

        // Each changes one bit. The low bits turn a kind or id into a nearby one, and the top bit
        // can make a length negative.
        for (const int change : {1, 4, 0x80}) {
            Bytes changed = whole;
            changed[at] ^= change;
            try {
                Nrbf::Read<Ref<Chest>>(changed);
            } catch (const Error&) {
                // Many changes only give another value; any other exception, or a crash, fails the test.
            }
        }
    }
}

} // namespace
} // namespace orvex
