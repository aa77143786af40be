#pragma once

#include "platform/scene/Asset.h"
#include "platform/scene/Node.h"

namespace orvex {

/// A scene as it is packed. The bundle that holds one makes it loadable by its file name without the ending.
class SceneAsset final : public Asset {
public:
    static void Describe(Type<SceneAsset>& type);

    static constexpr std::string_view Ending = ".scene";

    SceneAsset() = default;
    /// The children of the dormant node `holder` are the roots of the scene.
    explicit SceneAsset(Ref<Node> holder) : m_holder(std::move(holder)) {}

    /// Leaves the asset empty.
    List<Ref<Node>> TakeRoots();

private:
    Ref<Node> m_holder;
};

} // namespace orvex
