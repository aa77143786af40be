/*
 * Ties a pooled node to its pool by name: it is parented below the pool when made, gets its
 * template's pose back when returned, and is reported to the pool when destroyed.
 */
#include "assets/ManagedObject.h"

#include "assets/ObjectPool.h"
#include "platform/runtime/Reflect.h"

namespace orvex {

REFLECT(ManagedObject, Component) {}

namespace {

void SetLayerWhereActive(Node& node, int layer)
{
    node.layer(layer);
    for (int i = 0; i < node.childCount(); ++i) {
        // An inactive child is skipped together with everything below it.
        if (Node& child = node.childAt(i); child.activeInHierarchy())
            SetLayerWhereActive(child, layer);
    }
}

} // namespace

void ManagedObject::InitInstance(Handle<Node> trPool, const std::string& szPoolName)
{
    m_szPoolName = szPoolName;
    m_bInPool = true;
    cachedTransform()->SetParent(trPool, false);
}

void ManagedObject::RestoreInstance(Handle<Node> trPool, Vector3 orgPosition, Quaternion orgRotation, Vector3 orgScale,
                                    int orgLayer)
{
    const Handle<Node> transform = cachedTransform();
    transform->localPosition(orgPosition);
    transform->localRotation(orgRotation);
    transform->localScale(orgScale);
    transform->SetParent(trPool, false);
    SetActive(false);
    SetLayer(orgLayer);
    m_bInPool = true;
}

void ManagedObject::SetLayer(int layer)
{
    // If the node already has the layer, its children are not visited, even if theirs differ.
    if (node()->layer() != layer)
        SetLayerWhereActive(*node(), layer);
}

void ManagedObject::OnDestroy()
{
    // Instances that were never pooled, or whose pool is not found, have nothing to report.
    if (const Handle<ObjectPool> pool = m_bInPool ? ObjectPool::GetPool(m_szPoolName, false) : nullptr)
        pool->DelInstance(this);
}

} // namespace orvex
