#include "tools/pack/xml/Placement.h"

#include "platform/scene/Layers.h"
#include "tools/pack/Words.h"
#include "tools/pack/xml/Literals.h"

#include <algorithm>

namespace orvex::pack {
namespace {

struct NamedAnchor {
    std::string_view name;
    std::string_view numbers;
};

constexpr NamedAnchor Anchors[] = {
    {"center", ".5 .5 .5 .5"},   {"left", "0 .5 0 .5"},     {"right", "1 .5 1 .5"},   {"top", ".5 1 .5 1"},
    {"bottom", ".5 0 .5 0"},     {"top-left", "0 1 0 1"},   {"top-right", "1 1 1 1"}, {"bottom-left", "0 0 0 0"},
    {"bottom-right", "1 0 1 0"}, {"fill", "0 0 1 1"},       {"fill-top", "0 1 1 1"},  {"fill-bottom", "0 0 1 0"},
    {"fill-left", "0 0 0 1"},    {"fill-right", "1 0 1 1"}, {"fill-x", "0 .5 1 .5"},  {"fill-y", ".5 0 .5 1"},
};

Vector2 ReadPair(std::string_view text)
{
    const std::vector<float> n = ReadNumbers(text, {1, 2});
    return {n.front(), n.back()};
}

Vector3 ReadTriple(std::string_view text, std::initializer_list<size_t> counts)
{
    const std::vector<float> n = ReadNumbers(text, counts);
    return {n[0], n[1 % n.size()], n[2 % n.size()]};
}

int LayerOf(std::string_view text)
{
    const int layer = ToNumber<int>(text).value_or(Layers::Find(text));
    if (layer < 0 || layer >= Layers::Count)
        Fail("unknown layer '" + std::string(text) + "'");
    return layer;
}

} // namespace

bool Placement::Read(std::string_view name, std::string_view text)
{
    if (name == "layer")
        m_layer = LayerOf(text);
    else if (name == "position")
        m_position = ReadTriple(text, {3});
    else if (name == "rotation")
        m_rotation = ReadTriple(text, {3});
    else if (name == "scale")
        m_scale = ReadTriple(text, {1, 3});
    else if (ReadRectangle(name, text))
        m_hasRectangle = true;
    else
        return false;
    return true;
}

bool Placement::ReadRectangle(std::string_view name, std::string_view text)
{
    if (name == "anchor") {
        ReadAnchor(text);
    } else if (name == "size") {
        m_size = {ReadPair(text).x, ReadPair(text).y};
    } else if (name == "width" || name == "height") {
        m_size[name == "width" ? 0 : 1] = ReadNumbers(text, {1}).front();
    } else if (name == "at") {
        m_at = ReadPair(text);
    } else if (name == "pivot") {
        m_pivot = ReadPair(text);
    } else if (name == "margin") {
        const std::vector<float> n = ReadNumbers(text, {1, 2, 4});
        m_marginMin = {n[0], n[3 % n.size()]};
        m_marginMax = {n[2 % n.size()], n[1 % n.size()]};
    } else {
        return false;
    }
    return true;
}

void Placement::ReadAnchor(std::string_view text)
{
    const auto named = std::ranges::find(Anchors, text, &NamedAnchor::name);
    if (named == std::end(Anchors) && text.find(' ') == std::string_view::npos)
        Fail("unknown anchor '" + std::string(text) + "'");
    const std::vector<float> n = ReadNumbers(named == std::end(Anchors) ? text : named->numbers, {2, 4});
    m_anchorMin = {n[0], n[1]};
    m_anchorMax = {n[2 % n.size()], n[3 % n.size()]};
}

void Placement::ApplyTo(Node& node) const
{
    const Handle<Node> parent = node.parent();
    if (m_layer)
        node.SetLayerInChildren(*m_layer);
    if (parent && parent->hasRect())
        node.AddRect();
    if (m_hasRectangle)
        ApplyRectangle(node);
    if (m_position)
        node.localPosition(*m_position);
    if (m_rotation)
        node.localEulerAngles(*m_rotation);
    if (m_scale)
        node.localScale(*m_scale);
}

void Placement::ApplyRectangle(Node& node) const
{
    Vector2 pivot = m_pivot.value_or(Vector2(0.5f, 0.5f));
    Vector2 size = node.sizeDelta();
    Vector2 position = m_at;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = m_marginMin[axis];
        const float high = m_marginMax[axis];
        const float anchor = m_anchorMin[axis];
        if (anchor != m_anchorMax[axis]) {
            size[axis] = -low - high;
            position[axis] += low + size[axis] * pivot[axis];
            continue;
        }
        if (!m_pivot && (anchor == 0 || anchor == 1))
            pivot[axis] = anchor;
        size[axis] = m_size[size_t(axis)].value_or(size[axis]);
        position[axis] += anchor == 0 ? low : anchor == 1 ? -high : 0;
    }
    node.SetAnchors(m_anchorMin, m_anchorMax);
    node.pivot(pivot);
    node.sizeDelta(size);
    node.anchoredPosition(position);
}

} // namespace orvex::pack
