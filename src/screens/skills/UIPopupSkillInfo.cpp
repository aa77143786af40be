/*
 * Shows a skill's levels as toggles, with the price, materials and upgrade state of the chosen
 * one, and sends the level-up request. InitSkill stores the character and slot,
 * RefreshToggleButton picks the row to show, and RefreshInfos fills the details and ends in
 * ShowUpgradeState. RefreshInfos also remembers the chosen row, which OnClickUpgrade and later
 * refreshes work from. OnSkillLevelUp plays the effect and runs the same filling path again with
 * the new data.
 */
#include "screens/skills/UIPopupSkillInfo.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "hud/tooltips/UISkillTooltipEx.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/items/ItemData.h"
#include "tables/records/skills/SkillGroupData.h"
#include "ui/VisitorView.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UISkillLevel.h"

namespace orvex {

REFLECT(UIPopupSkillInfo, UIPopupWindowBase)
{
    FIELDS(m_skillLevelToggle, m_ItemIcon, m_txtSkillName, m_txtSkillDesc, m_txtSkillLevel, m_txtPrice,
           m_txtDisableDesc, m_iconSkill, m_imgUpgradeButtonComplete, m_objDisable, m_fxSkillLevelUp,
           m_arrDisableUIForVisitOtherUser);
    METHODS(OnClickUpgrade);
}

namespace {

constexpr auto PriceShortColour = "<color=#D60000FF>{0}</color>";
constexpr auto PriceHeldColour = "<color=#00AB3AFF>{0}</color>";

} // namespace

// ---- Life ----

void UIPopupSkillInfo::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    // The effect copy belongs to this popup, so it is removed when the popup is disabled instead
    // of lingering until the next opening.
    DestroyLevelUpEffect();
}

void UIPopupSkillInfo::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    // RefreshInfos stamps the time of the item data it drew. The popup is filled again only if
    // items have changed since, for example while another window had the focus.
    if (m_fItemUpdatedTime < UserManager::userItemUpdatedTime())
        RefreshSkillInfo();
}

void UIPopupSkillInfo::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
}

void UIPopupSkillInfo::DestroyLevelUpEffect()
{
    if (m_fxSkillLevelUpInstance)
        DestroyImmediate(m_fxSkillLevelUpInstance);
    // Clearing the handle lets this run repeatedly, from OnDisable as well as before a new effect.
    m_fxSkillLevelUpInstance = nullptr;
}

// ---- Filling ----

void UIPopupSkillInfo::InitSkill(const Ref<Character>& character, const Ref<const SkillData>& skillData,
                                 int iSkillIndex)
{
    // Character and slot must be stored first, because RefreshToggleButton reads the learned level
    // through both.
    m_character = character;
    m_iSkillIndex = iSkillIndex;
    if (skillData)
        RefreshToggleButton(skillData->TID());
}

// The stored row serves only to find its group again. The selection is then chosen afresh, so a
// level the player had picked by hand may give way to the default one.
void UIPopupSkillInfo::RefreshSkillInfo()
{
    if (m_skillData)
        RefreshToggleButton(m_skillData->TID());
}

void UIPopupSkillInfo::RefreshToggleButton(int iSkillId)
{
    // All toggles are hidden first, since a group may have fewer levels than there are toggles;
    // the loop shows just those that get a row.
    for (const auto& toggle : m_skillLevelToggle)
        toggle->node()->SetActive(false);
    const auto group = SkillGroupData::GetTableData(iSkillId);
    if (!group || !m_character)
        return;
    const int iLearned = m_character->GetActiveSkillLevelBySkillIndex(m_iSkillIndex);
    const List<Ref<SkillData>>& levels = group->Skills();
    int iNext = -1;
    for (int i = 0; i < levels.Count() && i < m_skillLevelToggle.Count(); ++i) {
        const Ref<SkillData>& row = levels[i];
        m_skillLevelToggle[i]->Init(this, m_character, row, i, m_iSkillIndex);
        m_skillLevelToggle[i]->node()->SetActive(true);
        // The next level is preselected only if the character's own level allows it.
        if (m_character->m_iLevel >= row->m_iSkillLevelUpNeedKestrelLevel && row->m_iSkillLevel == iLearned + 1)
            iNext = i;
    }
    // Without a reachable next level the learned one is shown, at index learned - 1, which expects
    // rows ordered from level 1. With level 3 learned, index 3 is chosen if level 4 is open,
    // otherwise index 2. The outer min keeps the index within both lists, and with nothing learned
    // and nothing open the result is -1, so no row is selected.
    const int iShown =
        std::min(iNext >= 0 ? iNext : iLearned - 1, std::min(levels.Count(), m_skillLevelToggle.Count()) - 1);
    if (iShown >= 0) {
        const Handle<UISkillLevel>& shown = m_skillLevelToggle[iShown];
        shown->GetComponent<Toggle>()->isOn(true);
        RefreshInfos(shown->m_SkillData());
    }
    if (UserManager::IsVisitOtherUser())
        SetupVisitOtherUser(true);
}

