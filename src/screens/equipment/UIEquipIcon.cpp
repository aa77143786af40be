/*
 * Draws one equipment slot of a hero and opens the popup that fits it when pressed. The overloads
 * that take a hero or a table row settle the hero's UID and the item, then pass on to the overload
 * taking an ItemData, which does the drawing. That one finds the hero again through m_lKestrelUID,
 * so the UID has to be set first. OnClick later relies on the same UID, on m_eEquip and on the
 * lock mark left by the fill.
 */
#include "screens/equipment/UIEquipIcon.h"

#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "platform/ui/Label.h"
#include "screens/equipment/UIPopupEquipEvolution.h"
#include "screens/equipment/UIPopupEquipInfo.h"
#include "state/UserManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "ui/UICommonTextTooltip.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIEquipIcon, Component)
{
    FIELDS(m_eEquip, m_compEquipSprite, m_compEquipGradeBG, m_txtUpgrade, m_txtName, m_objUpgrade, m_objNewMark,
           m_objEvolveGlow, m_objLockMark);
    METHODS(OnClick);
}

namespace {

constexpr auto EquipGradeBgPath = "010_Bundles/Icon/FaceKestrelBG/bg_equip";
constexpr int64_t TableIdMask = 0xFFFFFFFF;

} // namespace

void UIEquipIcon::InitEquipIcon(const Ref<Character>& equipKestrel)
{
    m_lKestrelUID = 0;
    if (!equipKestrel)
        return InitEquipIcon(Ref<const ItemData>(), 0);
    m_lKestrelUID = equipKestrel->UID();
    const int iGrade = equipKestrel->GetEquipGrade(m_eEquip);
    InitEquipIcon(equipKestrel->GetEquipItem(m_eEquip, iGrade), iGrade);
}

void UIEquipIcon::InitEquipIcon(const Ref<const KestrelData>&)
{
    m_lKestrelUID = 0;
    InitEquipIcon(Ref<const ItemData>(), 0);
}

void UIEquipIcon::InitEquipIcon(const Ref<Character>& equipKestrel, KESTREL_EQUIP eEquip, int iEnchantGrade)
{
    m_lKestrelUID = 0;
    if (!equipKestrel)
        return InitEquipIcon(Ref<const ItemData>(), 0);
    // The slot passed in replaces the one set on the component, so a later press opens this slot
    // too.
    m_eEquip = eEquip;
    m_lKestrelUID = equipKestrel->UID();
    InitEquipIcon(equipKestrel->GetEquipItem(eEquip, iEnchantGrade), iEnchantGrade);
}

void UIEquipIcon::InitEquipIcon(const Ref<const ItemData>& equipItemData, int iEquipUpgrade)
{
    std::string szUpgrade;
    std::string szName;
    bool bNewMark = false;
    // These starting values are the look of an empty slot: no texts, no new mark, and the lock
    // shown. Only an item that gets through the block below changes them.
    bool bLocked = true;
    if (equipItemData) {
        if (m_compEquipSprite)
            m_compEquipSprite->SetSpriteAsync(equipItemData->m_szIconPath);
        Ref<Character> hero = UserManager::GetCharacter(m_lKestrelUID);
        // A UID that the user's own heroes do not include gets a temporary hero built from its
        // table id, the low 32 bits of the UID: 0x100000005 gives 5.
        if (!hero)
            hero = Character::CreateKestrel(m_lKestrelUID, int(m_lKestrelUID & TableIdMask));
        if (!hero)
            return;
        // The single equipment grade holds two numbers, the evolution and the upgrade step within
        // it. The step goes into the text and the evolution picks the background.
        const int iEvolution = VornDefines::GetEquipEvolution(iEquipUpgrade);
        const int iUpgrade = VornDefines::GetEquipUpgrade(iEquipUpgrade);
        szUpgrade = StringData::FormatUpgradeString(iUpgrade);
        szName = equipItemData->m_szName;
        bNewMark = IsNewMarkOn(*equipItemData, iEvolution, iUpgrade, hero->m_iEvolution);
        if (m_compEquipGradeBG)
            m_compEquipGradeBG->SetSpriteAsync(VornDefines::GetBGPathByKestrelEquipGrade(EquipGradeBgPath, iEvolution));
        bLocked = false;
    }
    if (m_txtUpgrade)
        m_txtUpgrade->text(szUpgrade);
    if (m_txtName)
        TextEx::SetLocalizedText(m_txtName, szName);
    if (m_objUpgrade)
        m_objUpgrade->SetActive(!szUpgrade.empty());
    if (m_objLockMark)
        m_objLockMark->SetActive(bLocked);
    // The mark invites the user to act, so it stays hidden while another user's heroes are being
    // visited.
    if (m_objNewMark)
        m_objNewMark->SetActive(bNewMark && !UserManager::IsVisitOtherUser());
    if (m_objEvolveGlow)
        m_objEvolveGlow->SetActive(false);
}

bool UIEquipIcon::IsNewMarkOn(const ItemData& item, int iEvolution, int iUpgrade, int iKestrelEvolution)
{
    // Below the last step, an ordinary upgrade is checked as long as the item's evolution is not
    // above the hero's. At the last step the check is for an evolution, and the hero must be
    // strictly ahead: item 2 on hero 3 may be marked, item 2 on hero 2 may not.
    if (iUpgrade <= Character::MAX_UPGRADE_COUNT - 1 && iEvolution <= iKestrelEvolution)
        return item.IsEquipUpgradable(false);
    if (iUpgrade == Character::MAX_UPGRADE_COUNT && iEvolution < iKestrelEvolution)
        return item.IsEquipUpgradable(true);
    return false;
}

void UIEquipIcon::OnClick()
{
    if (m_objLockMark && m_objLockMark->activeInHierarchy()) {
        UICommonTextTooltip::ShowTooltip(LockTextId, node()->position(), true);
        return;
    }
    const Ref<Character> hero = UserManager::GetCharacter(m_lKestrelUID);
    if (!hero)
        return;
    // Only the last step with a hero ahead in evolution leads to the evolution popup; other owned
    // slots open the info popup.
    if (UIPopupEquipEvolution::IsEvolutionNext(*hero, m_eEquip))
        return UIPopupEquipEvolution::Open(hero, m_eEquip);
    if (const auto popup = UIWindowManager::Open<UIPopupEquipInfo>(WindowNames::EQUIP_INFO_WINDOW_NAME))
        popup->InitToggleInfo(hero, m_eEquip);
}

} // namespace orvex
