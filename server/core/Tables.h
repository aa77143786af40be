#pragma once

#include "platform/io/Json.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/List.h"
#include "protocol/common/ResultCode.h"

#include <map>
#include <string>

namespace orvex::server {

/// A row of a table, or a record inside one. Fields have their names in the record's class; naming one that does not
/// exist raises an error. An empty row tests false.
class Row {
public:
    Row() = default;
    explicit Row(const Json& json) : m_json(json.isNull() ? nullptr : &json) {}

    explicit operator bool() const { return m_json != nullptr; }
    int id() const { return Int("TID"); }

    const Json& operator[](std::string_view field) const;
    int Int(std::string_view field) const { return (*this)[field].AsInt(); }
    float Float(std::string_view field) const { return (*this)[field].AsFloat(); }
    bool Bool(std::string_view field) const { return (*this)[field].AsBool(); }
    /// A string, or the name of an enumeration's member.
    std::string String(std::string_view field) const { return (*this)[field].AsText(); }
    /// A date, as a stamp.
    int Time(std::string_view field) const;
    Row Record(std::string_view field) const { return Row((*this)[field]); }
    /// A list of records, or the values of a dictionary of them.
    List<Row> Records(std::string_view field) const;
    /// A list of numbers, or the values of a dictionary of them.
    List<int> Ints(std::string_view field) const;

private:
    const Json* m_json = nullptr;
};

class Table {
public:
    explicit Table(Json rows);
    Table(const Table&) = delete;

    /// In table order.
    const List<Row>& rows() const { return m_rows; }
    /// Empty for an unknown key.
    Row Find(int key) const { return Find(std::to_string(key)); }
    Row Find(const std::string& key) const { return m_byKey.Get(key); }
    /// Refuses the request when the key is unknown.
    Row Get(int key, EResultCode otherwise = EResultCode::RC_WRONG_TABLE_INFO) const;
    /// The rows whose field has that value: a number, or the name of an enumeration's member.
    List<Row> Where(std::string_view field, const Json& value) const;

private:
    Json m_json;
    List<Row> m_rows;
    Dictionary<std::string, Row> m_byKey;
};

/// The game's tables, read from the packer's JSON when they are first asked for.
class Tables {
public:
    explicit Tables(std::string folder) : m_folder(std::move(folder)) {}

    /// By file name, which is the record's `TABLE_NAME`: `tables["CONTENT_ITEM"]`.
    const Table& operator[](const std::string& name) const;
    /// A named value of the define tables, whole or not; 0 when they lack it.
    float Define(const std::string& name) const;
    /// The row of "CONTENT_USER_EXP" or "CONTENT_KESTREL_EXP" that a total of experience has reached.
    Row LevelAt(const std::string& name, int exp) const;

    /// Gives a test rows of its own, as a JSON array.
    void Replace(const std::string& name, std::string_view rows);

private:
    std::string m_folder;
    mutable std::map<std::string, Table> m_tables;
};

} // namespace orvex::server
