/*
 * Writes tables and single records in the scrambled, enciphered, document and text forms and reads
 * them back through Table, BinaryLoader and the ciphers. Fruit is a small record whose rows differ
 * by name, so the name found under id 1 tells which file was loaded last. Asynchronous loads
 * finish on a worker, so CodeOnceLoaded waits for the background work before it reads the code. A
 * failed load must leave the earlier rows, which is why several tests load a good file first and a
 * bad one after it.
 */
#include "foundation/Settings.h"
#include "platform/io/BackgroundWork.h"
#include "platform/io/File.h"
#include "support/SampleRecords.h"
#include "support/TableFixture.h"
#include "support/World.h"
#include "tables/BinaryLoader.h"
#include "tables/CryptoAlgorithm.h"
#include "tables/Serializer.h"
#include "tables/TableData.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using sample::Prize;
using testing::ElementsAre;

class Fruit final : public TableData<int, Fruit> {
public:
    static constexpr auto TABLE_NAME = "FRUIT";
    static void Describe(Type<Fruit>& type);

    std::string name;
};

REFLECT(Fruit, TableRow)
{
    FIELDS(name);
}

Fruit::Rows FruitRows(std::initializer_list<std::pair<int, const char*>> fruits)
{
    Fruit::Rows rows;
    for (const auto& [id, name] : fruits) {
        const auto row = MakeRef<Fruit>();
        row->TID = id;
        row->name = name;
        rows.Add(id, row);
    }
    return rows;
}

// Puts id 2 before id 1, so the order of the file and the order of the keys can be told apart. The
// name given goes to id 1.
Bytes DocumentFile(const char* name)
{
    const Fruit::Rows rows = FruitRows({{2, "pear"}, {1, name}});
    return Serializer::DocumentTable(Value::Of(rows), Fruit::TABLE_NAME);
}

std::string NameOf(int id)
{
    // A missing row becomes the text "none", so a test can compare names without checking for null
    // first.
    const auto row = Fruit::GetTableData(id);
    return row ? row->name : "none";
}

class TableFormats : public TableFixture {
protected:
    int CodeOnceLoaded() const
    {
        BackgroundWork::WaitUntilIdle();
        return table.GetTableLoadCompleteCode();
    }

    World world;
    Table& table = Fruit::table();
    const std::string path = Fruit::GetTablePath();
    const std::string source = world.folder() + "/source";
    const std::string target = world.folder() + "/target";
};

TEST_F(TableFormats, TheScramblerFollowsThePositionInTheStream)
{
    const std::string& key = Settings::current().tableScramblerKey;
    // XOR with zero gives the key itself, so the written bytes show which part of the key was used
    // where.
    const Bytes zeros(40);
    MemoryStream inner;
    CryptoAlgorithm::XorStream scrambler(inner);
    scrambler.Write(ByteView(zeros).subspan(3, 7));
    // 7 + 23 = 30 bytes make exactly two rounds of the key. Starting the key again at each Write,
    // or taking the offset within the source for the position, would break the repeat.
    scrambler.Write(ByteView(zeros).subspan(9, 23));
    EXPECT_EQ(AsText(inner.bytes()), key + key);

    Bytes buffer(12, 9);
    // Positions 13 to 16 run over the end of the 15-byte key, so the read has to wrap round. Four
    // bytes come back as zeros, and the eight before the given span keep their 9.
    scrambler.Seek(13, ESeekOrigin::BEGIN);
    EXPECT_EQ(scrambler.Read(std::span(buffer).subspan(8)), 4u);
    EXPECT_THAT(buffer, ElementsAre(9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 0, 0));
}

TEST_F(TableFormats, AWrittenTableDecodesOnAWorkerAndABadOneLeavesTheRows)
{
    Serializer::Serialize(target, FruitRows({{2, "pear"}, {1, "plum"}}));
    const Bytes good = File::ReadAllBytes(target);
    files->Put(path, good);

    EXPECT_TRUE(Fruit::LoadTable());
    EXPECT_EQ(CodeOnceLoaded(), Table::Loaded);
    // Id 2 was written first and comes first: a scrambled table keeps the order of its file.
    EXPECT_EQ(Fruit::GetEnumerator()[0]->name, "pear");
    int length = 0;
    EXPECT_EQ(table.GetFilePosition(length), std::ssize(good));

    // Has no rows, so the type of its records is all that sets it apart from an empty fruit table.
    const Dictionary<int, Ref<sample::Chest>> otherRows;
    const Bytes ofOtherRecords = Serializer::ScrambledTable(Value::Of(otherRows));
    const Bytes unscrambled = Nrbf::Write(FruitRows({}));
    // In turn: an empty file, one cut short by its last byte, one that was not scrambled, and one
    // of another record type.
    for (const Bytes& bad : {Bytes(), Bytes(good.begin(), good.end() - 1), unscrambled, ofOtherRecords}) {
        files->Put(path, bad);
        Fruit::LoadTable();
        EXPECT_EQ(CodeOnceLoaded(), Table::FAILED);
        EXPECT_EQ(NameOf(1), "plum");
    }
}

