#pragma once

#include "tools/pack/Pack.h"
#include "tools/pack/Source.h"
#include "tools/pack/xml/Variables.h"

#include <pugixml.hpp>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace orvex::pack {

struct XmlFile {
    std::string file;
    std::string folder;
    pugi::xml_document document;
    /// The offset at which each line starts.
    std::vector<ptrdiff_t> lineStarts;

    Place At(ptrdiff_t offset) const;
};

/// An element as it stands in its file.
struct Written {
    const XmlFile* file = nullptr;
    pugi::xml_node xml;

    std::string_view tag() const { return xml.name(); }
    Place place() const { return file->At(xml.offset_debug()); }
    std::vector<Written> children() const;
};

/// Every XML file, with its definitions, styles, constants and templates by name.
class Library {
public:
    /// Something that becomes an asset, or that a maker otherwise acts on.
    struct Item {
        std::string path;
        Written written;
    };

    void Read(Pack& pack, const Source& source);
    /// Works out the constants, which may refer to those of any file. Call it after the last Read.
    void Settle(Pack& pack);

    const std::vector<Item>& items() const { return m_items; }
    const Variables& constants() const { return m_constants; }

    // Each gives null when there is none.
    /// A Define or a Fragment.
    const Written* FindDefinition(const std::string& name) const;
    /// What other files add to a Fragment.
    std::vector<Written> ExtensionsOf(const std::string& name) const;
    /// The style for this element, or else the general one.
    const Written* FindStyle(const std::string& tag, const std::string& name) const;
    /// By its path or the end of it. Raises an error when several fit.
    const Item* FindTemplate(const std::string& path) const;

private:
    void Enter(const Written& written);

    std::deque<XmlFile> m_files;
    std::vector<Item> m_items;
    std::map<std::string, Written> m_definitions;
    std::map<std::string, std::vector<Written>> m_extensions;
    std::map<std::string, Written> m_styles;
    std::map<std::string, Written> m_writtenConstants;
    Variables m_constants;
};

} // namespace orvex::pack
