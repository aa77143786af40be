#include "tools/pack/xml/TreeBuilder.h"

#include "platform/ui/Layout.h"
#include "tools/pack/Words.h"
#include "tools/pack/xml/Animators.h"
#include "tools/pack/xml/Hollows.h"
#include "tools/pack/xml/Literals.h"

#include <algorithm>

namespace orvex::pack {
namespace {

/// The attributes that the first pass has used up.
constexpr std::string_view StructuralAttributes[] = {"component", "id", "name", "node", "template"};

const TypeInfo& ClassOf(const Component& component)
{
    return Value::Of(component).type();
}

std::vector<Component*> ComponentsOf(const Node& node)
{
    std::vector<Component*> components;
    for (int i = 0; i < node.componentCount(); ++i)
        components.push_back(&node.componentAt(i));
    return components;
}

std::string ClassesOf(const std::vector<Component*>& components)
{
    std::vector<std::string_view> names;
    for (const Component* component : components)
        names.push_back(ClassOf(*component).name);
    return names.empty() ? "a node without components" : JoinWords(names);
}

} // namespace

Ref<Node> TreeBuilder::Build(const Element& root)
{
    const Ref<Node> node = MakeNode(root, nullptr);
    for (const Step& step : m_steps)
        m_pack.Try(step.element->origin.place(), [&] { Fill(step); });
    Finish(*node);
    return node;
}

Ref<Node> TreeBuilder::MakeNode(const Element& element, Node* parent)
{
    Ref<Node> node = Node::CreateDormant("Node");
    if (element.tag == "Copy") {
        const Ref<Template> source = Cast<Template>(m_pack.Find(element.Get("template")));
        if (!source)
            element.origin.Refuse("there is no template '" + element.Get("template") + "'");
        node = CloneDormant(*source->root());
    } else if (element.origin.scope->user) {
        node->name(element.origin.scope->name);
    }
    if (parent)
        node->SetParent(parent, false);
    for (const Scope* scope : element.rootOf)
        m_tree.AddRoot(*node, *scope);
    MakeLayer(element, *node);
    return node;
}

void TreeBuilder::MakeLayer(const Element& layer, Node& node)
{
    const size_t firstOwn = size_t(node.componentCount());
    for (const Attribute& attribute : layer.attributes) {
        if (attribute.name == "name" && !attribute.value.empty())
            node.name(attribute.value);
        else if (attribute.name == "id")
            m_tree.AddId(node, attribute);
        for (const std::string& className : SplitWords(attribute.name == "component" ? attribute.value : ""))
            AddComponent(node, className, attribute.origin);
    }

    // The layer's attributes come first, yet may set the fields of what its Add elements add.
    const size_t own = m_steps.size();
    m_steps.push_back({&layer, &node, ComponentsOf(node), firstOwn});
    for (const Element& child : layer.children) {
        if (child.isNode()) {
            MakeNode(child, &node);
        } else if (child.tag == "Add") {
            Component& added = AddComponent(node, child.Require("class"), child.origin);
            m_steps[own].components.insert(m_steps[own].components.begin(), &added);
            ++m_steps[own].firstOwn;
            m_steps.push_back({&child, &node, {&added}});
        } else if (child.tag != "Edit") {
            m_steps.push_back({&child, &node, ComponentsOf(node)});
        } else if (const std::string path = child.Get("node"); path.empty()) {
            MakeLayer(child, node);
        } else if (Node* target = FindBelow(node, [&](Node& each) { return bool(each.Find(path)); })) {
            MakeLayer(child, *target->Find(path));
        } else {
            child.origin.Refuse("there is no node '" + path + "' to edit");
        }
    }
}

Component& TreeBuilder::AddComponent(Node& node, const std::string& className, const Origin& origin)
{
    const TypeInfo* type = FindType(className);
    if (!type || !type->create || !type->IsA(TypeOf<Component>()))
        origin.Refuse("unknown component '" + className + "'");
    Component& component = *node.AddComponent(*type);
    m_tree.AddComponent(component, origin);
    return component;
}

void TreeBuilder::Fill(const Step& step)
{
    const Element& element = *step.element;
    if (element.isNode() || element.tag == "Edit") {
        for (const Attribute& attribute : element.attributes)
            m_pack.Try(attribute.origin.place(), [&] { FillAttribute(step, attribute); });
    } else if (element.tag == "Add") {
        WriterAt(*step.node).WriteRecord(Value::Of(*step.components.front()), element, {"class", "bind", "unbound"});
        if (const Attribute* bind = element.Find("bind"))
            Bind(step, *bind);
        if (const Attribute* unbound = element.Find("unbound"))
            Excuse(step, *unbound);
    } else if (element.tag == "Need") {
        if (!element.Require("name").empty())
            m_pack.Need(element.Require("kind"), element.Get("name"), element.origin.place());
    } else if (element.tag == "Provide") {
        m_pack.Provide(element.Require("kind"), element.Require("name"));
    } else if (Component* owner = OwnerOf(step, element.tag)) {
        WriterAt(*step.node).WriteElement(Value::Of(*owner), element);
    } else {
        element.origin.Refuse("<" + element.tag + "> is no definition, no component and no field of " +
                              ClassesOf(step.components));
    }
}

void TreeBuilder::FillAttribute(const Step& step, const Attribute& attribute)
{
    const std::string& name = attribute.name;
    Node& node = *step.node;
    if (std::ranges::find(StructuralAttributes, name) != std::end(StructuralAttributes))
        return;
    if (name == "bind")
        return Bind(step, attribute);
    if (name == "unbound")
        return Excuse(step, attribute);
    if (name == "style" || name == "slot")
        attribute.origin.Refuse("unknown " + name + " '" + attribute.value + "'");

    // The size of <BoxCollider size="1 2 1"> is the box's.
    const bool isOwnSize =
        (name == "size" || name == "width" || name == "height") && OwnerOf(step, name, step.firstOwn);
    bool isOfNode = true;
    Blaming(attribute.origin, name, [&] {
        bool isActive = true;
        if (name == "tag")
            node.tag(attribute.value);
        else if (name == "active" && ReadLiteral(Value::Of(isActive), attribute.value))
            node.SetActive(isActive);
        else
            isOfNode = !isOwnSize && m_placements[&node].Read(name, attribute.value);
    });
    if (isOfNode)
        return;

    Component* owner = OwnerOf(step, name);
    if (!owner && FieldWriter::Reaches(TypeOf<LayoutItem>(), name) && name != "enabled")
        owner = node.GetOrAddComponent<LayoutItem>().get();
    if (!owner)
        attribute.origin.Refuse("'" + name + "' is no field of " + ClassesOf(step.components));
    WriterAt(node).WriteAttribute(Value::Of(*owner), attribute);
}

void TreeBuilder::Bind(const Step& step, const Attribute& attribute)
{
    for (const std::string& field : SplitWords(attribute.value)) {
        Component* owner = m_tree.FindEnclosing(*step.node, attribute.origin, true, [&](const TypeInfo& type) {
            return FieldWriter::Reaches(type, field);
        });
        if (!owner)
            attribute.origin.Refuse("no enclosing component declares the field '" + field + "'");
        WriterAt(*step.node).Bind(Value::Of(*owner), field, attribute.origin);
    }
}

void TreeBuilder::Excuse(const Step& step, const Attribute& attribute)
{
    for (const std::string& name : SplitWords(attribute.value)) {
        bool isDeclared = false;
        for (const Component* component : step.components) {
            const TypeInfo& type = ClassOf(*component);
            isDeclared = isDeclared || type.FindField(name.substr(0, name.find('.'))) || type.FindMethod(name);
            m_excused[component].insert(name);
        }
        if (!isDeclared)
            attribute.origin.Refuse("unbound: '" + name + "' is no member of " + ClassesOf(step.components));
    }
}

Component* TreeBuilder::OwnerOf(const Step& step, std::string_view field, size_t first) const
{
    for (size_t i = step.components.size(); i > first; --i) {
        if (FieldWriter::Reaches(ClassOf(*step.components[i - 1]), field))
            return step.components[i - 1];
    }
    return nullptr;
}

void TreeBuilder::Finish(Node& node)
{
    m_placements[&node].ApplyTo(node);
    for (const Component* component : ComponentsOf(node)) {
        if (const Origin* origin = m_tree.OriginOf(*component)) {
            CheckForHollows(m_pack, *component, m_excused[component], origin->place());
            CheckAnimator(m_pack, *component, origin->place());
        }
    }
    for (int i = 0; i < node.childCount(); ++i)
        Finish(node.childAt(i));
}

} // namespace orvex::pack