TEST_F(TableFormats, EncryptReadsItsSourceBeforeItTouchesItsTarget)
{
    const List<Prize> prizes{{Prize::TYPE::GOLD, 1, 2}};
    ASSERT_TRUE(Serializer::SerializeNoCrypt(target, prizes));
    // Nothing was written to source, so both calls fail. That target can still be read afterwards
    // shows it was not emptied before the source had been opened.
    EXPECT_FALSE(Serializer::Encrypt(source, target));
    EXPECT_FALSE(Serializer::EncryptDES(source, target));
    EXPECT_THAT(BinaryLoader::LoadNoCrypt<Prize>(File::ReadAllBytes(target)).value(), ElementsAre(prizes[0]));
    // A file of another record type yields no value instead of misread numbers.
    EXPECT_FALSE(BinaryLoader::LoadNoCrypt<int>(File::ReadAllBytes(target)));

    // With one path for both, the file must be read completely before it is opened for writing.
    ASSERT_TRUE(Serializer::Encrypt(target, target));
    FileStream scrambled(target, EFileMode::READ);
    EXPECT_THAT(BinaryLoader::Load<Prize>(scrambled).value(), ElementsAre(prizes[0]));
}

TEST_F(TableFormats, EncipheredFilesOpenWithTheKeysOfTheSettings)
{
    using enum CryptoAlgorithm::ECryptoType;
    const Prize prize{Prize::TYPE::HERO, 3, 4};
    ASSERT_TRUE(Serializer::Serialize(target, prize));
    ASSERT_TRUE(Serializer::SerializeNoCrypt(source, prize));
    ASSERT_TRUE(Serializer::EncryptDES(source, source));
    const Bytes enciphered = File::ReadAllBytes(target);
    // Serialize gives the same bytes as writing plainly and then calling EncryptDES on the file in
    // place.
    EXPECT_EQ(File::ReadAllBytes(source), enciphered);

    CryptoAlgorithm crypto;
    // Encryption applies whichever transform it is handed, so with a decryptor it deciphers.
    EXPECT_EQ(Nrbf::Read<Prize>(crypto.Encryption(crypto.CreateDecryptor(DES), enciphered)), prize);

    const Settings& settings = Settings::current();
    // Derives the AES key apart from CryptoAlgorithm: 48 bytes, of which the first 32 are the key
    // and the last 16 the initialisation vector. A change to the rounds or to the split in one
    // place only makes the check below fail.
    const Bytes derived = Pbkdf2(settings.filePassPhrase, AsBytes(settings.fileSalt), 1000, 48);
    const Cipher aes(ECipher::AES, ByteView(derived).first(32), ByteView(derived).last(16));
    EXPECT_EQ(aes.Decrypt(crypto.Encryption(crypto.CreateEncryptor(AES), enciphered)), enciphered);
}

TEST_F(TableFormats, ADocumentTableOpensAtOnceAndOutlastsALogOut)
{
    files->Put(path, DocumentFile("plum"));

    EXPECT_TRUE(table.LoadTableFromBundle(path, true));
    // Read without waiting for the background work: opening a document table is complete when the
    // call returns.
    EXPECT_EQ(table.GetTableLoadCompleteCode(), Table::Loaded);
    table.UnloadTable();
    table.ClearTableData();

    // Rows are still found after UnloadTable and ClearTableData; DisposeTableData is the call that
    // closes the database.
    EXPECT_EQ(NameOf(1), "plum");
    EXPECT_EQ(NameOf(3), "none");
    // Each lookup builds a new row from the database, so two results for one id are different
    // objects and must not be compared by identity.
    EXPECT_NE(Fruit::GetTableData(1), Fruit::GetTableData(1));
    // Id 2 was written first, yet id 1 comes first: a document table is listed by key, unlike a
    // scrambled one.
    EXPECT_EQ(Fruit::GetEnumerator()[0]->TID, 1);

    table.DisposeTableData();
    EXPECT_EQ(NameOf(1), "none");
    EXPECT_EQ(Fruit::GetEnumerator().Count(), 0);
}

