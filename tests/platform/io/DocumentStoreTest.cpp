/*
 * A sealed document file is written in memory and read back through typed collections.
 * DocumentWriter gathers records under a collection name and an id, and Finish seals them with a
 * password. DocumentStore needs the same password and the unchanged bytes before it hands out a
 * collection, which then finds records by id or lists them.
 */
#include "platform/io/DocumentStore.h"

#include "platform/io/JsonMapping.h"
#include "support/Raises.h"
#include "support/SampleRecords.h"

#include <thread>

namespace orvex {
namespace {

using namespace sample;

constexpr auto Password = "sixteen letters!";

Bytes SampleFile()
{
    DocumentWriter writer;
    // The ids are added out of order and one is negative, so a listing in the order of adding
    // would be noticed.
    for (const int id : {30, -5, 4}) {
        NamedLink link;
        link.number = id;
        link.name = "link";
        writer.Add("links", id, link);
    }
    // The quote and dashes would break a query built by joining text, so the name must be handled
    // as plain data.
    writer.Add("chests'; --", "상자", *Chest::Full());
    // A collection without records still exists: it counts 0, where an unknown name raises an
    // error.
    writer.AddCollection("empty");
    return writer.Finish(Password);
}

TEST(DocumentStore, FindsByIdAndListsInIdOrder)
{
    const DocumentStore store(SampleFile(), Password);
    const auto chests = store.Collection("chests'; --", TypeOf<Chest>());
    // Read as the base class, which lacks one of the stored fields.
    const auto links = store.Collection("links", TypeOf<Link>());

    EXPECT_EQ(ToJson(*chests->Find("상자")), ToJson(*Chest::Full()));
    EXPECT_FALSE(chests->Find("other"));
    EXPECT_FALSE(links->Find(5));
    EXPECT_EQ(links->Count(), 3);
    EXPECT_EQ(store.Collection("empty", TypeOf<Link>())->Count(), 0);

    std::vector<int> numbers;
    for (const Ref<Object>& link : links->FindAll())
        numbers.push_back(Cast<Link>(link)->number);
    // Ids sort as signed numbers. As text, 30 would come before 4.
    EXPECT_THAT(numbers, testing::ElementsAre(-5, 4, 30));
}

TEST(DocumentStore, TheFileIsRepeatableAndOpensOnlyWholeAndWithItsPassword)
{
    const Bytes file = SampleFile();
    Bytes changed = file;
    changed[changed.size() / 2] ^= 1;

    // Equal content and password must give equal bytes, so nothing random or taken from the clock
    // may enter the file.
    EXPECT_EQ(file, SampleFile());
    EXPECT_THAT([&] { DocumentStore(file, "another password"); }, Raises("password is wrong"));
    EXPECT_THAT([&] { DocumentStore(changed, Password); }, Raises("damaged"));
    EXPECT_THAT([&] { DocumentStore(ByteView(file).first(file.size() - 1), Password); }, Raises("damaged"));
    EXPECT_THAT([&] { DocumentStore({}, Password); }, Raises("not a sealed file"));
    EXPECT_THAT([&] { DocumentStore(file, Password).Collection("other", TypeOf<Link>()); }, Raises("no collection"));
}

TEST(DocumentStore, ServesSeveralThreadsAtOnce)
{
    // The store is a temporary that ends with this statement, so the collection must keep alive
    // whatever it reads from. It is declared before the readers, whose destructors join the
    // threads while it still exists.
    const auto links = DocumentStore(SampleFile(), Password).Collection("links", TypeOf<Link>());

    std::vector<std::jthread> readers;
    for (const int id : {30, -5, 4}) {
        readers.emplace_back([&links, id] {
            for (int i = 0; i < 2000; ++i) {
                ASSERT_EQ(Cast<Link>(links->Find(id))->number, id);
                ASSERT_EQ(links->FindAll().Count(), 3);
            }
        });
    }
}

} // namespace
} // namespace orvex
