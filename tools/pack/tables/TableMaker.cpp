/*
 * Collects table rows from YAML sources and writes the tables once all sources are in. Make runs
 * once for each source and adds to the sheets, the list files and the references; Finish then
 * checks what was gathered and writes it, so it has to come last. The sheets are set up from the
 * table catalogue at the first source and shared by the later ones. Sections of a source are read
 * in order, because a `let` changes the variables for the sections after it.
 */
#include "tools/pack/tables/TableMaker.h"

#include "foundation/BannedWords.h"
#include "platform/io/File.h"
#include "platform/io/JsonMapping.h"
#include "tables/Serializer.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/skills/SkillGroupData.h"
#include "tools/pack/Hits.h"
#include "tools/pack/tables/Rows.h"

#include <algorithm>
#include <map>

namespace orvex::pack {
namespace {

// Blamed for a fault that belongs to a whole table and not to one row.
const Place AllTables{"content/tables"};

const TypeInfo& RowTypeOf(const CatalogueEntry& entry)
{
    return entry.table().schema().rowType();
}

bool IsPerLanguage(const CatalogueEntry& entry)
{
    const TypeInfo* type = &RowTypeOf(entry);
    // Compares addresses, which relies on there being one TypeInfo for a type.
    return type == &TypeOf<BannedWordNameData>() || type == &TypeOf<BannedWordChatData>();
}

std::string KeyOf(const Ref<Object>& row)
{
    return ValueToJson(Value::Of(*row).Field("TID")).AsText();
}

LANGUAGE LanguageOf(const YAML::Node& body, const Scope& scope)
{
    const YAML::Node node = Member(body, "language");
    if (!node)
        return LANGUAGE::NONE;

    const auto language = ParseEnum<LANGUAGE>(scope.Text(node));
    // Finish writes the tables with a language just for those in this dictionary, so a row of
    // another language would end up in no file.
    if (!language || !StringData::s_dicAbuseLangPostfixs.Find(*language))
        scope.Refuse(node, "'" + scope.Text(node) + "' is no language of the game");
    return *language;
}

} // namespace

TableMaker::ListFile::ListFile(std::string path, const TypeInfo& type, Place place)
    : path(std::move(path)), records(type), place(std::move(place))
{}

void TableMaker::AddSheets()
{
    for (const CatalogueEntry& entry : TableCatalogue()) {
        if (&RowTypeOf(entry) == &TypeOf<StringData>())
            continue; // The texts have sources and a maker of their own.
        m_sheets.push_back(
            {entry, IsPerLanguage(entry) ? std::string(entry.tableName) : Path::Stem(entry.table().schema().path())});
    }
}

void TableMaker::Make(Pack& pack, const Source& source)
{
    if (m_sheets.empty())
        AddSheets();

    const YAML::Node file = ParseYaml(source);
    Variables variables;
    const Scope scope{source, variables};
    // An empty source is null and passes. The sheets exist by now, so Finish still writes their
    // tables, even without rows.
    if (!file.IsMap() && !file.IsNull())
        scope.Refuse(file, "expected the names of tables, each with its rows");

    for (const auto& section : file) {
        pack.Try(scope.PlaceOf(section.first), [&] {
            if (section.first.Scalar() == "let")
                Let(section.second, source, variables);
            else
                ReadSection(pack, section.first, section.second, scope);
        });
    }
}

void TableMaker::CheckHeroSkills(Pack& pack)
{
    SkillsById skills;
    // The skill groups are indexed by TID before the first KestrelData row is looked at, so the
    // order of sections and sources doesn't matter.
    for (const Row& row : FindSheet("SkillGroupData")->rows) {
        const auto group = Cast<SkillGroupData>(row.record);
        skills.Set(group->TID, group);
    }
    for (const Row& row : FindSheet("KestrelData")->rows)
        NeedHits(pack, *Cast<KestrelData>(row.record), skills, row.place);
}

void TableMaker::Finish(Pack& pack)
{
    // Without a source there are no sheets, and FindSheet would give null to code that follows the
    // pointer at once.
    if (!m_sheets.empty())
        CheckHeroSkills(pack);
    for (const Sheet& sheet : m_sheets) {
        for (const Row& row : sheet.rows) {
            pack.Provide(sheet.name, KeyOf(row.record));
            // References are checked here and not while rows are read, so a `references` section
            // also covers rows of sources read before it.
            pack.Try(row.place, [&] { m_references.Check(pack, Value::Of(*row.record), row.place); });
        }

        if (!IsPerLanguage(sheet.entry)) {
            WriteTable(pack, sheet, sheet.name, LANGUAGE::NONE);
            continue;
        }
        for (const auto& [language, postfix] : StringData::s_dicAbuseLangPostfixs)
            WriteTable(pack, sheet, sheet.name + postfix, language);
    }

    for (ListFile& file : m_listFiles) {
        pack.Try(file.place, [&] {
            m_references.Check(pack, file.records.value(), file.place);
            pack.AddFile(file.path, Nrbf::WriteValue(file.records.value(), GameStreamOptions), file.place);
        });
    }
}

TableMaker::Sheet* TableMaker::FindSheet(const std::string& name)
{
    // A table answers to its file name, its catalogue name or the name of its row type. If several
    // tables match, the first in catalogue order is taken.
    const auto found = std::ranges::find_if(m_sheets, [&](const Sheet& sheet) {
        return name == sheet.name || name == sheet.entry.name || name == RowTypeOf(sheet.entry).name;
    });
    return found == m_sheets.end() ? nullptr : &*found;
}

void TableMaker::ReadSection(Pack& pack, const YAML::Node& title, const YAML::Node& body, const Scope& scope)
{
    if (title.Scalar() == "references") {
        m_references.Read(pack, body, scope, [this](const std::string& table) {
            const Sheet* sheet = FindSheet(table);
            return sheet ? sheet->name : "";
        });
    } else if (title.Scalar().ends_with(".bytes")) {
        ExpectKeys(scope.source, body, {"class", "for", "let", "defaults", "columns", "rows"});
        Repeat(body, scope, [&](const Scope& turn) { ReadListFile(pack, title, body, turn); });
    } else if (Sheet* sheet = FindSheet(title.Scalar())) {
        // The body may also be something other than a map, which has no keys to check.
        if (body.IsMap())
            ExpectKeys(scope.source, body, {"language", "for", "let", "defaults", "columns", "rows"});
        Repeat(body, scope, [&](const Scope& turn) { ReadTable(pack, *sheet, body, turn); });
    } else {
        scope.Refuse(title, "no table is called '" + title.Scalar() + "'");
    }
}

void TableMaker::ReadTable(Pack& pack, Sheet& sheet, const YAML::Node& body, const Scope& scope)
{
    const LANGUAGE language = LanguageOf(body, scope);
    if (language != LANGUAGE::NONE && !IsPerLanguage(sheet.entry))
        scope.Refuse(body, sheet.name + " is the same for every language");

    // Carries the new record from `make` to the second callback, which stores it in the sheet with
    // its place and language.
    Ref<Object> record;
    const auto make = [&] {
        record = RowTypeOf(sheet.entry).create();
        return Value::Of(*record);
    };
    ReadRows(pack, body, scope, {make, [&](const Place& place) { sheet.rows.push_back({record, place, language}); }});
}

void TableMaker::ReadListFile(Pack& pack, const YAML::Node& title, const YAML::Node& body, const Scope& scope)
{
    const TypeInfo* type = Member(body, "class") ? FindType(scope.Text(body["class"])) : nullptr;
    if (!type)
        scope.Refuse(body, "expected 'class', the name of a reflected record");

    // The title is filled in for each turn, so a `for` of three turns whose variable is in the
    // title gives three files. Growing a std::list moves no element, so `file` stays valid.
    ListFile& file = m_listFiles.emplace_back(scope.Text(title), *type, scope.PlaceOf(title));
    ReadRows(pack, body, scope, {[&] { return file.records.Add(); }, [](const Place&) {}});
}

void TableMaker::WriteTable(Pack& pack, const Sheet& sheet, const std::string& fileName, LANGUAGE language)
{
    const TableSchema& schema = sheet.entry.table().schema();
    const std::shared_ptr<TableRows> rows = schema.newRows();
    std::map<std::string, Place> taken;
    Json forServer = Json::Array();

    pack.Try(AllTables, [&] {
        for (const Row& row : sheet.rows) {
            // A row without a language goes into the file of every language. Of three rows marked
            // NONE, A and B, the file of A gets the first two.
            if (row.language != LANGUAGE::NONE && row.language != language)
                continue;
            // This comes after the language filter, so rows of two languages may share a key.
            // Within one file the first row stays, and a later one is reported and left out of
            // both outputs.
            if (const auto [first, isNew] = taken.try_emplace(KeyOf(row.record), row.place); !isNew) {
                pack.Report(row.place, sheet.name + " " + first->first + " is already at " + first->second.ToString());
                continue;
            }
            rows->Add(row.record);
            forServer.Add(ToJson(*row.record));
        }

        pack.AddFile(TablePathOf(fileName),
                     schema.isFolio ? Serializer::DocumentTable(rows->value(), fileName)
                                    : Serializer::ScrambledTable(rows->value()),
                     AllTables);
        pack.AddOutput("server/tables/" + fileName + ".json", ToBytes(forServer.ToString()), AllTables);
    });
}

REGISTER_MAKER(TableMaker, "tables", ".yaml");

} // namespace orvex::pack
