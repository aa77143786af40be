/*
 * Describes a packed scene for reflection and hands its root nodes over, detached from their
 * holder.
 */
#include "platform/content/SceneAsset.h"

#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(SceneAsset, Asset)
{
    FIELDS(m_holder);
}

List<Ref<Node>> SceneAsset::TakeRoots()
{
    List<Ref<Node>> roots;
    for (const Handle<Node>& root : m_holder->children()) {
        roots.Add(root.Lock());
        root->SetParent(nullptr, false);
    }
    return roots;
}

} // namespace orvex
