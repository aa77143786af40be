/*
 * Turns written XML into a tree of elements in which loops, conditions, styles, fragments and
 * definitions are resolved. The public entries open a context, and from there Expand runs the
 * loops, ExpandOnce chooses what an element is, and ExpandNode and ExpandDefinition call each
 * other until a node has no definition left. On the way they carry a list of layers, one for each
 * use, with the innermost first and the outermost user last. That order decides whose attributes
 * win, so it must be kept wherever layers are added.
 */
#include "tools/pack/xml/Expander.h"

#include "platform/runtime/Text.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/scene/Component.h"
#include "tools/pack/Words.h"

#include <algorithm>

namespace orvex::pack {
namespace {

// Limits both the nesting of uses and the number of styles applied to one layer, since a
// definition or style that uses itself would never end.
constexpr int DeepestUse = 48;
constexpr int MostRounds = 10000;

bool IsComponentClass(std::string_view name)
{
    const TypeInfo* type = FindType(name);
    return type && type->IsA(TypeOf<Component>());
}

std::shared_ptr<const Scope> ScopeOf(const Written& written, const Origin* user = nullptr)
{
    return std::make_shared<Scope>(Scope{.name = written.xml.attribute("name").value(),
                                         .folder = written.file->folder,
                                         .user = user ? user->scope : nullptr,
                                         .usedAt = user ? user->written : Place()});
}

bool HasSlot(const Written& definition, const std::string& name)
{
    // Searches the whole definition, not just its direct children. A slot without a name matches
    // nodes that name no slot.
    return !definition.xml
                .find_node([&](pugi::xml_node each) {
                    return each.name() == std::string_view("Slot") && each.attribute("name").value() == name;
                })
                .empty();
}

/// The layer that the outermost user wrote.
Element& OutermostLayer(Element& node)
{
    // Stack appends the layers of users as "Edit" children, the outermost last, so that is where a
    // `slot` attribute of the user is found.
    const bool isEdited =
        !node.children.empty() && node.children.back().tag == "Edit" && !node.children.back().Find("node");
    return isEdited ? node.children.back() : node;
}

/// Takes the layers' nodes for which the definition has a slot.
std::map<std::string, std::vector<Element>> TakeSlots(const Written& definition, std::vector<Element>& layers)
{
    std::map<std::string, std::vector<Element>> slots;
    for (Element& layer : layers) {
        std::vector<Element> kept;
        for (Element& child : layer.children) {
            const std::string name = OutermostLayer(child).Get("slot");
            if (child.isNode() && HasSlot(definition, name)) {
                // Removed so that it isn't taken for a field of the node later on.
                OutermostLayer(child).Take("slot");
                slots[name].push_back(std::move(child));
            } else {
                // A node without a matching slot stays in its layer and so becomes a child of the
                // definition's root.
                kept.push_back(std::move(child));
            }
        }
        layer.children = std::move(kept);
    }
    return slots;
}

Element Stack(const std::string& tag, std::vector<Element> layers)
{
    Element node = std::move(layers.front());
    node.tag = tag;
    for (size_t i = 1; i < layers.size(); ++i) {
        // Layers that state nothing are dropped; the others stay separate edits on top of the
        // innermost one.
        if (!layers[i].attributes.empty() || !layers[i].children.empty())
            node.children.push_back(std::move(layers[i]));
    }
    return node;
}

} // namespace

Element Expander::ExpandTemplate(const Written& item)
{
    return ExpandDefinition(item, Open(item), {});
}

Element Expander::ExpandScene(const Written& item)
{
    const Context context = Open(item);
    // A scene may have any number of roots, so they are gathered under a node of its own.
    return {.tag = "Node", .origin = {item.place(), context.scope}, .children = ExpandChildren(item, context)};
}

Element Expander::ExpandRecord(const Written& item)
{
    Context context = Open(item);
    // Within a record no element counts as a node and no style applies, even if its tag is also
    // the name of a component.
    context.isInRecord = true;
    Element record = Read(item, context);
    if (item.tag() != "Text" && item.tag() != "For")
        record.children = ExpandChildren(item, context);
    return record;
}

void Expander::Repeat(const Element& loop, const Variables& outer, const std::function<void(const Variables&)>& step)
{
    const std::vector<std::string> items = SplitWords(loop.Get("each"), ",");
    // `each` comes before `count`, which is required only without it. A count of 0 is allowed and
    // gives no rounds.
    const auto count = loop.Find("each") ? static_cast<int>(items.size()) : ToNumber<int>(loop.Require("count"));
    if (!count || *count < 0 || *count > MostRounds)
        loop.origin.Refuse("'" + loop.Get("count") + "' is no count");

    for (int i = 0; i < *count; ++i) {
        // Each round has fresh variables on top of the outer ones. With each="a,b" and as="x" the
        // rounds are i=0, n=1, x=a and i=1, n=2, x=b; with count="2" instead, x is 0 and then 1.
        Variables round(&outer);
        round.Set("i", std::to_string(i));
        round.Set("n", std::to_string(i + 1));
        if (loop.Find("as"))
            round.Set(loop.Get("as"), items.empty() ? std::to_string(i) : items[size_t(i)]);
        step(round);
    }
}

Expander::Context Expander::Open(const Written& item)
{
    return {.scope = ScopeOf(item), .variables = &m_variables};
}

Element Expander::Read(const Written& written, const Context& context) const
{
    Element element{.tag = std::string(written.tag()), .origin = {written.place(), context.scope}};
    for (const pugi::xml_attribute attribute : written.xml.attributes()) {
        const std::string name = attribute.name();
        if (element.Find(name))
            element.origin.Refuse("'" + name + "' is given twice");
        // The two conditions are left out because IsWanted reads them straight from the XML.
        if (name != "if" && name != "unless")
            element.attributes.push_back({name, Substitute(attribute.value(), written, context), element.origin});
    }
    return element;
}

std::string Expander::Substitute(std::string_view text, const Written& written, const Context& context) const
{
    try {
        const std::string value = context.variables->Substitute(text);
        // In a file of the folder "ui/shop", "./icon" becomes "ui/shop/icon". Arguments pass
        // through here in the file that wrote them, so their paths are relative to the user and
        // not to the definition.
        return value.starts_with("./") ? written.file->folder + value.substr(1) : value;
    } catch (const Error& error) {
        Origin{written.place(), context.scope}.Refuse(error.what());
    }
}

bool Expander::IsWanted(const Written& written, const Context& context) const
{
    return Holds(Substitute(written.xml.attribute("if").as_string("true"), written, context)) &&
           !Holds(Substitute(written.xml.attribute("unless").value(), written, context));
}

bool Expander::IsNode(const Written& written, const Context& context) const
{
    const std::string tag(written.tag());
    const Written* definition = m_library.FindDefinition(tag);
    // A definition goes before a component class of the same name. A fragment is no node, since it
    // may expand to several elements or to none.
    return !context.isInRecord &&
           (tag == "Node" || tag == "Use" || (definition ? definition->tag() == "Define" : IsComponentClass(tag)));
}

std::vector<Element> Expander::ExpandChildren(const Written& parent, const Context& context)
{
    std::vector<Element> children;
    for (const Written& child : parent.children())
        Expand(child, context, children);
    return children;
}

void Expander::Expand(const Written& written, const Context& context, std::vector<Element>& output)
{
    const auto expandRound = [&](const Variables& round) { ExpandOnce(written, context.With(round), output); };
    const pugi::xml_attribute count = written.xml.attribute("count");

    if (written.tag() == "For") {
        // Tested once before the loop, without its variables, and again by ExpandOnce in every
        // round, where `i` and `n` are known.
        if (IsWanted(written, context))
            Repeat(Read(written, context), *context.variables, expandRound);
    } else if (count && IsNode(written, context)) {
        const Origin origin{written.place(), context.scope};
        const Element loop{.origin = origin, .attributes = {{"count", Substitute(count.value(), written, context)}}};
        Repeat(loop, *context.variables, expandRound);
    } else {
        expandRound(*context.variables);
    }
}

void Expander::ExpandOnce(const Written& written, const Context& context, std::vector<Element>& output)
{
    // Comes before any other attribute is read, so an element that isn't wanted may use variables
    // that don't exist.
    if (!IsWanted(written, context))
        return;

    const std::string tag(written.tag());
    const Written* definition = m_library.FindDefinition(tag);
    const std::string slot = written.xml.attribute("name").value();
    if (tag == "Slot" && context.slots && context.slots->contains(slot)) {
        // Copied and not moved, since the same slot may stand in several places or in a loop. A
        // slot that nobody filled falls through to the next branch and gives its own children.
        std::ranges::copy(context.slots->at(slot), std::back_inserter(output));
    } else if (tag == "Slot" || tag == "Group" || tag == "For") {
        std::ranges::move(ExpandChildren(written, context), std::back_inserter(output));
    } else if (IsNode(written, context)) {
        output.push_back(ExpandNode(written, context, {}));
    } else if (definition && definition->tag() == "Fragment") {
        Element call = Read(written, context);
        call.children = ExpandChildren(written, context);
        ExpandFragment(*definition, std::move(call), context, output);
    } else {
        Element element = Read(written, context);
        Context inner = context;
        // Whatever is below such an element is data, except in an "Edit", which may hold further
        // nodes.
        inner.isInRecord = context.isInRecord || tag != "Edit";
        if (!context.isInRecord)
            ApplyStyles(element, tag == "Add" ? element.Get("class") : tag, context);
        element.children = ExpandChildren(written, inner);
        output.push_back(std::move(element));
    }
}

void Expander::ExpandFragment(const Written& fragment, Element call, const Context& context,
                              std::vector<Element>& output)
{
    if (context.depth > DeepestUse)
        call.origin.Refuse("<" + call.tag + "> uses itself");

    // Built on the constants and not on the caller's variables, so a fragment sees nothing of its
    // caller but its parameters and slots.
    Variables parameters(&m_library.constants());
    Slots slots;
    if (!call.children.empty())
        slots[""] = std::move(call.children);
    Context inner{ScopeOf(fragment, &call.origin), &parameters, &slots, context.isInRecord, context.depth + 1};

    // The call is the one layer here. TakeParameters removes what the fragment declares, so any
    // attribute left over is unknown.
    std::vector<Element> layers{call};
    TakeParameters(fragment, inner, layers, parameters);
    for (const Attribute& unknown : layers.front().attributes)
        call.origin.Refuse("<" + call.tag + "> has no parameter '" + unknown.name + "'");
    std::ranges::move(ExpandChildren(fragment, inner), std::back_inserter(output));

    // An extension is to blame for its own faults, so it does not count as used from here.
    for (const Written& extension : m_library.ExtensionsOf(call.tag)) {
        // Just the scope changes: extensions see the same parameters and slots as the fragment,
        // and their output follows its own.
        inner.scope = ScopeOf(extension);
        std::ranges::move(ExpandChildren(extension, inner), std::back_inserter(output));
    }
}

Element Expander::ExpandNode(const Written& written, const Context& context, std::vector<Element> layers)
{
    const std::string tag(written.tag());
    // Within a definition its own name means the component class again, so a definition called
    // Button may have <Button> as its root without going round in circles.
    const Written* definition =
        tag == context.scope->name && context.scope->user ? nullptr : m_library.FindDefinition(tag);

    Element own = Read(written, context);
    const Origin origin = own.origin;
    if (context.depth > DeepestUse)
        origin.Refuse("<" + tag + "> uses itself");
    own.tag = "Edit";
    own.Take("count");
    // Expanded in the context of the writer, before the definition is entered, so the children see
    // the variables of the place where they stand.
    own.children = ExpandChildren(written, context);
    const std::string used = tag == "Use" ? own.Take("template") : "";
    if (definition) {
        // The definition's styles stand first because ApplyStyles lets later ones win, which puts
        // those of the use above them.
        const std::string styles = definition->xml.attribute("style").value() + (" " + own.Take("style"));
        own.attributes.push_back({"style", styles, origin});
    }
    // The layers passed in come from users further out, so this one goes before them.
    layers.insert(layers.begin(), std::move(own));
    // The outer layers are styled again for this tag, since a style unknown for the outer tag was
    // kept and may be known here.
    for (Element& layer : layers)
        ApplyStyles(layer, tag, context);

    Context inner{.variables = &m_library.constants(), .depth = context.depth + 1};
    if (definition) {
        inner.scope = ScopeOf(*definition, &origin);
        return ExpandDefinition(*definition, inner, std::move(layers));
    }
    if (const Library::Item* item = tag == "Use" ? m_library.FindTemplate(used) : nullptr) {
        // Has no user, unlike the scope of a definition, so faults inside the template are blamed
        // on the template itself.
        inner.scope = ScopeOf(item->written);
        return ExpandDefinition(item->written, inner, std::move(layers));
    }

    // Nothing is left to expand. The front layer becomes the node itself, and "Copy" keeps the
    // path of a template that the library doesn't have.
    auto& attributes = layers.front().attributes;
    if (tag == "Use")
        attributes.insert(attributes.begin(), {"template", WithEnding(used, ".prefab"), origin});
    else if (tag != "Node")
        attributes.insert(attributes.begin(), {"component", tag, origin});
    return Stack(tag == "Use" ? "Copy" : "Node", std::move(layers));
}

Element Expander::ExpandDefinition(const Written& definition, Context inner, std::vector<Element> layers)
{
    Variables parameters(inner.variables);
    inner.variables = &parameters;
    // Parameters go first, so that the conditions of the roots below can depend on them.
    TakeParameters(definition, inner, layers, parameters);
    const Slots slots = TakeSlots(definition, layers);
    inner.slots = &slots;

    std::vector<Written> roots = definition.children();
    // Several roots may be written as alternatives, as long as their conditions leave exactly one.
    std::erase_if(roots, [&](const Written& root) { return !IsWanted(root, inner); });
    const Origin origin{definition.place(), inner.scope};
    if (roots.size() != 1)
        origin.Refuse("<" + std::string(definition.tag()) + "> needs exactly one root");
    if (!IsNode(roots.front(), inner))
        Origin{roots.front().place(), inner.scope}.Refuse("unknown element <" + std::string(roots.front().tag()) + ">");

    if (definition.tag() != "Template")
        return ExpandNode(roots.front(), inner, std::move(layers));

    std::string name = Substitute(inner.scope->name, definition, inner);
    // "ui/Shop.prefab" gives "Shop".
    name = Text::Replace(name.substr(name.rfind('/') + 1), ".prefab", "");
    // This layer lies above the root's own and below those of the users, so a user's name wins
    // over it. It would also hide a name that the root states, so it is added only where there is
    // none.
    if (!roots.front().xml.attribute("name"))
        layers.insert(layers.begin(), {.tag = "Edit", .origin = origin, .attributes = {{"name", name, origin}}});
    Element root = ExpandNode(roots.front(), inner, std::move(layers));
    // Added on the way back, so if the root is itself a use of another template in the library,
    // that one stands first.
    root.rootOf.push_back(inner.scope.get());
    return root;
}

/// A style that is not known for this tag stays, for it may be meant for the root of the tag's definition.
void Expander::ApplyStyles(Element& layer, const std::string& tag, const Context& context) const
{
    std::vector<std::string> names = SplitWords(layer.Take("style"));
    std::string unknown;
    // From the last style to the first, since what is already stated wins.
    for (int applied = 0; !names.empty(); ++applied) {
        const std::string name = std::move(names.back());
        names.pop_back();
        const Written* style = m_library.FindStyle(tag, name);
        if (applied > DeepestUse)
            layer.origin.Refuse("the style '" + name + "' uses itself");
        if (!style) {
            // Put in front because the names are read backwards: "a b", both unknown, stays "a b".
            unknown = name + " " + unknown;
            continue;
        }

        Element stated = Read(*style, context.With(m_library.constants()));
        // The styles that a style builds on are put at the end and so come next. With "a b", where
        // b builds on c, the order is b, c, a, and each fills in just what is still missing.
        std::ranges::move(SplitWords(stated.Take("style")), std::back_inserter(names));
        for (const Attribute& attribute : stated.attributes) {
            // `name` and `for` belong to the style itself. The rest take the layer's origin, so
            // that a fault points to the user of the style.
            if (attribute.name != "name" && attribute.name != "for" && !layer.Find(attribute.name))
                layer.attributes.insert(layer.attributes.begin(), {attribute.name, attribute.value, layer.origin});
        }
    }
    if (!unknown.empty())
        layer.attributes.push_back({"style", std::string(Trimmed(unknown)), layer.origin});
}

void Expander::TakeParameters(const Written& definition, const Context& inner, std::vector<Element>& layers,
                              Variables& parameters) const
{
    for (const pugi::xml_attribute parameter : definition.xml.attributes()) {
        const std::string name = parameter.name();
        if (name == "name" || name == "style")
            continue;
        // The default may use the parameters declared before it, since they are already set in the
        // variables of `inner`.
        std::string value = Substitute(parameter.value(), definition, inner);
        for (Element& layer : layers) {
            // Every layer gives up its value, and the outermost, being last, wins: a default of 10
            // with 20 in an inner and 30 in an outer layer gives 30. A value left behind would be
            // taken for a field of the root.
            if (layer.Find(name))
                value = layer.Take(name);
        }
        parameters.Set(name, std::move(value));
    }
}

} // namespace orvex::pack
