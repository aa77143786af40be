/*
 * Asks for confirmation before a hero is put into an enchant slot. InitEnchantInfo stores the slot
 * number and hero id, and RefreshEnchantInfo looks both up again to draw the hero's card, the
 * enchant's name and its icon. OnClickYes sends the start request, runs the stored callback and
 * closes. Closing also wipes the card and drops the callback, so the next opening starts blank.
 */
#include "screens/enchant/UIPopupEnchantInfo.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "screens/enchant/UIEnchantIcon.h"
#include "state/EnchantManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/EnchantData.h"
#include "tables/records/heroes/KestrelData.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterRarity.h"

namespace orvex {

REFLECT(UIPopupEnchantInfo, UIPopupWindowBase)
{
    FIELDS(m_sprKestrelBG, m_sprKestrelFace, m_sprClassIcon, m_compKestrelRarity, m_txtKestrelLevel, m_txtKestrelGrade,
           m_txtEnchantName, m_EnchantIcon);
    METHODS(OnClickYes);
}

namespace {

constexpr auto CardBg = "010_Bundles/Icon/FaceKestrelBG/kestrelcard_bg";

} // namespace

void UIPopupEnchantInfo::OnFocused()
{
    UIPopupWindowBase::OnFocused();
}

void UIPopupEnchantInfo::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
}

void UIPopupEnchantInfo::InitEnchantInfo(int iSlotNo, int64_t lKestrelId, UIPopup::EventClick onYesClick)
{
    m_iSlotNo = iSlotNo;
    m_lKestrelId = lKestrelId;
    if (!OnYesClick)
        OnYesClick = std::move(onYesClick);
    RefreshEnchantInfo();
}

void UIPopupEnchantInfo::RefreshEnchantInfo()
{
    const auto enchants = EnchantManager::IsInstantiated() ? EnchantManager::Instance() : nullptr;
    // The slot is looked up only in a manager that exists and is initialized. If the slot, the
    // hero or the hero's table row is missing, nothing is drawn and the widgets keep what they
    // had.
    const auto slot = enchants && enchants->IsInitialized() ? enchants->GetEnchantSlot(m_iSlotNo) : nullptr;
    const Ref<Character> hero = UserManager::GetCharacter(m_lKestrelId);
    if (!slot || !hero || !hero->m_kestrelData())
        return;
    const Ref<const KestrelData>& row = hero->m_kestrelData();
    m_sprKestrelBG->SetSpriteAsync(VornDefines::GetBGPathByKestrelGrade(CardBg, hero->m_iEvolution));
    m_sprKestrelFace->SetSpriteAsync(row->m_szIconPath);
    m_sprClassIcon->SetSpriteAsync(VornDefines::GetSpritePathByKestrelClass(row->m_ePosition));
    m_compKestrelRarity->InitCharacter(hero->m_iEvolution);
    m_txtKestrelLevel->text(StringData::FormatLevelString(hero->m_iLevel));
    m_txtKestrelGrade->text(StringData::FormatUpgradeString(hero->m_iUpgrade));
    const Ref<const EnchantData>& offer = slot->enchantData();
    // A slot without an offer still shows the hero's card, but the name and icon of the enchant
    // are left alone.
    if (!offer)
        return;
    m_txtEnchantName->text(StringData::GetEnchantSlotName(offer->enchantType()));
    // The two bonuses are independent and add up: with a position bonus of 10 and a color bonus of
    // 5, a hero matching both gets 15, one matching only the color gets 5, and one matching
    // neither gets 0.
    int iBonus = row->m_ePosition == offer->m_ePosition ? offer->m_iPosionBonus : 0;
    if (row->m_eColor == offer->m_eColor)
        iBonus += offer->m_iColorBonus;
    m_EnchantIcon->InitIcon(hero, offer, iBonus);
}

void UIPopupEnchantInfo::OnClickYes()
{
    if (EnchantManager::IsEnchantAvailable())
        NetworkManager::RequestEnchantStart(UserManager::UserNo(), m_iSlotNo, int(m_lKestrelId));
    // The callback runs whether or not a request was sent. It has to come before OnClickClose,
    // which empties it.
    if (OnYesClick)
        OnYesClick();
    OnClickClose();
}

void UIPopupEnchantInfo::ClearKestrel()
{
    m_sprKestrelBG->RestoreDefaultSprite();
    m_sprKestrelFace->RestoreDefaultSprite();
    m_sprClassIcon->RestoreDefaultSprite();
    m_compKestrelRarity->InitCharacter(0);
    m_txtKestrelLevel->text("");
    m_txtKestrelGrade->text("");
}

void UIPopupEnchantInfo::OnClickClose()
{
    ClearKestrel();
    OnYesClick = {};
    UIPopupWindowBase::OnClickClose();
}

} // namespace orvex
