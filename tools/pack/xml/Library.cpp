/*
 * Keeps the parsed XML files and sorts their top-level elements by tag into definitions,
 * extensions, styles, constants and items. Read has to run for all files before Settle, which
 * works out constants that refer to each other and looks for extensions without a fragment. The
 * lookups then return elements that still point into the parsed documents, so the library must
 * outlive them.
 */
#include "tools/pack/xml/Library.h"

#include "platform/runtime/Error.h"
#include "tools/pack/Words.h"

#include <algorithm>

namespace orvex::pack {
namespace {

void EnterOnce(std::map<std::string, Written>& named, const std::string& name, const Written& written)
{
    // An existing entry is left as it was, so the error can name the place of the first
    // definition.
    const auto [entry, isNew] = named.emplace(name, written);
    if (!isNew)
        throw SourceError(written.place(), "'" + name + "' is already defined at " + entry->second.place().ToString());
}

const Written* FindIn(const std::map<std::string, Written>& named, const std::string& name)
{
    const auto found = named.find(name);
    return found == named.end() ? nullptr : &found->second;
}

} // namespace

Place XmlFile::At(ptrdiff_t offset) const
{
    return {file, static_cast<int>(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin())};
}

std::vector<Written> Written::children() const
{
    std::vector<Written> elements;
    for (const pugi::xml_node child : xml.children()) {
        // By default pugixml drops comments and text that is only white space, so what is caught
        // here is real text between elements.
        if (child.type() != pugi::node_element)
            throw SourceError(file->At(child.offset_debug()), "stray text '" + std::string(child.value()) + "'");
        elements.push_back({file, child});
    }
    return elements;
}

void Library::Read(Pack& pack, const Source& source)
{
    // Each Written of this file points to this entry, so m_files must not move its entries when it
    // grows.
    XmlFile& file = m_files.emplace_back();
    file.file = source.file;
    // Filled before parsing, since a parse error already needs At to find its line.
    file.lineStarts = {0};
    for (size_t end = source.text.find('\n'); end != std::string::npos; end = source.text.find('\n', end + 1))
        file.lineStarts.push_back(static_cast<ptrdiff_t>(end) + 1);

    const pugi::xml_parse_result result = file.document.load_buffer(source.text.data(), source.text.size());
    if (!result)
        throw SourceError(file.At(result.offset), result.description());
    const Written root{&file, file.document.document_element()};
    if (root.tag() != "Content")
        throw SourceError(root.place(), "expected <Content>");
    // Must be set before the children are entered, as Enter builds their paths from it.
    file.folder = root.xml.attribute("folder").value();

    for (const Written& child : root.children())
        pack.Try(child.place(), [&] { Enter(child); });
}

void Library::Enter(const Written& written)
{
    const std::string_view tag = written.tag();
    const std::string name = written.xml.attribute("name").value();
    if (name.empty() && tag != "Names" && tag != "For")
        throw SourceError(written.place(), "<" + std::string(tag) + "> needs 'name'");

    // Both kinds share one map, so a fragment and a definition cannot have the same name.
    if (tag == "Define" || tag == "Fragment") {
        EnterOnce(m_definitions, name, written);
    } else if (tag == "Extend") {
        m_extensions[name].push_back(written);
    } else if (tag == "Style") {
        const std::string element = written.xml.attribute("for").value();
        // A style for one element is kept as "Button.big", and one for any element as "big".
        // FindStyle tries them in that order.
        EnterOnce(m_styles, element.empty() ? name : element + "." + name, written);
    } else if (tag == "Const") {
        EnterOnce(m_writtenConstants, name, written);
    } else {
        const std::string path = written.file->folder.empty() ? name : written.file->folder + "/" + name;
        m_items.push_back({tag == "Template" ? WithEnding(path, ".prefab") : path, written});
    }
}

void Library::Settle(Pack& pack)
{
    const auto settle = [&](const auto& constant) {
        m_constants.Set(constant.first, m_constants.Substitute(constant.second.xml.attribute("value").value()));
    };
    const auto settles = [&](const auto& constant) {
        try {
            settle(constant);
            return true;
        } catch (const Error&) {
            // A failure here may only mean that a constant used in the value is not settled yet,
            // so it is tried again in the next pass.
            return false;
        }
    };
    // The map goes by name, not by order of writing. If a uses b and b uses c, the first pass
    // settles c, the second b and the third a. A pass that settles none ends the loop, so a circle
    // of constants cannot keep it running.
    while (std::erase_if(m_writtenConstants, settles) > 0) {
    }

    // What is left uses an unknown name or a circle, or fails by itself. It is settled once more
    // without the catch, so that the error comes out.
    for (const auto& constant : m_writtenConstants)
        pack.Try(constant.second.place(), [&] { settle(constant); });

    for (const auto& [name, extensions] : m_extensions) {
        if (!FindDefinition(name) || FindDefinition(name)->tag() != "Fragment")
            pack.ReportHollow(extensions.front().place(), "there is no fragment '" + name + "' to extend");
    }
}

const Written* Library::FindDefinition(const std::string& name) const
{
    return FindIn(m_definitions, name);
}

std::vector<Written> Library::ExtensionsOf(const std::string& name) const
{
    return m_extensions.contains(name) ? m_extensions.at(name) : std::vector<Written>();
}

const Written* Library::FindStyle(const std::string& tag, const std::string& name) const
{
    const Written* own = FindIn(m_styles, tag + "." + name);
    return own ? own : FindIn(m_styles, name);
}

const Library::Item* Library::FindTemplate(const std::string& path) const
{
    const std::string whole = WithEnding(path, ".prefab");
    // The slash makes whole parts of a path match: "Button" finds "UI/Button.prefab" but not
    // "UI/BigButton.prefab".
    const std::string end = "/" + whole;
    std::vector<const Item*> fitting;
    for (const Item& item : m_items) {
        // An exact path wins at once, even if several others end in it.
        if (item.path == whole)
            return &item;
        if (item.path.ends_with(end))
            fitting.push_back(&item);
    }
    if (fitting.size() > 1)
        Fail("'" + path + "' fits both " + fitting[0]->path + " and " + fitting[1]->path);
    return fitting.empty() ? nullptr : fitting.front();
}

} // namespace orvex::pack
