/*
 * Gives assets their reflection and a live count that constructors raise and the destructor
 * lowers, and lets a Template hold its root node.
 */
#include "platform/scene/Asset.h"

#include "platform/runtime/Reflect.h"
#include "platform/scene/Node.h"

namespace orvex {

namespace {

std::atomic<int> liveAssets = 0;

} // namespace

REFLECT(Asset) {}

REFLECT(Template, Asset)
{
    FIELDS(m_root);
}

Asset::Asset()
{
    ++liveAssets;
}

// Written out because a generated copy constructor would skip the count, which the destructor
// lowers for copies too.
Asset::Asset(const Asset& other) : Object(other), m_name(other.m_name)
{
    ++liveAssets;
}

Asset::~Asset()
{
    --liveAssets;
}

std::string Asset::DebugName() const
{
    return Object::DebugName() + " " + m_name;
}

int Asset::liveCount()
{
    return liveAssets;
}

Template::Template() = default;

Template::Template(Ref<Node> root) : m_root(std::move(root)) {}

Handle<Node> Template::root() const
{
    return m_root;
}

void Template::root(Ref<Node> value)
{
    m_root = std::move(value);
}

} // namespace orvex