void UIPopupSkillInfo::RefreshInfos(const Ref<const SkillData>& skillData)
{
    m_skillData = skillData;
    if (!skillData || !m_character)
        return;
    const int iLearned = m_character->GetActiveSkillLevelBySkillIndex(m_iSkillIndex);
    m_txtSkillName->text(StringData::GetLocalizedString(skillData->m_szName));
    m_txtSkillDesc->text(UISkillTooltipEx::GetLocalizedSkillDesc(skillData, m_character, false));
    // This is the level the character has learned, not the level of the row being viewed.
    m_txtSkillLevel->text(StringData::FormatLevel(iLearned));

    const int iGold = skillData->m_iSkillLevelUpUseGold;
    // Gold equal to the price counts as enough, so 5000 held against 5000 needed uses the held
    // colour.
    const bool bShort = UserManager::UserGold() < iGold;
    m_txtPrice->text(Format(bShort ? PriceShortColour : PriceHeldColour, ToText(iGold, "N0")));

    for (int k = 0; k < m_ItemIcon.Count(); ++k) {
        // There may be more icons than the row has material slots. Icons past MAX_ITEM_COUNT read
        // as 0 and are hidden like unused slots, which keeps the index inside the arrays.
        const int iItemId = k < SkillData::MAX_ITEM_COUNT ? skillData->m_arrSkillLevelUpItemID[k] : 0;
        const int iCount = k < SkillData::MAX_ITEM_COUNT ? skillData->m_arrSkillLevelUpCount[k] : 0;
        if (iItemId < 1 || iCount < 1) {
            m_ItemIcon[k]->node()->SetActive(false);
            continue;
        }
        // An item without a row leaves its icon as it was.
        if (const auto item = ItemData::GetTableData(iItemId)) {
            m_ItemIcon[k]->node()->SetActive(true);
            m_ItemIcon[k]->InitMaterial(item, iCount, {this, &UIPopupSkillInfo::OnClickMaterialItem});
        }
    }
    m_fItemUpdatedTime = UserManager::userItemUpdatedTime();
    m_iconSkill->SetSpriteAsync(skillData->m_szIcon);
    ShowUpgradeState(*skillData, iLearned);
}

// Ends in one of three states: button free, complete mark, or cover with a reason. Unmet
// requirements are tested before the learned level. With level 3 learned and both requirements
// met, row 4 leaves the button free, rows 1 to 3 show the complete mark, and row 5 is covered.
void UIPopupSkillInfo::ShowUpgradeState(const SkillData& row, int iLearned)
{
    m_imgUpgradeButtonComplete->SetActive(false);
    m_objDisable->SetActive(false);
    const bool bLevelShort = m_character->m_iLevel < row.m_iSkillLevelUpNeedKestrelLevel;
    // The slot index doubles as the evolution it requires: index 2 needs evolution 2, so a
    // character at evolution 1 is short.
    const bool bEvolutionShort = m_character->m_iEvolution < m_iSkillIndex;
    const auto cover = [&](std::string text) {
        m_objDisable->SetActive(true);
        m_txtDisableDesc->text(std::move(text));
    };
    const std::string needEvolution =
        StringData::FormatLocalizedString("STRING_CODE_SKILL_NEED_KESTREL_EVOLUTION", m_iSkillIndex);
    const std::string needLevel = StringData::FormatLocalizedString("STRING_CODE_SKILL_LEVELUP_NEED_KESTRELLEVEL",
                                                                    row.m_iSkillLevelUpNeedKestrelLevel);
    // When both requirements are unmet there is room for one reason, and evolution is the one
    // named.
    if (bLevelShort && bEvolutionShort)
        cover(needEvolution);
    else if (bLevelShort)
        cover(needLevel);
    else if (bEvolutionShort)
        cover(needEvolution);
    else if (row.m_iSkillLevel == iLearned + 1)
        return;
    else if (row.m_iSkillLevel <= iLearned)
        m_imgUpgradeButtonComplete->SetActive(true);
    else
        cover(needLevel);
}

void UIPopupSkillInfo::SetupVisitOtherUser(bool isVisitOtherUser)
{
    VisitorView::Show(isVisitOtherUser, m_arrDisableUIForVisitOtherUser.span());
}

// ---- The level-up ----

void UIPopupSkillInfo::OnClickUpgrade()
{
    if (!m_character || !m_skillData)
        return;
    // If the character's level or gold does not allow the upgrade, the popup closes and no request
    // is sent.
    if (!m_skillData->IsSkillUpgradableNow(m_character->m_iLevel, UserManager::UserGold())) {
        OnClickClose();
        return;
    }
    NetworkManager::RequestKestrelSkillLevelUp(m_character->charID(), m_skillData->TID(),
                                               KestrelData::SKILLSLOT(m_iSkillIndex));
}

void UIPopupSkillInfo::OnSkillLevelUp(const Ref<Character>& character, const Ref<const SkillData>& skillData,
                                      int iSkillIndex)
{
    // The previous copy goes before its handle is overwritten; otherwise quick successive
    // level-ups would leave copies that nothing here could remove.
    DestroyLevelUpEffect();
    m_fxSkillLevelUpInstance = ShowCopyInPlace(m_fxSkillLevelUp);
    InitSkill(character, skillData, iSkillIndex);
}

void UIPopupSkillInfo::OnClickMaterialItem(int iItemID, int iNeedAmount)
{
    CommonUI::OpenMaterialInfoPopup(iItemID, iNeedAmount);
}

} // namespace orvex
