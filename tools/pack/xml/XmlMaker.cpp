#include "platform/content/SceneAsset.h"
#include "tools/pack/Hits.h"
#include "tools/pack/Maker.h"
#include "tools/pack/Words.h"
#include "tools/pack/xml/Expander.h"
#include "tools/pack/xml/TreeBuilder.h"

namespace orvex::pack {
namespace {

/// Makes templates, scenes and any other reflected asset. All files are read before any is expanded, for each may use
/// what another defines.
class XmlMaker final : public Maker {
    void Make(Pack& pack, const Source& source) override { m_library.Read(pack, source); }

    void Finish(Pack& pack) override
    {
        m_library.Settle(pack);
        for (const bool isNamesPass : {true, false}) {
            for (const Library::Item& item : m_library.items()) {
                if ((item.written.tag() == "Names") == isNamesPass)
                    MakeItem(pack, item.written, m_library.constants());
            }
        }
    }

    void MakeItem(Pack& pack, const Written& item, const Variables& variables)
    {
        pack.Try(item.place(), [&] {
            Expander expander(m_library, variables);
            const std::string name = variables.Substitute(item.xml.attribute("name").value());
            const std::string path = item.file->folder.empty() ? name : item.file->folder + "/" + name;

            if (item.tag() == "Template")
                AddTemplate(pack, path, BuildTree(pack, expander.ExpandTemplate(item)), item.place());
            else if (item.tag() == "Scene")
                pack.Add(path, MakeRef<SceneAsset>(BuildTree(pack, expander.ExpandScene(item))), item.place());
            else if (item.tag() == "Asset")
                pack.Add(path, BuildAsset(pack, expander.ExpandRecord(item)), item.place());
            else if (item.tag() == "Text")
                pack.AddFile(path, ToBytes(Trimmed(item.xml.text().get())), item.place());
            else if (item.tag() == "Names")
                ReadNames(expander.ExpandRecord(item));
            else if (item.tag() == "For")
                Expander::Repeat(expander.ExpandRecord(item), variables,
                                 [&](const Variables& round) { MakeEach(pack, item, round); });
            else
                Fail("unknown element <" + std::string(item.tag()) + ">");
        });
    }

    static void AddTemplate(Pack& pack, const std::string& path, const Ref<Node>& root, const Place& place)
    {
        pack.Add(path, MakeRef<Template>(root), place);
        ProvideHits(pack, path, *root);
    }

    void MakeEach(Pack& pack, const Written& loop, const Variables& variables)
    {
        for (const Written& item : loop.children())
            MakeItem(pack, item, variables);
    }

    Ref<Node> BuildTree(Pack& pack, const Element& root) const { return TreeBuilder(pack, m_namedFields).Build(root); }

    Ref<Asset> BuildAsset(Pack& pack, const Element& element) const
    {
        const TypeInfo* type = FindType(element.Require("class"));
        const Ref<Asset> asset = type && type->create ? Cast<Asset>(type->create()) : nullptr;
        if (!asset)
            Fail("unknown class of asset '" + element.Get("class") + "'");
        FieldWriter(pack, m_namedFields).WriteRecord(Value::Of(*asset), element, {"class", "name"});
        return asset;
    }

    void ReadNames(const Element& element)
    {
        const std::vector<std::string> words = SplitWords(element.Require("field"), ".");
        const TypeInfo* owner = words.size() == 2 ? FindType(words.front()) : nullptr;
        if (!owner || !owner->FindField(words.back()))
            Fail("unknown field '" + element.Get("field") + "'");
        const bool isProvided = element.Find("provide") != nullptr;
        m_namedFields.push_back({owner, words.back(), element.Require(isProvided ? "provide" : "need"), isProvided});
    }

    Library m_library;
    std::vector<NamedField> m_namedFields;
};

} // namespace

REGISTER_MAKER(XmlMaker, "", ".xml");

} // namespace orvex::pack
