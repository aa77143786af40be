#pragma once

#include "platform/runtime/Callback.h"
#include "platform/scene/Component.h"

namespace orvex {

class Character;
class Orb;
class UIAsyncSprite;

/// One orb slot of a hero. Slot 0, the special slot, stays locked below its evolution.
class UIPanelOrbSlotItem final : public Component {
public:
    using EventOnClickSlot = Callback<void(int iSlotNo)>;

    static void Describe(Type<UIPanelOrbSlotItem>& type);

    /// Without a callback the stored one stays.
    void InitSlot(const Ref<Character>& charKestrel, EventOnClickSlot onClick = {});
    void ClearSlot();
    void ShowSelectImage(bool bShow);
    void OnClickSlot();
    void OnChangedKestrelInfo();

    bool IsLocked() const { return m_bIsLocked; }
    const Ref<Orb>& EquippedOrb() const { return m_EquippedOrb; }
    int slotNo() const { return m_iSlotNo; }
    bool isSelected() const { return m_objSelected->activeSelf(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HideIcon();

    EventOnClickSlot onClickSlot;
    Handle<Node> m_objSelected;
    Handle<UIAsyncSprite> m_sprOrbIcon;
    Handle<Node> m_objLock;
    int m_iSlotNo = 0;
    Ref<Character> m_charKestrel;
    Ref<Orb> m_EquippedOrb;
    bool m_bIsLocked = false;
};

} // namespace orvex
