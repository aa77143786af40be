#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Reflect.h"
#include "tables/Table.h"
#include "tables/TableRow.h"

#include <string>
#include <type_traits>

namespace orvex {

template <class TKey>
using RowKeyedBy = std::conditional_t<std::is_same_v<TKey, int>, TableRow, NamedTableRow>;

/// The base of every record type. Its objects are the rows and its statics are the table:
///
///     class UserExpData final : public TableData<int, UserExpData> {
///     public:
///         static constexpr auto TABLE_NAME = "CONTENT_USER_EXP";
///         static void Describe(Type<UserExpData>& type);
///
///         int m_iLevel = 0;
///     };
///
/// A record stored as a document database adds `static constexpr bool isFolio = true;`. `TRow` lets records of
/// several tables share a base, as characters and stages do.
template <class TKey, class TValue, class TRow = RowKeyedBy<TKey>>
class TableData : public TRow {
public:
    using Rows = Dictionary<TKey, Ref<TValue>>;

    static constexpr bool isFolio = false;

    static Table& table()
    {
        static Table instance({
            .rowType = []() -> const TypeInfo& { return TypeOf<TValue>(); },
            .newRows = []() -> std::shared_ptr<TableRows> { return std::make_shared<TypedRows>(); },
            .path = [] { return TValue::GetTablePath(); },
            .hasStringKey = !std::is_same_v<TKey, int>,
            .isFolio = TValue::isFolio,
        });
        return instance;
    }

    /// The row with that key, or nothing.
    static Ref<const TValue> GetTableData(const TKey& key)
    {
        if (table().isInDocumentMode())
            return Cast<TValue>(table().FindDocument(key));
        return GetMutableTableData(key);
    }

    /// A row of a dictionary table, for the few fields that are set from the server.
    static Ref<TValue> GetMutableTableData(const TKey& key) { return rows().Get(key); }

    /// The rows of a dictionary table, in the order of its file.
    static const Rows& dataDictionary() { return rows(); }

    /// All rows in table order, also those of a document database.
    static List<Ref<const TValue>> GetEnumerator()
    {
        List<Ref<const TValue>> all;
        if (table().isInDocumentMode() && table().hasOpenCollection()) {
            for (const Ref<Object>& row : table().ReadAllDocuments())
                all.Add(Cast<TValue>(row));
            return all;
        }
        for (const auto& [key, row] : rows())
            all.Add(row);
        return all;
    }

    /// The first row of a dictionary table that passes `test(const TValue&)`, or nothing.
    template <class Test>
    static Ref<const TValue> Find(Test test)
    {
        for (const auto& [key, row] : rows()) {
            if (test(*row))
                return row;
        }
        return nullptr;
    }

    /// The rows of a dictionary table that pass `test(const TValue&)`, in table order.
    template <class Test>
    static List<Ref<const TValue>> FindAll(Test test)
    {
        List<Ref<const TValue>> found;
        for (const auto& [key, row] : rows()) {
            if (test(*row))
                found.Add(row);
        }
        return found;
    }

    /// Adds a row unless its key is taken.
    static void AddTableData(const TKey& key, const Ref<TValue>& row) { rows().TryAdd(key, row); }
    /// Adds a row, or replaces the one with that key in its place.
    static void SetTableData(const TKey& key, const Ref<TValue>& row) { rows().Set(key, row); }

    static std::string GetTablePath() { return TablePathOf(TValue::TABLE_NAME); }
    static int GetFileSize() { return table().GetFileSize(TValue::GetTablePath()); }
    static bool LoadTable() { return table().LoadTableFromBundle(TValue::GetTablePath(), TValue::isFolio); }
    static bool LoadTableBinary(ByteView bytes, const std::string& dataPath)
    {
        return table().LoadTableFromBinary(bytes, dataPath, false);
    }
    static void ClearTableData() { table().ClearTableData(); }

    /// The typed dictionary behind `rows`, which must belong to this table.
    static Rows& RowsOf(TableRows& rows) { return static_cast<TypedRows&>(rows).dictionary; }

private:
    struct TypedRows final : TableRows {
        Value value() override { return Value::Of(dictionary); }
        void Add(const Ref<Object>& object) override
        {
            const Ref<TValue> row = Cast<TValue>(object);
            dictionary.Add(row->TID, row);
        }
        void Clear() override { dictionary.Clear(); }

        Rows dictionary;
    };

    static Rows& rows() { return RowsOf(table().rows()); }
};

} // namespace orvex
