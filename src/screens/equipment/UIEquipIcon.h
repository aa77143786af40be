#pragma once

#include "platform/scene/Component.h"
#include "state/character/Character.h"

namespace orvex {

class ItemData;
class KestrelData;
class Label;
class UIAsyncSprite;

/// The icon of one equipment slot of one hero: the item at a grade, its step, and a mark when the slot can grow now.
/// A press opens the equipment info popup, or the evolution popup at the last step of an evolution that the hero's own
/// evolution lets it leave.
class UIEquipIcon final : public Component {
public:
    static void Describe(Type<UIEquipIcon>& type);

    /// The owned hero's slot `m_eEquip` at its grade.
    void InitEquipIcon(const Ref<Character>& equipKestrel);
    /// A hero that is not owned: a locked, empty slot.
    void InitEquipIcon(const Ref<const KestrelData>& kestrelData);
    void InitEquipIcon(const Ref<Character>& equipKestrel, KESTREL_EQUIP eEquip, int iEnchantGrade);
    /// The fill that the others share; `iEquipUpgrade` is the equipment grade.
    void InitEquipIcon(const Ref<const ItemData>& equipItemData, int iEquipUpgrade);

    void OnClick();

    KESTREL_EQUIP equip() const { return m_eEquip; }
    int64_t kestrelUID() const { return m_lKestrelUID; }

    /// The text of the tooltip on a locked slot.
    static constexpr auto LockTextId = "STRING_CODE_EQUIP_SLOT_LOCKED";

private:
    static bool IsNewMarkOn(const ItemData& item, int iEvolution, int iUpgrade, int iKestrelEvolution);

    KESTREL_EQUIP m_eEquip = KESTREL_EQUIP::WEAPON;
    Handle<UIAsyncSprite> m_compEquipSprite;
    Handle<UIAsyncSprite> m_compEquipGradeBG;
    Handle<Label> m_txtUpgrade;
    Handle<Label> m_txtName;
    Handle<Node> m_objUpgrade;
    Handle<Node> m_objNewMark;
    Handle<Node> m_objEvolveGlow;
    Handle<Node> m_objLockMark;
    int64_t m_lKestrelUID = 0;
};

} // namespace orvex
