#pragma once

#include "foundation/StringData.h"
#include "tables/TableCatalogue.h"
#include "tools/pack/Maker.h"
#include "tools/pack/tables/RecordList.h"
#include "tools/pack/tables/References.h"

#include <list>

namespace orvex::pack {

/// Gathers the rows of content/tables/, and writes every table in its own format and once more as JSON for the server.
/// A project without any such source gets no tables. docs/tables.md describes the sources.
class TableMaker final : public Maker {
public:
    void Make(Pack& pack, const Source& source) override;
    void Finish(Pack& pack) override;

private:
    struct Row {
        Ref<Object> record;
        Place place;
        /// `NONE` for a row of every language.
        LANGUAGE language;
    };

    struct Sheet {
        const CatalogueEntry& entry;
        /// The file's name, without the postfix of a language.
        std::string name;
        std::vector<Row> rows;
    };

    struct ListFile {
        ListFile(std::string path, const TypeInfo& type, Place place);

        std::string path;
        RecordList records;
        Place place;
    };

    void AddSheets();
    Sheet* FindSheet(const std::string& name);
    void ReadSection(Pack& pack, const YAML::Node& title, const YAML::Node& body, const Scope& scope);
    void ReadTable(Pack& pack, Sheet& sheet, const YAML::Node& body, const Scope& scope);
    void ReadListFile(Pack& pack, const YAML::Node& title, const YAML::Node& body, const Scope& scope);
    void CheckHeroSkills(Pack& pack);
    static void WriteTable(Pack& pack, const Sheet& sheet, const std::string& fileName, LANGUAGE language);

    std::vector<Sheet> m_sheets;
    std::list<ListFile> m_listFiles;
    References m_references;
};

} // namespace orvex::pack
