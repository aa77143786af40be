#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// Shows today's nodes and hides those of the other weekdays, once, as it starts.
class UIActivatorDOW final : public Component {
public:
    static void Describe(Type<UIActivatorDOW>& type);

    static void SetActives(const List<Handle<Node>>& arrObjects, bool bActive);
    void InitDOWObjects();

private:
    void OnStart() override { InitDOWObjects(); }

    List<Handle<Node>> m_arrMonObjects;
    List<Handle<Node>> m_arrTueObjects;
    List<Handle<Node>> m_arrWedObjects;
    List<Handle<Node>> m_arrThuObjects;
    List<Handle<Node>> m_arrFriObjects;
    List<Handle<Node>> m_arrSatObjects;
    List<Handle<Node>> m_arrSunObjects;
};

} // namespace orvex
