/*
 * Rebuilds an asset from its header, the outline of its node trees and then the fields. The
 * outline creates the nodes and components before any field is read, so fields can refer to them
 * by position. Created objects go into one table in the order in which the encoder numbered them,
 * and a change of that order must be made on both sides. A position outside its table, a class in
 * the wrong place or too deep a nesting raises an error.
 */
#include "platform/content/AssetCodec.h"
#include "platform/runtime/Value.h"
#include "platform/scene/Component.h"

namespace orvex {
namespace {

/// Of nodes, and of values inside values.
constexpr int DeepestNesting = 200;

class Decoder {
public:
    Decoder(ByteView bytes, AssetLinker& linker)
        : m_reader(bytes), m_header(AssetHeader::Read(m_reader.Block())), m_linker(linker)
    {}

    Ref<Asset> Decode()
    {
        // The asset takes position 0, so its own objects can refer back to it.
        const Ref<Asset> asset = Create<Asset>(m_header.layouts.front());
        for (int count = m_reader.Count(); count > 0; --count)
            ReadOutline(nullptr, 0);
        // A copy, because ReadObject appends inline objects to m_objects. Those are read where
        // they occur and must not be read again here.
        const std::vector<Ref<Object>> outlined = m_objects;

        m_linker.Created(*asset);
        for (const Ref<Object>& object : outlined)
            ReadObject(*object, 0);

        // Both calls wait until the fields of all objects are read, so none of them meets a
        // half-filled neighbour.
        for (const Ref<Node>& node : m_nodes)
            node->FieldsChanged();
        for (const Ref<Component>& component : m_components)
            component->OnAfterLoad();
        return asset;
    }

private:
    template <class Table>
    const auto& ReadFrom(const Table& table)
    {
        const uint64_t position = m_reader.Unsigned();
        if (position >= table.size())
            Fail("The asset refers to something that it does not hold");
        return table[position];
    }

    // Each level takes stack space, which endless nesting would use up. Depth 200 still passes,
    // 201 raises the error.
    static void LimitDepth(int depth)
    {
        if (depth > DeepestNesting)
            Fail("The asset is nested too deeply");
    }

    template <class T>
    Ref<T> Create(const AssetHeader::Layout& layout)
    {
        const Ref<T> object = layout.type->create ? Cast<T>(layout.type->create()) : nullptr;
        if (!object)
            Fail("The asset holds a " + std::string(layout.type->name) + " where none can be made");
        // Known references count these entries, so an object must be added exactly once.
        m_objects.push_back(object);
        return object;
    }

    void ReadOutline(Node* parent, int depth)
    {
        LimitDepth(depth);
        // Only a root is made dormant by itself; a child is created under its parent.
        const Ref<Node> node = parent ? Node::Create({}, parent).Lock() : Node::CreateDormant();
        m_objects.push_back(node);
        m_nodes.push_back(node);
        for (int count = m_reader.Count(); count > 0; --count) {
            m_components.push_back(Create<Component>(ReadFrom(m_header.layouts)));
            node->Attach(m_components.back());
        }
        for (int count = m_reader.Count(); count > 0; --count)
            ReadOutline(node.get(), depth + 1);
    }

    void ReadObject(Object& object, int depth)
    {
        if (auto* asset = dynamic_cast<Asset*>(&object))
            asset->name(std::string(m_reader.Text()));
        ReadFields(Value::Of(object), depth);
    }

    void ReadFields(Value record, int depth)
    {
        const AssetHeader::Layout& layout = ReadFrom(m_header.layouts);
        // Compared before any field is read, since the layout decides how the following bytes are
        // understood.
        if (layout.type != &record.type())
            Fail("The asset holds a " + std::string(layout.type->name) + " in the place of another class");
        // The stored order, which may differ from the order in which the class declares its fields
        // now.
        for (const FieldInfo* field : layout.fields)
            Read(record[*field], depth + 1);
    }

    void Read(Value value, int depth)
    {
        LimitDepth(depth);
        switch (value.kind()) {
        case Kind::Float: value.As<float>() = m_reader.Float(); break;
        case Kind::Double: value.As<double>() = m_reader.Double(); break;
        case Kind::String: value.text() = ReadFrom(m_header.texts); break;
        case Kind::Bytes: ReadBytes(value.As<Bytes>()); break;
        case Kind::Record: ReadFields(value, depth); break;
        case Kind::Ref:
        case Kind::Handle: ReadReference(value, depth); break;
        case Kind::Optional:
        case Kind::List:
        case Kind::Dictionary: ReadItems(value, depth); break;
        // Kinds without a case of their own are stored as signed integers, as in the encoder.
        default: value.integer(m_reader.Signed());
        }
    }

    void ReadBytes(Bytes& bytes)
    {
        const ByteView block = m_reader.Block();
        bytes.assign(block.begin(), block.end());
    }

    void ReadItems(Value container, int depth)
    {
        // Items that the object's construction put there must not mix with the stored ones.
        container.Clear();
        for (int count = m_reader.Count(); count > 0; --count) {
            if (container.kind() != Kind::Dictionary) {
                Read(container.Append(), depth + 1);
                continue;
            }
            // The key must be complete before it can select its entry, so it is read into a value
            // of its own.
            const OwnedValue key(*container.type().key);
            Read(key, depth + 1);
            Read(container.GetOrAdd(key), depth + 1);
        }
    }

    void ReadReference(Value reference, int depth)
    {
        const Ref<Object> target = ReadTarget(*reference.type().element, depth);
        if (!reference.object(target.get()))
            Fail("The asset holds " + target->DebugName() + " in a field of type " + reference.type().DisplayName());
    }

    Ref<Object> ReadTarget(const TypeInfo& type, int depth)
    {
        switch (static_cast<ReferenceTag>(m_reader.Unsigned())) {
        case ReferenceTag::Empty: return nullptr;
        case ReferenceTag::Known: return ReadFrom(m_objects);
        case ReferenceTag::Linked: return m_linker.Resolve(ReadFrom(m_header.links), type);
        case ReferenceTag::Inline: {
            // Create enters the object in the table before its fields are read, so a field that
            // leads back to it finds it as Known.
            const Ref<Object> object = Create<Object>(ReadFrom(m_header.layouts));
            ReadObject(*object, depth);
            return object;
        }
        }
        Fail("The asset holds an unknown kind of reference");
    }

    // Must stay declared before m_header, whose initializer reads from it: members are initialized
    // in order of declaration.
    PackedReader m_reader;
    const AssetHeader m_header;
    AssetLinker& m_linker;
    std::vector<Ref<Object>> m_objects;
    std::vector<Ref<Node>> m_nodes;
    std::vector<Ref<Component>> m_components;
};

} // namespace

Ref<Asset> DecodeAsset(ByteView bytes, AssetLinker& linker)
{
    return Decoder(bytes, linker).Decode();
}

} // namespace orvex
