#pragma once

#include "platform/runtime/Ref.h"

#include <string>

namespace orvex {

class Node;

/// Something that is loaded by path and shared: a picture, a sound, a template. Cloning a node keeps its references
/// to assets, where it copies other objects.
class Asset : public Object {
public:
    static void Describe(Type<Asset>& type);

    Asset();
    Asset(const Asset& other);
    Asset& operator=(const Asset&) = default;
    ~Asset() override;
    std::string DebugName() const override;

    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }

    /// How many assets exist, for tests that look for leaks.
    static int liveCount();

private:
    std::string m_name;
};

/// A dormant node tree to make copies of.
class Template final : public Asset {
public:
    static void Describe(Type<Template>& type);

    Template();
    explicit Template(Ref<Node> root);

    Handle<Node> root() const;
    void root(Ref<Node> value);

private:
    Ref<Node> m_root;
};

Handle<Node> Instantiate(const Ref<const Template>& source, Handle<Node> parent = nullptr);

} // namespace orvex
