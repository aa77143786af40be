/*
 * Compares the platform's own formats with well-known libraries over the same number of rows.
 * SampleRows supplies the rows for the table decoder, for the JSON parser that it is measured
 * against, and for the document store. The store's lookups are measured against a bare SQLite
 * select, and both ask for ids in the order that NextId gives. Encoding and filling happen before
 * the loops, so only reading is timed.
 */
#include "benchmarks/Compare.h"
#include "platform/io/DocumentStore.h"
#include "platform/io/JsonMapping.h"
#include "platform/io/Nrbf.h"
#include "platform/runtime/Reflect.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace orvex {
namespace {

// The query in BarePreparedSelect spells this number out, so change both together; otherwise
// NextId may ask for rows that are not there.
constexpr int RowCount = 20'000;

/// Shaped like the game's item rows.
struct BenchmarkRow final : Object {
    ENUM(TYPE, MATERIAL, TICKET, GEAR);
    static void Describe(Type<BenchmarkRow>& type);

    int TID = 0;
    TYPE m_eType = TYPE::MATERIAL;
    std::string m_szNameID;
    std::string m_szIconPath;
    int m_iGrade = 0;
    int m_iPrice = 0;
    int m_iMaxCount = 0;
    float m_fDropRate = 0;
    bool m_bSellable = false;
    List<int> m_lstSources;
};

REFLECT(BenchmarkRow)
{
    // These names are also the keys that RowFrom looks up in the JSON, so a field that is renamed
    // or removed here must change there too.
    FIELDS(TID, m_eType, m_szNameID, m_szIconPath, m_iGrade, m_iPrice, m_iMaxCount, m_fDropRate, m_bSellable);
    FIELDS(m_lstSources);
}

using Rows = Dictionary<int, Ref<BenchmarkRow>>;

Rows SampleRows()
{
    Rows rows;
    for (int id = 0; id < RowCount; ++id) {
        const auto row = MakeRef<BenchmarkRow>();
        row->TID = id;
        row->m_eType = BenchmarkRow::TYPE(id % 3);
        // Names and paths carry the id, so no two rows have these strings in common.
        row->m_szNameID = "STRING_ITEM_NAME_" + std::to_string(id);
        row->m_szIconPath = "010_Bundles/Icon/Item/" + std::to_string(id) + ".png";
        row->m_iGrade = id % 36;
        row->m_iPrice = id * 7;
        row->m_iMaxCount = 9999;
        row->m_fDropRate = static_cast<float>(id % 100) / 100;
        row->m_bSellable = id % 2 == 0;
        row->m_lstSources = {601010000 + id, 601020000 + id, 601030000 + id};
        rows.Add(id, row);
    }
    return rows;
}

/// Visits every id, in an order that no cache foresees.
int NextId(int id)
{
    // 7919 shares no factor with 20,000, so all ids come up once before any repeats: 0, 7919,
    // 15838, then 23757 - 20000 = 3757. Another row count must keep this property.
    return (id + 7919) % RowCount;
}

void DecodeTable(benchmark::State& state)
{
    const Bytes stream = Nrbf::Write(SampleRows());
    for (auto _ : state)
        benchmark::DoNotOptimize(Nrbf::Read<Rows>(stream));
}

// Expects every key to be present: on a constant object, nlohmann's operator[] does not check for
// a missing one.
Ref<BenchmarkRow> RowFrom(const nlohmann::json& json)
{
    auto row = MakeRef<BenchmarkRow>();
    json["TID"].get_to(row->TID);
    // The type is stored as its name. The result is dereferenced unchecked, which relies on the
    // text having been written from the same enum.
    row->m_eType = *ParseEnum<BenchmarkRow::TYPE>(json["m_eType"].get_ref<const std::string&>());
    json["m_szNameID"].get_to(row->m_szNameID);
    json["m_szIconPath"].get_to(row->m_szIconPath);
    json["m_iGrade"].get_to(row->m_iGrade);
    json["m_iPrice"].get_to(row->m_iPrice);
    json["m_iMaxCount"].get_to(row->m_iMaxCount);
    json["m_fDropRate"].get_to(row->m_fDropRate);
    json["m_bSellable"].get_to(row->m_bSellable);
    for (const auto& source : json["m_lstSources"])
        row->m_lstSources.Add(source.get<int>());
    return row;
}

void ParseSameRowsAsJson(benchmark::State& state)
{
    Json array;
    for (const auto& [id, row] : SampleRows())
        array.Add(ToJson(row));
    const std::string text = array.ToString();

    for (auto _ : state) {
        // Builds the rows and their dictionary as well, since the decoder it is compared with also
        // ends with a filled dictionary.
        Rows rows;
        for (const auto& json : nlohmann::json::parse(text)) {
            const auto row = RowFrom(json);
            rows.Add(row->TID, row);
        }
        benchmark::DoNotOptimize(rows);
    }
}

void FindDocument(benchmark::State& state)
{
    DocumentWriter writer;
    for (const auto& [id, row] : SampleRows())
        writer.Add("rows", id, *row);
    // The rows are written out and opened again before the loop, so that only lookups are timed.
    const auto rows = DocumentStore(writer.Finish("password"), "password").Collection("rows", TypeOf<BenchmarkRow>());

    int id = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(rows->Find(id = NextId(id)));
}

/// Fetches the row's bytes, and builds nothing from them.
void BarePreparedSelect(benchmark::State& state)
{
    sqlite3* database = nullptr;
    // One thread alone uses this connection, so it does without SQLite's locking.
    sqlite3_open_v2(":memory:", &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The recursive query yields the ids 0 to 19999. The closing BEGIN leaves a transaction open,
    // which spares each select from starting and ending its own.
    sqlite3_exec(database,
                 "CREATE TABLE rows (id INTEGER PRIMARY KEY, body BLOB);"
                 "WITH RECURSIVE ids(id) AS (SELECT 0 UNION ALL SELECT id + 1 FROM ids LIMIT 20000)"
                 "INSERT INTO rows SELECT id, randomblob(256) FROM ids;"
                 "BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database, "SELECT body FROM rows WHERE id = ?", -1, &select, nullptr);

    int id = 0;
    for (auto _ : state) {
        // A statement that has been stepped must be reset before it takes a new value; on the
        // first pass this does nothing. Parameters are numbered from 1, columns from 0.
        sqlite3_reset(select);
        sqlite3_bind_int(select, 1, id = NextId(id));
        if (sqlite3_step(select) != SQLITE_ROW)
            state.SkipWithError("The row is missing.");
        benchmark::DoNotOptimize(sqlite3_column_blob(select, 0));
    }
    // Comes before the close, because sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(select);
    sqlite3_close(database);
}

// The limit is below one: decoding may take at most a third of the time that the JSON needs.
COMPARE("Decode a 20,000-row MS-NRBF table", DecodeTable, ParseSameRowsAsJson, 1.0 / 3);
COMPARE("Look up a document", FindDocument, BarePreparedSelect, 3.0);

} // namespace
} // namespace orvex
