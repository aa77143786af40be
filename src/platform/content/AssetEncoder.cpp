/*
 * Writes an asset in the form that the decoder reads back. Encode numbers the asset, outlines the
 * node trees held by its own fields, and then writes the fields of the asset and of the outlined
 * objects. Meanwhile the layouts, texts and links gather in the header, so the header can only be
 * written after the body, though it stands before it. Shared objects are written once and referred
 * to by number afterwards.
 */
#include "platform/content/AssetCodec.h"
#include "platform/runtime/Value.h"
#include "platform/scene/Component.h"

#include <unordered_map>

namespace orvex {
namespace {

/// Gives each distinct key the next position.
template <class Key>
class Numbering {
public:
    /// The key's position, and whether it is new.
    std::pair<size_t, bool> Enter(const Key& key)
    {
        // The size is taken before the insertion, so the first key gets 0. A key that is already
        // there keeps its position.
        const auto [entry, isNew] = m_positions.try_emplace(key, m_positions.size());
        return {entry->second, isNew};
    }

    bool Contains(const Key& key) const { return m_positions.contains(key); }

private:
    std::unordered_map<Key, size_t> m_positions;
};

class Encoder {
public:
    explicit Encoder(const PathOfLinked& pathOfLinked) : m_pathOfLinked(pathOfLinked) {}

    EncodedAsset Encode(const Asset& asset)
    {
        const Value fields = Value::Of(asset);
        // Entered before all others, because the decoder creates the asset from layout 0 and puts
        // it at object position 0.
        LayoutOf(fields.type());
        m_objects.Enter(&asset);

        std::vector<const Node*> roots;
        // Only a field that is itself a Ref to a node gives a root; nodes inside lists or records
        // are not looked for.
        for (const FieldInfo& field : fields.type().fields()) {
            if (fields[field].Is<Ref<Node>>() && fields[field].object())
                roots.push_back(fields[field].As<Ref<Node>>().get());
        }
        m_body.Unsigned(roots.size());
        for (const Node* root : roots)
            WriteOutline(*root);

        WriteObject(asset);
        for (const Object* object : m_outlined)
            WriteObject(*object);

        PackedWriter whole;
        // A block carries its own length, so the header can be read apart from the body that
        // follows it.
        whole.Block(m_header.Write());
        whole.Raw(m_body.bytes());
        return {std::move(m_header), whole.Take()};
    }

private:
    size_t LayoutOf(const TypeInfo& type)
    {
        // The decoder finds a class by its name, so one without a name could not be read back.
        if (type.name.empty())
            Fail("A stored class has no REFLECT block");
        const auto [position, isNew] = m_layouts.Enter(&type);
        if (isNew) {
            m_header.layouts.push_back({&type});
            for (const FieldInfo& field : type.fields())
                m_header.layouts.back().fields.push_back(&field);
        }
        return position;
    }

    void WriteText(const std::string& text, Numbering<std::string>& numbering, std::vector<std::string>& table)
    {
        // Numbering and table grow together, so the position is also the index: "a", "b", "a" are
        // written as 0, 1, 0 with a table of two.
        const auto [position, isNew] = numbering.Enter(text);
        if (isNew)
            table.push_back(text);
        m_body.Unsigned(position);
    }

    void Outline(const Object& object)
    {
        m_objects.Enter(&object);
        m_outlined.push_back(&object);
    }

    void WriteOutline(const Node& node)
    {
        // Node, components, then children: a first root with two components and one child gets the
        // numbers 1 to 4, after the asset's 0.
        Outline(node);
        m_body.Unsigned(size_t(node.componentCount()));
        for (int i = 0; i < node.componentCount(); ++i) {
            Outline(node.componentAt(i));
            m_body.Unsigned(LayoutOf(Value::Of(node.componentAt(i)).type()));
        }
        m_body.Unsigned(size_t(node.childCount()));
        for (int i = 0; i < node.childCount(); ++i)
            WriteOutline(node.childAt(i));
    }

    void WriteObject(const Object& object)
    {
        // Only an asset has its name before its fields; the decoder makes the same test.
        if (const auto* asset = dynamic_cast<const Asset*>(&object))
            m_body.Text(asset->name());
        WriteFields(Value::Of(object));
    }

    void WriteFields(Value record)
    {
        m_body.Unsigned(LayoutOf(record.type()));
        for (const FieldInfo& field : record.type().fields())
            Write(record[field]);
    }

    void Write(Value value)
    {
        switch (value.kind()) {
        case Kind::Float: return m_body.Float(value.As<float>());
        case Kind::Double: return m_body.Double(value.As<double>());
        case Kind::String: return WriteText(value.text(), m_texts, m_header.texts);
        case Kind::Bytes: return m_body.Block(value.As<Bytes>());
        case Kind::Record: return WriteFields(value);
        case Kind::Ref:
        case Kind::Handle: return WriteReference(value.object());
        case Kind::Optional:
        case Kind::List:
        case Kind::Dictionary: return WriteItems(value);
        default: return m_body.Signed(value.integer());
        }
    }

    void WriteItems(Value container)
    {
        const int count = container.Count();
        m_body.Unsigned(size_t(count));
        for (int i = 0; i < count; ++i) {
            // The key goes first, since the decoder needs it to add the entry.
            if (container.kind() == Kind::Dictionary)
                Write(container.KeyAt(i));
            Write(container.At(i));
        }
    }

    void WriteReference(const Object* object)
    {
        const auto tag = [&](ReferenceTag value) { m_body.Unsigned(static_cast<uint8_t>(value)); };
        if (!object) {
            tag(ReferenceTag::Empty);
        } else if (m_objects.Contains(object)) {
            // Tested before the path, so an object that already has a number is not stored as a
            // link.
            tag(ReferenceTag::Known);
            m_body.Unsigned(m_objects.Enter(object).first);
        } else if (const std::string* path = m_pathOfLinked ? m_pathOfLinked(*object) : nullptr) {
            tag(ReferenceTag::Linked);
            WriteText(*path, m_links, m_header.links);
        } else if (dynamic_cast<const Node*>(object) || dynamic_cast<const Component*>(object)) {
            // Nodes and components are stored through the outline alone, so one that is neither
            // numbered nor linked has no form here.
            Fail("The asset refers to " + object->DebugName() + ", which lies outside it");
        } else {
            tag(ReferenceTag::Inline);
            // Numbered before its fields are written: a cycle back to it then ends in Known
            // instead of recursing forever.
            m_objects.Enter(object);
            // The decoder needs the class to create the object. WriteFields writes it once more,
            // and there it is checked.
            m_body.Unsigned(LayoutOf(Value::Of(*object).type()));
            WriteObject(*object);
        }
    }

    // The caller's function is not copied, so it must outlive the encoder.
    const PathOfLinked& m_pathOfLinked;
    AssetHeader m_header;
    PackedWriter m_body;
    Numbering<const TypeInfo*> m_layouts;
    Numbering<std::string> m_texts;
    Numbering<std::string> m_links;
    // Keyed by address, so two equal but separate objects remain two.
    Numbering<const Object*> m_objects;
    std::vector<const Object*> m_outlined;
};

} // namespace

EncodedAsset EncodeAsset(const Asset& asset, const PathOfLinked& pathOfLinked)
{
    return Encoder(pathOfLinked).Encode(asset);
}

} // namespace orvex
