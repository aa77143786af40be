/*
 * Turns table rows, single values and existing files into stored bytes and writes them out.
 * Content takes one of four forms: scrambled by an XOR stream, enciphered with DES, a plain
 * MS-NRBF stream, or a document database. The Boolean writers go through `TryWrite`, which builds
 * the content and writes it inside one try block, while `WriteTable` skips that helper and lets
 * exceptions reach its caller.
 */
#include "tables/Serializer.h"

#include "foundation/Settings.h"
#include "platform/io/DocumentStore.h"
#include "platform/io/File.h"
#include "tables/CryptoAlgorithm.h"

namespace orvex {

namespace {

Bytes Scrambled(ByteView plain)
{
    // The temporary `XorStream` ends with its statement, so it is gone before the bytes are taken
    // from `file`.
    MemoryStream file;
    CryptoAlgorithm::XorStream(file).Write(plain);
    return file.bytes();
}

Bytes Enciphered(ByteView plain)
{
    CryptoAlgorithm crypto;
    return CryptoAlgorithm::Encryption(crypto.CreateEncryptor(CryptoAlgorithm::ECryptoType::DES), plain);
}

bool TryWrite(const std::string& path, const std::function<Bytes()>& makeContent)
{
    try {
        // `makeContent` runs as an argument, so a source that cannot be read throws before the
        // write begins and becomes false.
        File::WriteAtomically(path, makeContent());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool Serializer::Encrypt(const std::string& sourceFilePathname, const std::string& targetFilePathname)
{
    // Capturing by reference is fine because `TryWrite` calls the function before it returns.
    return TryWrite(targetFilePathname, [&] { return Scrambled(File::ReadAllBytes(sourceFilePathname)); });
}

bool Serializer::EncryptDES(const std::string& sourceFilePathname, const std::string& targetFilePathname)
{
    return TryWrite(targetFilePathname, [&] { return Enciphered(File::ReadAllBytes(sourceFilePathname)); });
}

Bytes Serializer::ScrambledTable(const Value& rows)
{
    return Scrambled(Nrbf::WriteValue(rows, GameStreamOptions));
}

Bytes Serializer::DocumentTable(const Value& rows, const std::string& dbName)
{
    DocumentWriter writer;
    writer.AddCollection(dbName);
    for (int i = 0; i < rows.Count(); ++i) {
        const Value key = rows.KeyAt(i);
        // The id keeps the kind of the key: text "12" and integer 12 take different constructors.
        // A key that is not a string is read as an int.
        const DocumentId id = key.kind() == Kind::String ? DocumentId(key.text()) : DocumentId(key.As<int>());
        writer.Add(dbName, id, *Ref<Object>(rows.At(i).object()));
    }
    return writer.Finish(Settings::current().tableDocumentPassword);
}

void Serializer::WriteTable(const std::string& path, const Value& rows)
{
    File::WriteAtomically(path, ScrambledTable(rows));
}

bool Serializer::WriteEnciphered(const std::string& path, const Value& value)
{
    return TryWrite(path, [&] { return Enciphered(Nrbf::WriteValue(value, GameStreamOptions)); });
}

bool Serializer::WritePlain(const std::string& path, const Value& value)
{
    return TryWrite(path, [&] { return Nrbf::WriteValue(value, GameStreamOptions); });
}

} // namespace orvex