TEST_F(TableFormats, ADocumentFileThatCannotBeOpenedFailsEveryFormOfLoad)
{
    files->Put(path, DocumentFile("plum"));
    // Set after the file was made, so the file carries the old password and can no longer be
    // opened.
    Settings::current().tableDocumentPassword = "another password";

    // The asynchronous forms report the failure through the load code, the synchronous ones below
    // by returning false.
    table.LoadTableFromBundleToMemoryStream(path);
    EXPECT_EQ(CodeOnceLoaded(), Table::FAILED);
    table.LoadTableFromBundleToFileStream(path);
    EXPECT_EQ(CodeOnceLoaded(), Table::FAILED);
    EXPECT_FALSE(table.LoadTableFromBundleToMemoryStream_SYNC(path));
    EXPECT_FALSE(table.LoadTableFromBundleToFileStream_SYNC(path));
}

TEST_F(TableFormats, TheTemporaryFileIsRenewedWhenItIsStaleAndDoneWithoutWhenItCannotBe)
{
    const std::string temporary = BinaryLoader::GetFolioPath(Fruit::TABLE_NAME);
    EXPECT_THAT(temporary, testing::MatchesRegex(".*/Orvex_[0-9A-F]{32}\\.DB"));

    // A leftover under the temporary name must be replaced, not opened as the database.
    File::WriteAllText(temporary, "half written");
    files->Put(path, DocumentFile("plum"));
    EXPECT_TRUE(table.LoadTableFromBundleToFileStream_SYNC(path));
    EXPECT_EQ(NameOf(1), "plum");

    files->Put(path, DocumentFile("lime"));
    table.LoadTableFromBundleToFileStream(path);
    EXPECT_EQ(CodeOnceLoaded(), Table::Loaded);
    EXPECT_EQ(NameOf(1), "lime");
    // The temporary file holds exactly the bytes of the newest table, not those of "plum" from the
    // load before.
    EXPECT_EQ(File::ReadAllBytes(temporary), *files->Load(path));

    File::Delete(temporary);
    // A directory in its place means that the temporary file cannot be written. The load must
    // still succeed and show the new rows.
    Directory::Create(temporary);
    files->Put(path, DocumentFile("date"));
    table.LoadTableFromBundleToFileStream(path);
    EXPECT_EQ(CodeOnceLoaded(), Table::Loaded);
    EXPECT_EQ(NameOf(1), "date");
    EXPECT_TRUE(table.LoadTableFromBundleToFileStream_SYNC(path));
}

TEST_F(TableFormats, ADocumentFileCanBeReadWholeIntoRows)
{
    std::vector<std::pair<int64_t, int64_t>> progress;
    std::shared_ptr<TableRows> rows;
    BinaryLoader(table.schema())
        .LoadBytesAsync_Folio(
            std::make_shared<Bytes>(DocumentFile("plum")), Fruit::TABLE_NAME, [&](auto result) { rows = result; },
            [&](int64_t length, int64_t position) { progress.emplace_back(length, position); });
    // Both callbacks write to locals of this test, so they must have finished before those are
    // read or go out of scope.
    BackgroundWork::WaitUntilIdle();

    ASSERT_TRUE(rows);
    EXPECT_EQ(Fruit::RowsOf(*rows).At(0).value->name, "plum");
    // Two rows give (2, 0) and (2, 1): the position counts from 0 and does not reach the length.
    EXPECT_THAT(progress, ElementsAre(std::pair(2, 0), std::pair(2, 1)));
}

TEST_F(TableFormats, ATextTableWhoseParseStepFailsIsNotLoaded)
{
    // The row is added before the failure, so a failed parse leaves a filled row behind. The check
    // for "plum" at the end shows that it was not taken over.
    const auto parse = [](const std::string& text, TableRows& rows) {
        Fruit::RowsOf(rows).Set(1, FruitRows({{1, text.c_str()}})[1]);
        if (text == "rotten")
            Fail("bad line");
    };
    const std::string textPath = "200_PlayData/DataTable/FRUIT.txt";

    files->Put(textPath, ToBytes("plum"));
    EXPECT_TRUE(table.LoadTableFromBundle_TEXT(parse, path));
    EXPECT_EQ(CodeOnceLoaded(), Table::Loaded);
    // The file itself is good here; without a parse step there is nothing to turn its text into
    // rows.
    EXPECT_FALSE(table.LoadTableFromBundle_TEXT_SYNC(nullptr, path));

    files->Put(textPath, ToBytes("rotten"));
    table.LoadTableFromBundle_TEXT(parse, path);
    EXPECT_EQ(CodeOnceLoaded(), Table::FAILED);
    // The exception thrown by the parse step comes out as false and does not reach the caller.
    EXPECT_FALSE(table.LoadTableFromResources_TEXT(parse, path));
    EXPECT_EQ(NameOf(1), "plum");

    files->Put(textPath, {});
    // An empty file is refused by the call itself, before there is any code to wait for.
    EXPECT_FALSE(table.LoadTableFromBundle_TEXT(parse, path));
}

} // namespace
} // namespace orvex
