#pragma once

#include "ui/UIPopup.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class UIAsyncSprite;
class UICharacterRarity;
class UIEnchantIcon;

/// Asks before a hero goes into an enchant slot: the hero and what the slot would raise, with the time after its
/// bonuses.
class UIPopupEnchantInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupEnchantInfo>& type);

    /// A callback stored already stays until the popup closes.
    void InitEnchantInfo(int iSlotNo, int64_t lKestrelId, UIPopup::EventClick onYesClick);
    void RefreshEnchantInfo();
    void OnClickYes();
    void OnClickClose() override;

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void ClearKestrel();

    int m_iSlotNo = 0;
    int64_t m_lKestrelId = 0;
    UIPopup::EventClick OnYesClick;
    Handle<UIAsyncSprite> m_sprKestrelBG;
    Handle<UIAsyncSprite> m_sprKestrelFace;
    Handle<UIAsyncSprite> m_sprClassIcon;
    Handle<UICharacterRarity> m_compKestrelRarity;
    Handle<Label> m_txtKestrelLevel;
    Handle<Label> m_txtKestrelGrade;
    Handle<Label> m_txtEnchantName;
    Handle<UIEnchantIcon> m_EnchantIcon;
};

} // namespace orvex
