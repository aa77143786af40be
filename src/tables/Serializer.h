#pragma once

#include "platform/io/Nrbf.h"
#include "platform/runtime/Dictionary.h"

#include <string>

namespace orvex {

/// How the game's MS-NRBF streams name its classes and their library.
inline constexpr Nrbf::WriteOptions GameStreamOptions{.classNamespace = "Vorn5", .library = "Orvex.Game"};

/// Writes table files and enciphered files. A target is touched only once its whole content is ready.
class Serializer {
public:
    /// Writes a scrambled table file, as `BinaryLoader` reads it. A failure is raised.
    template <class K, class V>
    static void Serialize(const std::string& szFilePath, const Dictionary<K, V>& tableData)
    {
        WriteTable(szFilePath, Value::Of(tableData));
    }

    // The rest tell whether they succeeded.

    /// Writes an MS-NRBF stream enciphered with DES.
    template <class T>
    static bool Serialize(const std::string& szFilePath, const T& value)
    {
        return WriteEnciphered(szFilePath, Value::Of(value));
    }

    /// Writes a plain MS-NRBF stream.
    template <class T>
    static bool SerializeNoCrypt(const std::string& szFilePath, const T& value)
    {
        return WritePlain(szFilePath, Value::Of(value));
    }

    /// Writes a scrambled copy of a file. Source and target may be the same.
    static bool Encrypt(const std::string& sourceFilePathname, const std::string& targetFilePathname);
    /// Writes a copy enciphered with DES.
    static bool EncryptDES(const std::string& sourceFilePathname, const std::string& targetFilePathname);

    // The two forms of a table file, from a dictionary of rows.

    static Bytes ScrambledTable(const Value& rows);
    static Bytes DocumentTable(const Value& rows, const std::string& dbName);

private:
    static void WriteTable(const std::string& path, const Value& rows);
    static bool WriteEnciphered(const std::string& path, const Value& value);
    static bool WritePlain(const std::string& path, const Value& value);
};

} // namespace orvex
