#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// The base of every pooled component: it remembers its pool. A template without one gets one when it is pooled.
class ManagedObject : public Component {
public:
    static void Describe(Type<ManagedObject>& type);

    Handle<Node> cachedObject() const { return node(); }
    virtual Handle<Node> cachedTransform() const { return node(); }
    /// The path of its template; empty once its pool is gone.
    const std::string& poolName() const { return m_szPoolName; }
    /// A pool has made it or taken it back.
    bool isManaged() const { return m_bInPool; }

    void InitInstance(Handle<Node> trPool, const std::string& szPoolName);
    /// Hides it below its pool, with the pose and layer of its template.
    virtual void RestoreInstance(Handle<Node> trPool, Vector3 orgPosition, Quaternion orgRotation, Vector3 orgScale,
                                 int orgLayer);
    /// Reaches the node itself and what is active below it.
    void SetLayer(int layer);
    /// Detaches it from its pool.
    void DelInstance() { m_szPoolName.clear(); }

    /// Handed out and not yet returned.
    bool isActivated = false;

protected:
    /// An override must call this.
    void OnDestroy() override;

    std::string m_szPoolName;
    bool m_bInPool = false;
};

} // namespace orvex
