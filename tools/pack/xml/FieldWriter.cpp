/*
 * Sets the reflected fields of a record from parsed attributes and child elements. A dotted name
 * is split by StepsOf and followed by Reach, which opens references, optionals, lists and
 * dictionaries on the way and makes what is missing. Write then picks a reader by the type found
 * there, and comes back to itself for items and inner fields. Method bindings and "@" references
 * look up nodes in the tree, starting from the writer's own node. Names and calls met in the texts
 * go to the pack as provided or needed.
 */
#include "tools/pack/xml/FieldWriter.h"

#include "platform/scene/BoundEvent.h"
#include "tools/pack/Words.h"
#include "tools/pack/xml/Literals.h"

#include <algorithm>

namespace orvex::pack {
namespace {

// The highest index a name may use. ItemAt fills a list up to the index, so a mistyped number
// would otherwise create items without limit.
constexpr int LongestList = 10000;

bool HoldsMethodBindings(const TypeInfo& type)
{
    return type.kind == Kind::List && type.element == &TypeOf<MethodBinding>();
}

/// "speed" also finds m_speed, and "click" the method bindings onClick.
const FieldInfo* FindField(const TypeInfo& type, const std::string& name)
{
    if (const FieldInfo* field = type.FindField(name))
        return field;
    if (const FieldInfo* field = type.FindField("m_" + name))
        return field;
    const FieldInfo* event = type.FindField("on" + std::string(1, char(std::toupper(name[0]))) + name.substr(1));
    // The type is checked so that the short form finds method bindings alone, and not some other
    // field that starts with "on".
    return event && HoldsMethodBindings(*event->type) ? event : nullptr;
}

Value FieldOf(Value record, const std::string& name)
{
    // A value that is no record has no fields to find, so it ends in the same error as an unknown
    // name.
    const FieldInfo* field = record.kind() == Kind::Record ? FindField(record.type(), name) : nullptr;
    if (!field)
        Fail(record.type().DisplayName() + " has no field '" + name + "'");
    return record[*field];
}

/// Points a reference at a new object of the named class, or without a name, of its own.
void Renew(Value reference, const std::string& className)
{
    const TypeInfo* type = className.empty() ? reference.type().element : FindType(className);
    if (!type)
        Fail("unknown class '" + className + "'");
    // What create() returns lives only until the end of this condition, so the reference must take
    // its own hold within it. A class that cannot be created and an object that the reference does
    // not accept end in the same error.
    if (reference.kind() != Kind::Ref || !type->create || !reference.object(type->create().get()))
        Fail("no " + type->DisplayName() + " can be made for a field of type " + reference.type().DisplayName());
}

/// What an optional or a reference holds, made if need be; any other value itself.
Value Inside(Value value)
{
    // The call to itself also opens an optional that holds a reference.
    if (value.kind() == Kind::Optional)
        return Inside(value.Count() > 0 ? value.At(0) : value.Append());
    if (value.kind() != Kind::Ref)
        return value;
    if (!value.object())
        Renew(value, "");
    // Other holders of the object would see the change too. One just made by Renew has no other
    // holder.
    if (value.object()->referenceCount() > 1)
        Fail("a shared " + value.type().element->DisplayName() + " cannot be changed from here");
    return Value::Of(*value.object());
}

// Index 2 in an empty list appends three items and returns the last, so the items of a list can be
// written in any order.
Value ItemAt(Value list, int index)
{
    if (index < 0 || index > LongestList)
        FailIndex(index, LongestList);
    while (list.Count() <= index)
        list.Append();
    return list.At(index);
}

Value EntryFor(Value dictionary, std::string_view key)
{
    const OwnedValue parsed(*dictionary.type().key);
    if (!ReadLiteral(parsed, key))
        Fail("a key of type " + parsed.type().DisplayName() + " cannot be written");
    return dictionary.GetOrAdd(parsed);
}

/// The fields of a record that take one word each, those of inner records in their place.
void CollectLeaves(Value record, std::vector<Value>& leaves)
{
    for (const FieldInfo& field : record.type().fields()) {
        // A color counts as one leaf, so a record of two numbers and a color takes three words.
        if (field.type->kind == Kind::Record && !field.type->name.starts_with("Color"))
            CollectLeaves(record[field], leaves);
        else
            leaves.push_back(record[field]);
    }
}

} // namespace

bool FieldWriter::Reaches(const TypeInfo& type, std::string_view name)
{
    const std::vector<std::string> steps = StepsOf(type, name);
    // Only the first step is looked up. A wrong later step shows when Reach follows the name.
    return !steps.empty() && FindField(type, steps.front());
}

// "points[2].x" becomes "points", "2", "x". A class name in front is dropped if the type is that
// class or derives from it, but a name of one step is kept even if a class is called so.
std::vector<std::string> FieldWriter::StepsOf(const TypeInfo& type, std::string_view name)
{
    std::vector<std::string> steps = SplitWords(name, ".[]");
    const TypeInfo* named = steps.size() > 1 ? FindType(steps.front()) : nullptr;
    if (named && type.IsA(*named))
        steps.erase(steps.begin());
    return steps;
}

// Each call uses up one step. At the end of the steps the value is returned unopened, so that the
// caller can still replace a reference or fill an optional as a whole.
Value FieldWriter::Reach(Value value, Steps steps)
{
    if (steps.empty())
        return value;

    value = Inside(value);
    if (value.kind() == Kind::Dictionary)
        return Reach(EntryFor(value, steps.front()), steps.subspan(1));
    if (value.kind() != Kind::List)
        return Reach(FieldOf(value, steps.front()), steps.subspan(1));
    if (const auto index = ToNumber<int>(steps.front()))
        return Reach(ItemAt(value, *index), steps.subspan(1));
    // A name where an index could stand belongs to an item, so the steps are passed on whole once
    // the item is chosen.
    return Reach(VacantItem(value, steps), steps);
}

/// The first record whose reference is still empty. Any other field is that of the last record.
Value FieldWriter::VacantItem(Value list, Steps rest)
{
    for (int i = 0; i < list.Count(); ++i) {
        const Value field = FieldOf(Inside(list.At(i)), rest.front());
        // A list is not followed further, since reaching into it could append to it during this
        // search. Being no reference, it makes the last item the choice.
        const Value leaf = field.kind() == Kind::List ? field : Reach(list.At(i), rest);
        if (leaf.type().isReference() ? !leaf.object() : i == list.Count() - 1)
            return list.At(i);
    }
    // Reached when the list is empty or each item has its reference set. With two items whose
    // "icon" is set, a third "icon" starts a third item, and a "count" after it goes to that same
    // item.
    return list.Append();
}

void FieldWriter::WriteRecord(Value record, const Element& element,
                              std::initializer_list<std::string_view> skipped) const
{
    for (const Attribute& attribute : element.attributes) {
        if (std::ranges::find(skipped, attribute.name) == skipped.end())
            WriteAttribute(record, attribute);
    }
    // Children come after the attributes because WriteItems clears a container before filling it,
    // while a child element appends to a list. The other way round, an attribute would wipe out
    // the items of the children.
    for (const Element& child : element.children)
        WriteElement(record, child);
}

void FieldWriter::WriteAttribute(Value record, const Attribute& attribute) const
{
    const bool isAsset = record.type().IsA(TypeOf<Asset>());
    // The name of an asset goes through its own setter, unless its class has a field that answers
    // to "name".
    if (isAsset && attribute.name == "name" && !Reaches(record.type(), "name"))
        return static_cast<Asset*>(record.address())->name(attribute.value);

    Blaming(attribute.origin, attribute.name, [&] {
        // The names are noted after the write, so a value that fails to be written is neither
        // provided nor needed.
        Write(Reach(record, StepsOf(record.type(), attribute.name)), attribute.value, attribute.origin);
        NoteNames(record, attribute);
    });
}

void FieldWriter::WriteElement(Value record, const Element& element) const
{
    Blaming(element.origin, element.tag, [&] {
        Value item = Reach(record, StepsOf(record.type(), element.tag));
        const bool isKeyed = item.kind() == Kind::Dictionary;
        if (isKeyed)
            item = EntryFor(item, element.Require("key"));
        else if (item.kind() == Kind::List)
            item = item.Append();

        // Looks through a reference or an optional, as the test for a field "value" below concerns
        // the record inside.
        const TypeInfo& type =
            item.kind() == Kind::Ref || item.kind() == Kind::Optional ? *item.type().element : item.type();
        // "value" stands for the whole item, unless a class is named or the record has a field of
        // that name, which then takes it.
        const bool isWhole =
            element.Find("value") && !element.Find("class") && !(type.kind == Kind::Record && FindField(type, "value"));
        if (isWhole)
            Write(item, element.Get("value"), element.origin);
        else if (item.kind() == Kind::Ref || element.Find("class"))
            Renew(item, element.Get("class"));

        // With key="a" value="b" both attributes are spent, so the item is not opened. Opening it
        // would fill an empty optional or refuse a shared object for no reason.
        const size_t spent = size_t(isKeyed) + size_t(isWhole);
        if (element.attributes.size() > spent || !element.children.empty())
            WriteRecord(Inside(item), element, {"class", isKeyed ? "key" : "", isWhole ? "value" : ""});
    });
}

void FieldWriter::Bind(Value record, std::string_view name, const Origin& origin) const
{
    Blaming(origin, name, [&] {
        // Needs a writer that was built with a node. A list gets a new entry for each call, so
        // several nodes can bind to one list, while a single handle takes just one.
        Value field = Reach(record, StepsOf(record.type(), name));
        if (field.kind() == Kind::List)
            field = field.Append();
        if (field.kind() != Kind::Handle)
            Fail("a field of type " + field.type().DisplayName() + " takes no node");
        if (field.object())
            Fail("the field is bound twice");
        PointAt(field, *m_here, origin);
    });
}

void FieldWriter::Write(Value value, std::string_view text, const Origin& origin) const
{
    // The order of the cases matters: method bindings are a list as well, and would be taken apart
    // by WriteItems if they were not caught first.
    if (ReadLiteral(value, text)) {
        // A string may name a method that is called by its name, so it counts as a call for the
        // needs raised by CheckForHollows.
        if (value.kind() == Kind::String)
            m_pack.Provide(kind::Call, value.text());
    } else if (HoldsMethodBindings(value.type())) {
        // Bindings are added to those already there, unlike the items of other lists, which
        // replace them.
        for (const std::string& call : SplitWords(text, ";"))
            AddMethodBinding(value, call, origin);
    } else if (value.type().isReference()) {
        WriteReference(value, Trimmed(text), origin);
    } else if (value.kind() == Kind::Record) {
        WriteInOrder(value, text, origin);
    } else {
        WriteItems(value, text, origin);
    }
}

void FieldWriter::WriteItems(Value container, std::string_view text, const Origin& origin) const
{
    // The text is the whole content, so what an earlier layer wrote does not remain.
    container.Clear();
    for (const std::string& item : SplitWords(text, container.kind() == Kind::Optional ? "" : ",")) {
        // The first sign parts key from value, so "a=b=c" gives the key "a" and the value "b=c".
        const size_t sign = item.find('=');
        if (container.kind() != Kind::Dictionary)
            Write(container.Append(), item, origin);
        else if (sign != std::string::npos)
            Write(EntryFor(container, Trimmed(item.substr(0, sign))), Trimmed(item.substr(sign + 1)), origin);
        else
            Fail("expected key=value, not '" + item + "'");
    }
}

void FieldWriter::WriteInOrder(Value record, std::string_view text, const Origin& origin) const
{
    std::vector<Value> leaves;
    CollectLeaves(record, leaves);
    // A record that begins with a list hands it the whole text, so its other fields cannot be set
    // in this form.
    if (!leaves.empty() && leaves.front().kind() == Kind::List)
        return Write(leaves.front(), text, origin);

    const std::vector<std::string> words = SplitWords(text);
    // Fewer words than leaves are allowed, and the leaves left over keep their values.
    if (words.empty() || words.size() > leaves.size())
        Fail("'" + std::string(text) + "' is no " + record.type().DisplayName());

    // One number serves every axis, and two the four sides.
    const bool repeats = (words.size() == 1 || (words.size() == 2 && leaves.size() == 4)) &&
                         std::ranges::all_of(leaves, [](Value leaf) { return leaf.type().isFloating(); });
    // For four floating leaves "8 4" gives 8, 4, 8, 4. For three leaves the same text sets only
    // the first two.
    for (size_t i = 0; i < (repeats ? leaves.size() : words.size()); ++i)
        Write(leaves[i], words[i % words.size()], origin);
}

void FieldWriter::WriteReference(Value reference, std::string_view text, const Origin& origin) const
{
    const TypeInfo& type = *reference.type().element;
    // A name without a slash is meant in the folder of its file: "Gold" in the folder "Icons"
    // becomes "Icons/Gold".
    const bool isBare = text.find('/') == std::string_view::npos && !origin.scope->folder.empty();
    const std::string path = (isBare ? origin.scope->folder + "/" : "") + std::string(text);

    // Tested first, since an empty text would otherwise be looked up as the bare folder.
    if (text.empty())
        reference.object(nullptr);
    else if (text.starts_with('@') && m_tree)
        PointAt(reference, m_tree->FindNode(*m_here, text, origin), origin);
    else if (type.IsA(TypeOf<Asset>()))
        reference.object(m_pack.Link(type, path, origin.place()).get());
    else if (&type == &TypeOf<Node>() || type.IsA(TypeOf<Component>()))
        m_pack.LinkTemplate(reference, path, origin.place());
    else
        Fail("a " + type.DisplayName() + " is written as an element, not as an attribute");
}

void FieldWriter::AddMethodBinding(Value bindings, std::string_view call, const Origin& origin) const
{
    const size_t bracket = call.find('(');
    if (!m_tree || (bracket != std::string_view::npos && !call.ends_with(')')))
        Fail("cannot bind '" + std::string(call) + "'");
    const std::string_view callee = Trimmed(call.substr(0, bracket));
    const size_t dot = callee.rfind('.');

    // Without a dot, npos + 1 wraps round to 0, and the whole callee is the method.
    MethodBinding binding{.method = std::string(callee.substr(dot + 1))};
    const std::string_view owner = dot == std::string_view::npos ? "" : callee.substr(0, dot);
    const TypeInfo* ownerClass = FindType(owner);
    if (!owner.empty() && !owner.starts_with('@') && !ownerClass)
        Fail("unknown class '" + std::string(owner) + "'");
    // An owner with "@" moves the start of the search to another node, while a class name keeps
    // the start and narrows which components fit.
    Node& start = owner.starts_with('@') ? m_tree->FindNode(*m_here, owner, origin) : *m_here;
    binding.target = m_tree->FindEnclosing(start, origin, false, [&](const TypeInfo& type) {
        return type.FindMethod(binding.method) && (!ownerClass || type.IsA(*ownerClass));
    });
    if (!binding.target)
        Fail("no enclosing component declares the method '" + binding.method + "'");
    const TypeInfo& type = Value::Of(*binding.target).type();

    // "Buy(12)" has 7 characters and its bracket at 3, so 7 - 3 - 2 = 2 characters are taken:
    // "12".
    const std::string_view argument =
        bracket == std::string_view::npos ? "" : Trimmed(call.substr(bracket + 1, call.size() - bracket - 2));
    if (!argument.empty())
        SetArgument(binding, type.FindMethod(binding.method)->parameter, argument, origin);
    // Uses the class of the component found, which may derive from the class written in the call.
    m_pack.Provide(kind::Call, CallName(type, binding.method));
    // Appended last, so a call that fails above leaves no half-filled binding.
    bindings.Append().As<MethodBinding>() = std::move(binding);
}

void FieldWriter::SetArgument(MethodBinding& binding, const TypeInfo* parameter, std::string_view text,
                              const Origin& origin) const
{
    if (!parameter)
        Fail(binding.method + " takes no argument");
    // Quotes let an empty text be passed, as '' still counts as an argument. The length test keeps
    // a single quote from serving as both ends.
    if (text.size() >= 2 && text.starts_with('\'') && text.ends_with('\''))
        text = text.substr(1, text.size() - 2);

    // A constant is read into the parameter's type too, so that one that does not fit fails here,
    // though the binding keeps just its text.
    const OwnedValue argument(*parameter);
    Write(argument, text, origin);
    if (!parameter->isReference()) {
        binding.constant = text;
        return;
    }
    binding.componentArgument = dynamic_cast<Component*>(argument.object());
    binding.nodeArgument = dynamic_cast<Node*>(argument.object());
    // An empty reference fails both casts, as an asset does, and is refused as well.
    if (!binding.componentArgument && !binding.nodeArgument)
        Fail("only a node or a component can be passed to " + binding.method);
}

void FieldWriter::NoteNames(Value record, const Attribute& attribute) const
{
    for (const NamedField& named : m_namedFields) {
        if (attribute.value.empty() || !record.type().IsA(*named.owner))
            continue;
        // The field's declared name is compared, so the attribute "sound" matches a named field
        // "m_sound". Of a dotted name only the first step counts.
        const FieldInfo* field = FindField(record.type(), StepsOf(record.type(), attribute.name).front());
        if (!field || field->name != named.field)
            continue;
        for (const std::string& name : SplitWords(attribute.value, field->type->kind == Kind::List ? "," : "")) {
            if (named.isProvided)
                m_pack.Provide(named.kind, name);
            else
                m_pack.Need(named.kind, name, attribute.origin.place());
        }
    }
}

std::string CallName(const TypeInfo& type, std::string_view method)
{
    // Climbs to the topmost class that has the method, so that a call through a derived class and
    // the need raised for its base meet under one name.
    const bool isInherited = type.base && type.base->FindMethod(method);
    return isInherited ? CallName(*type.base, method) : std::string(type.name) + "." + std::string(method);
}

void Blaming(const Origin& origin, std::string_view subject, const std::function<void()>& step)
{
    try {
        step();
    } catch (const Error& error) {
        origin.Refuse(std::string(subject) + ": " + error.what());
    }
}

} // namespace orvex::pack
