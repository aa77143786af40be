/*
 * Loads tables of JSON rows from files on first use and finds rows by key, by field value or by
 * experience. Tables keeps each parsed Table by name; a Table owns its JSON, and a Row only points
 * into it, so a Row is valid no longer than its table.
 */
#include "server/core/Tables.h"

#include "platform/io/File.h"
#include "platform/runtime/DateTime.h"
#include "server/core/Refusal.h"

#include <algorithm>
#include <climits>

namespace orvex::server {

namespace {

List<const Json*> ValuesOf(const Json& collection)
{
    List<const Json*> values;
    if (collection.isObject()) {
        for (const auto& [key, value] : collection.members())
            values.Add(&value);
    } else if (!collection.isNull()) {
        for (const Json& item : collection.items())
            values.Add(&item);
    }
    return values;
}

} // namespace

const Json& Row::operator[](std::string_view field) const
{
    if (!m_json)
        Fail("There is no row to read " + std::string(field) + " from.");
    return (*m_json)[field];
}

int Row::Time(std::string_view field) const
{
    // Dates before 1970 become 0, and those too late for an int, from 2038 on, become INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(DateTime::Parse(String(field)).ToUnixSeconds(), 0, INT_MAX));
}

List<Row> Row::Records(std::string_view field) const
{
    return ValuesOf((*this)[field]).Map([](const Json* record) { return Row(*record); });
}

List<int> Row::Ints(std::string_view field) const
{
    return ValuesOf((*this)[field]).Map([](const Json* number) { return number->AsInt(); });
}

Table::Table(Json rows) : m_json(std::move(rows))
{
    // Walks the member, not the moved-from parameter, because the rows keep pointers into it.
    for (const Json& row : m_json.items())
        m_byKey.TryAdd(row["TID"].AsText(), m_rows.Add(Row(row)));
}

Row Table::Get(int key, EResultCode otherwise) const
{
    const Row row = Find(key);
    Require(static_cast<bool>(row), otherwise);
    return row;
}

List<Row> Table::Where(std::string_view field, const Json& value) const
{
    return m_rows.FindAll([&](Row row) { return row[field] == value; });
}

const Table& Tables::operator[](const std::string& name) const
{
    // References into a std::map survive later insertions, so loading another table leaves those
    // handed out before valid.
    if (const auto loaded = m_tables.find(name); loaded != m_tables.end())
        return loaded->second;
    const std::string text = File::ReadAllText(Path::Combine(m_folder, name + ".json"));
    return m_tables.try_emplace(name, Json::Parse(text)).first->second;
}

float Tables::Define(const std::string& name) const
{
    for (const char* table : {"CONTENT_DEFINEint", "CONTENT_DEFINEfloat"}) {
        if (const Row row = (*this)[table].Find(name))
            return row.Float("defineValue");
    }
    return 0;
}

Row Tables::LevelAt(const std::string& name, int exp) const
{
    const List<Row>& levels = (*this)[name].rows();
    Require(!levels.IsEmpty(), EResultCode::RC_NOT_EXIST_USERLEVEL_INFO);
    // Needs rows in rising order of total. With totals 100 and 300, 99 gives the first row, 100
    // the second, and 500 falls back to the last.
    const Row level = levels.Find([&](Row row) { return exp < row.Int("m_iExpTotal"); });
    return level ? level : levels.Last();
}

void Tables::Replace(const std::string& name, std::string_view rows)
{
    // try_emplace would keep an existing table, so the old one goes first, and Rows taken from it
    // become invalid.
    m_tables.erase(name);
    m_tables.try_emplace(name, Json::Parse(rows));
}

} // namespace orvex::server
