#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class KestrelData;
class UIKestrelIcon;

/// A hero of a robot's team, greyed until the player owns it. A click tells where its pieces are found.
class UITitanframeKestrelIcon final : public Component {
public:
    static void Describe(Type<UITitanframeKestrelIcon>& type);

    void InitKestrelData(const Ref<const KestrelData>& kestrelData);
    void OnClickKestrel();

private:
    Handle<UIKestrelIcon> m_kestrelIcon;
    Ref<const KestrelData> m_kestrelData;
};

} // namespace orvex
