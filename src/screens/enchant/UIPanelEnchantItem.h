/*
 * Declares the panel for one slot, which a list fills through initItem and then refreshes as focus
 * comes and goes. The timer runs inside the panel, while selection goes outward through an event,
 * so that the owner can keep a single slot marked.
 */
#pragma once

#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "state/EnchantManager.h"

namespace orvex {

class Label;
class Slider;
class UIAsyncSprite;
class UICharacterRarity;
class UIEnchantIcon;
class UIEntryGridItemPosition;
class UIEntryGridItemProperty;

/// One timed enchant slot: what it offers with its bonuses, the hero in it, its timer and the button of its state.
class UIPanelEnchantItem final : public Component {
public:
    using OnSelectChanged = Event<int>;

    static void Describe(Type<UIPanelEnchantItem>& type);

    /// Raised with the slot's number when it is tapped.
    OnSelectChanged onSelectEffectChanged;

    void initItem(const Ref<EnchantManager::EnchantSlot>& enchantSlot);
    // Does nothing before a slot is given; UpdateSlotStatus has no such test and needs one set.
    void RefreshSlotStatus();
    void UpdateSlotStatus();
    // Called by the panel's own repeat, once a second.
    void RefreshEnchantTime();
    void ShowSelectEffect(bool bShow);
    void HideCompleteEffect();

    void OnClickSlotSelect();
    void OnClickSlotKestrelSelect();
    void OnClickSlotComplete();

    // Null until initItem has received a slot.
    const Ref<EnchantManager::EnchantSlot>& enchantSlot() const { return m_EnchantSlot; }

private:
    void OnDisable() override;
    void RefreshSlotInfo();
    void ClearSlot();
    void InitKestrel(const Ref<Character>& hero);
    void SetBonusText(const Character& hero);
    void SetPieceInfo(const Character& hero);
    void RequestCompleteSlot(int iSlotNo, int iKestrelId, bool bIsPaid);
    static std::string TimeText(int iSeconds, float fDone);

    // Kept while the panel is hidden, since OnDisable stops the timer but does not let go of the
    // slot.
    Ref<EnchantManager::EnchantSlot> m_EnchantSlot;
    // The handles from here down are used without a null test, so the layout must fill every one,
    // unlike those of UIEnchantIcon.
    Handle<Label> m_txtSlotName;
    Handle<Label> m_txtColorBonus;
    Handle<Label> m_txtPositionBonus;
    Handle<UIEntryGridItemProperty> m_sprBonusBigColorIcon;
    Handle<UIEntryGridItemPosition> m_sprBonusBigClassIcon;
    Handle<UIEnchantIcon> m_EnchantIcon;
    Handle<Node> m_objKestrelItem;
    Handle<UIAsyncSprite> m_sprKestrelBG;
    Handle<UIAsyncSprite> m_sprKestrelFace;
    Handle<UIAsyncSprite> m_sprClassIcon;
    Handle<UICharacterRarity> m_compKestrelRarity;
    Handle<Label> m_txtKestrelName;
    Handle<Label> m_txtKestrelLevel;
    Handle<Slider> m_sliderPieceBar;
    Handle<Label> m_txtKestrelPiece;
    Handle<Slider> m_sliderTimeBar;
    Handle<Label> m_txtTimeSilderBar;
    Handle<Node> m_objEmptyButton;
    Handle<Node> m_objEnchantButton;
    Handle<Node> m_objCompleteButton;
    Handle<Node> m_objSelectEffect;
    Handle<Node> m_objCompleteBlock;
    Handle<Node> m_objCompleteEffect;
};

} // namespace orvex
