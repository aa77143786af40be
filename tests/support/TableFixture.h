#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Ref.h"
#include "tables/TableFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvex {

/// Table files that a test writes itself.
class MemoryTableFiles final : public TableFiles {
public:
    void Put(const std::string& path, Bytes bytes) { files.Set(path, std::make_shared<const Bytes>(std::move(bytes))); }

    FileBytes Load(const std::string& path) override;
    void Unload(const std::string& path) override { loaded.Remove(path); }
    FileBytes LoadBuiltIn(const std::string& name) override { return files.Get(name); }
    std::string DataDirectory() override { return directory; }

    Dictionary<std::string, FileBytes> files;
    /// The paths that were loaded and not yet released.
    HashSet<std::string> loaded;
    std::string directory;
};

/// A test that starts and ends with empty game tables, whose files come from `files`.
class TableFixture : public testing::Test {
protected:
    TableFixture();
    ~TableFixture() override;

    const std::shared_ptr<MemoryTableFiles> files = std::make_shared<MemoryTableFiles>();
};

/// Adds a blank row to a table, for the test to fill in.
template <class Record, class Key>
Ref<Record> AddRow(const Key& key)
{
    const auto row = MakeRef<Record>();
    row->TID = key;
    Record::SetTableData(key, row);
    return row;
}

/// The key of a row, or -1 for none.
template <class Record>
int KeyOf(const Ref<Record>& row)
{
    return row ? row->TID : -1;
}

template <class Record>
std::vector<int> KeysOf(const List<Ref<Record>>& rows)
{
    std::vector<int> keys;
    for (const auto& row : rows)
        keys.push_back(KeyOf(row));
    return keys;
}

} // namespace orvex
