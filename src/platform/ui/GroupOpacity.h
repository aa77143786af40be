#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// Fades, locks or lets the pointer through everything on and below its node.
class GroupOpacity final : public Component {
public:
    static void Describe(Type<GroupOpacity>& type);

    float alpha() const { return m_alpha; }
    void alpha(float value) { m_alpha = Math::Clamp01(value); }
    bool interactable() const { return m_interactable; }
    void interactable(bool value) { m_interactable = value; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void blocksRaycasts(bool value) { m_blocksRaycasts = value; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

} // namespace orvex
