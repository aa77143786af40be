#pragma once

#include "platform/scene/Node.h"

namespace orvex {

/// A named set of live root nodes, which it owns. See `SceneManager`.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    List<Handle<Node>> roots() const;

    /// Makes a node a root of this scene, keeping its world pose.
    void Add(Handle<Node> node);
    /// Brings dormant trees to life together: all their components can be found before the first `OnCreate` runs.
    void Wake(const List<Ref<Node>>& trees);
    /// Destroys every node. Handles to the scene then test false.
    void Close();

private:
    friend class Node;

    std::string m_name;
    std::vector<Ref<Node>> m_roots;
};

} // namespace orvex
