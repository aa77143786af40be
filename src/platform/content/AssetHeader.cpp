/*
 * Stores the class layouts, the texts and the links, each table preceded by its count. Classes and
 * fields are written by name and matched on reading with those that the program has now. A field
 * may therefore change its place in the class, while a renamed or retyped one raises an error.
 */
#include "platform/content/AssetHeader.h"

#include <algorithm>

namespace orvex {
namespace {

AssetHeader::Layout ReadLayout(PackedReader& reader)
{
    const std::string className(reader.Text());
    AssetHeader::Layout layout{FindType(className)};
    if (!layout.type)
        Fail("The asset holds the unknown class " + className);

    for (int count = reader.Count(); count > 0; --count) {
        const std::string_view name = reader.Text();
        const std::string_view typeName = reader.Text();
        // A class may declare a field of the same name as one of its base, so each is matched once.
        const auto& fields = layout.type->fields();
        // Of two fields with the same name, the first stored takes the first declared and the
        // second takes the next.
        const auto field = std::ranges::find_if(fields, [&](const FieldInfo& each) {
            return each.name == name && std::ranges::find(layout.fields, &each) == layout.fields.end();
        });
        // The body does not mark its values with their types, so reading one as another type would
        // misplace all that follows.
        if (field == fields.end() || field->type->DisplayName() != typeName)
            Fail("The asset was packed for another version of " + className + "." + std::string(name));
        layout.fields.push_back(&*field);
    }
    return layout;
}

} // namespace

AssetHeader AssetHeader::Read(ByteView bytes)
{
    PackedReader reader(bytes);
    AssetHeader header;
    for (int count = reader.Count(); count > 0; --count)
        header.layouts.push_back(ReadLayout(reader));
    // The decoder creates the asset from the first layout without a check of its own.
    if (header.layouts.empty())
        Fail("The asset has no class");

    for (auto* table : {&header.texts, &header.links}) {
        for (int count = reader.Count(); count > 0; --count)
            table->emplace_back(reader.Text());
    }
    return header;
}

Bytes AssetHeader::Write() const
{
    PackedWriter writer;
    writer.Unsigned(layouts.size());
    for (const Layout& layout : layouts) {
        writer.Text(layout.type->name);
        writer.Unsigned(layout.fields.size());
        for (const FieldInfo* field : layout.fields) {
            writer.Text(field->name);
            writer.Text(field->type->DisplayName());
        }
    }
    for (const auto* table : {&texts, &links}) {
        writer.Unsigned(table->size());
        for (const std::string& text : *table)
            writer.Text(text);
    }
    return writer.Take();
}

bool AssetHeader::isComplete() const
{
    // Read matches no field twice and rejects unknown ones, so equal counts mean that none is
    // missing; 3 stored of 4 declared gives false.
    return std::ranges::all_of(layouts,
                               [](const Layout& each) { return each.fields.size() == each.type->fields().size(); });
}

} // namespace orvex
