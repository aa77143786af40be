/*
 * Runs the hero info screen for an owned hero or for a bare table row. InitUserKestrelInfo and
 * InitKestrelInfo set m_charKestrel and m_kestrelData, then RefreshCharacterInfo redraws the
 * sections from these two fields. A null m_charKestrel means the hero is not owned: sections are
 * then locked or covered, or use a temporary hero built from the row. Hiding the screen clears
 * both fields, so it must be given a hero again before it can draw. The current hero and the
 * preview flag are static and are cleared at hiding and at shutdown.
 */
#include "screens/heroes/UIPanelCharacterInfo.h"

#include "screens/equipment/UIEquipIcon.h"
#include "screens/orbs/UIPanelOrbSlotItem.h"
#include "screens/skills/UIPopupSkillInfo.h"
#include "screens/skills/UIPopupSpecialSkillInfo.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "platform/device/Screen.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/heroes/UIPopupCharacterDetailInfo.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/team/UIPanelTeamSet.h"
#include "screens/team/UIPopupCombinationInfo.h"
#include "state/EnchantManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/Places.h"
#include "ui/UICommonTextTooltip.h"
#include "ui/UILocalizedText.h"
#include "ui/UINewIcon.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIPanelCharacterInfo::SkillInfo)
{
    FIELDS(m_objSkillInfo, m_compSkillSprite, m_textName, m_txtSkillLevel, m_txtSkillType, m_objDisable, m_objNew,
           m_objEffect, m_objUnlock);
}

REFLECT(UIPanelCharacterInfo, UIFocusWindow)
{
    FIELDS(m_compKestrelModel, m_sprKestrelSeries, m_sprKestrelClass, m_sprKestrelBG, m_txtCombatPower, m_propertyIcons,
           m_arSkillInfo, m_arSpecialSkillInfo, m_arComboIcon, m_arEquipIcon, m_arOrbSlots, m_objLockOrb,
           m_objPrevButton, m_objNextButton, m_objSkillInfo, m_objComboInfo, m_objDisableTeamSetBtn,
           m_arrDisableUIForVisitOtherUser);
    FIELDS(m_sliderExp, m_txtLevel, m_textExpRate, m_objLevelUpBtn, m_objLevelMaxBtn, m_objLevelUpNew, m_sliderPiece,
           m_textPiece, m_objUpgrade, m_objUpgradeBtn, m_textUpgradePrice, m_objUpgradeBtnDisable,
           m_objUpgradeBtnDisableWithEnchant, m_objUpgradLightMark, m_objUpgradeNewMark, m_objEvolveBtn,
           m_textEvolvePrice, m_objEvolutionNewMark, m_objEvolveBtnDisable);
    METHODS(OnClickPrevKestrel, OnClickNextKestrel, OnClickTeamSet, OnClickPropertyInfo, OnClickKestrelStatDetail,
            OnClickSkill, OnClickSpecialSkill, OnClickComboSkill, OnClickManageOrb, OnClickClose, OnChangedSkillToggle,
            OnChangedComboToggle, OnPointerDownSeriesMark, OnPointerUpSeriesMark, OnPointerDownClass, OnPointerUpClass);
    METHODS(OnClickKestrelUpgrade, OnClickKestrelEvolve, OnClickFindKestrelPieceItem, OnClickExpRefinery);
}

// Statics outlive the screen, so they are reset here as well as in OnDisable; otherwise the
// reference could hold the hero past shutdown.
const FrameStep UIPanelCharacterInfo::s_resetAtShutdown(Phase::Shutdown, "hero info screen", [] {
    s_currentCharacterKestrel = nullptr;
    s_bIsDimWarRewardKestrelInfo = false;
});

namespace {

constexpr auto FullBgPath = "010_Bundles/Icon/FullKestrelBG/bg_bk_kestrel_full";
constexpr auto PanelTitle = "캐릭터 정보";
/// On a 4:3 screen the model stands lower, clear of the header.
constexpr float FourByThree = 0.75f;
constexpr float FourByThreeModelDrop = 30;

// A hero that is not owned counts as not being at the top evolution.
bool OwnsAtTopEvolution(int iKestrelId)
{
    const auto hero = UserManager::GetCharacterID(iKestrelId);
    return hero && hero->m_iEvolution >= Character::MAX_EVOLUTION_COUNT;
}

/// Every needed hero id of at least 1 is owned at the top evolution; a missing list needs nothing.
bool HasNeededKestrels(const Ref<const SkillData>& skill)
{
    if (!skill)
        return true;
    for (const int id : skill->m_lstSpecialSkillNeedKestrelID) {
        if (id >= 1 && !OwnsAtTopEvolution(id))
            return false;
    }
    return true;
}

// A type other than active or special reads as passive, which would also hold for a type added
// later.
const char* SkillTypeText(SkillData::TYPE eType)
{
    switch (eType) {
    case SkillData::TYPE::ACTIVE: return "STRING_CODE_SKILL_TYPE_ACTIVE";
    case SkillData::TYPE::SPECIAL: return "STRING_CODE_SKILL_TYPE_SPECIAL";
    default: return "STRING_CODE_SKILL_TYPE_PASSIVE";
    }
}

} // namespace

// ---- Skill slots ----

void UIPanelCharacterInfo::SkillInfo::InitSkill(const Ref<const SkillData>& skillData, bool bEnable)
{
    // An empty slot is hidden and its ID set to 0, so a later tap or unlock test does not act on
    // the skill shown before.
    m_objSkillInfo->SetActive(bool(skillData));
    if (!skillData) {
        m_iSkillID = 0;
        return;
    }
    m_iSkillID = skillData->TID();
    // A slot may come without a sprite or a name label, so both are tested before use.
    if (m_compSkillSprite)
        m_compSkillSprite->SetSpriteAsync(skillData->m_szIcon);
    if (m_textName)
        TextEx::SetLocalizedText(m_textName, skillData->m_szName);
    SetTextEx(m_txtSkillType, StringData::GetLocalizedString(SkillTypeText(skillData->m_eSkillType)));
    SetActiveEx(m_objDisable, !bEnable);
}

// Call it after InitSkill, because it reads the disabled cover that InitSkill sets. A covered slot
// hides its level, and so does level 0.
void UIPanelCharacterInfo::SkillInfo::SetSkillLevel(int iLevel) const
{
    const bool bShow = iLevel > 0 && !(m_objDisable && m_objDisable->activeSelf());
    if (bShow)
        SetTextEx(m_txtSkillLevel, StringData::FormatLevel(iLevel));
    SetActiveEx(m_txtSkillLevel, bShow);
}

void UIPanelCharacterInfo::SkillInfo::ShowNewMark(bool bShow) const
{
    // New marks concern the player's own heroes, so they stay off on a visit.
    SetActiveEx(m_objNew, bShow && !UserManager::IsVisitOtherUser());
}

bool UIPanelCharacterInfo::SkillInfo::CheckUnlock() const
{
    const auto skill = SkillData::GetTableData(m_iSkillID, 1);
    // HasNeededKestrels answers true for a missing skill, so the row is tested first; a slot
    // without a skill row is never unlocked.
    return skill && HasNeededKestrels(skill);
}

void UIPanelCharacterInfo::SkillInfo::ShowUnlock(bool bShow) const
{
    if (!m_objUnlock)
        return;
    // Hiding first restarts the animation.
    m_objUnlock->SetActive(false);
    m_objUnlock->SetActive(bShow);
}

void UIPanelCharacterInfo::SkillInfo::SetSpecialEffectActive(bool bActive) const
{
    SetActiveEx(m_objEffect, bActive);
}

// ---- Opening ----

bool UIPanelCharacterInfo::CheckLevelUpAvailable(const Ref<Character>& charKestrel)
{
    // Looks at the level alone, not at what a level costs. For an owned hero a false answer means
    // the top level, which RefreshLevelInfo relies on.
    return charKestrel && charKestrel->m_iLevel < KestrelExpData::MAX_KESTREL_LEVEL;
}

void UIPanelCharacterInfo::InitUserKestrelInfo(const Ref<Character>& charKestrel)
{
    // The growth section tells from the slots whether the hero is being enchanted. The manager comes with its first
    // use: a test for its existence let every hero after a login pass as free until the enchant screen was opened.
    if (const auto enchants = EnchantManager::Instance(); !enchants->IsInitialized())
        enchants->RequestIngameEnchant();
    if (!charKestrel)
        return;
    // Hero and row change together: the sections read the row for an owned hero too, so a row left
    // from another hero would mix the two.
    m_charKestrel = charKestrel;
    m_kestrelData = charKestrel->m_kestrelData();
    // Stepping needs a second hero in the list; the click handlers test the same.
    const bool bCanStep = UIScrollKestrelList::listedKestrels().Count() > 1;
    m_objPrevButton->SetActive(bCanStep);
    m_objNextButton->SetActive(bCanStep);
    RefreshCharacterInfo();
}

void UIPanelCharacterInfo::OpenEntryKestrel(int64_t kestrelID)
{
    const auto info = UIWindowManager::Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
    if (!info)
        return;
    // The ID is looked up among the user's heroes first and only then taken as a table ID, so an
    // owned hero is shown with its own growth.
    if (const auto owned = UserManager::userKestrels().Get(kestrelID)) {
        info->InitUserKestrelInfo(owned);
    } else if (const auto hero = KestrelData::GetTableData(int(kestrelID))) {
        info->InitKestrelInfo(hero);
    } else {
        return;
    }
    // Comes last, because the refresh inside both Init methods sets this button by itself and
    // would show it again for an owned hero.
    info->HideTeamSetButton(true);
}

void UIPanelCharacterInfo::InitKestrelInfo(const Ref<const KestrelData>& kestrelData)
{
    if (!kestrelData)
        return;
    // The null hero is what tells the sections that the row is not owned. Previous and next are
    // hidden because stepping starts from an owned hero.
    m_charKestrel = nullptr;
    m_kestrelData = kestrelData;
    m_objPrevButton->SetActive(false);
    m_objNextButton->SetActive(false);
    RefreshCharacterInfo();
}

void UIPanelCharacterInfo::RefreshCharacterInfo()
{
    if (!m_kestrelData)
        return;
    HideTeamSetButton(!m_charKestrel);
    // Null while a bare table row is shown.
    s_currentCharacterKestrel = m_charKestrel;
    RefreshBasicInfo();
    RefreshEquipInfo();
    RefreshSkillInfo();
    RefreshSpecialSkillInfo();
    RefreshComboInfo();
    RefreshLevelInfo();
    RefreshPieceInfo();
    RefreshOrbInfo();
    // The sections above can turn nodes on that a visit hides, so the hiding comes after them and
    // is done again at each refresh.
    if (UserManager::IsVisitOtherUser())
        HideForVisit();
}

void UIPanelCharacterInfo::HideTeamSetButton(bool bHide)
{
    m_objDisableTeamSetBtn->SetActive(bHide);
}

void UIPanelCharacterInfo::HideForVisit()
{
    for (const Handle<Node>& obj : m_arrDisableUIForVisitOtherUser)
        SetActiveEx(obj, false);
    // The marks are searched through SceneManager and not among this screen's own nodes, so marks
    // outside the screen are hidden too.
    for (const auto& mark : SceneManager::FindComponents<UINewIcon>(true))
        mark->node()->SetActive(false);
}

// ---- Sections ----

Ref<Character> UIPanelCharacterInfo::DisplayKestrel() const
{
    if (m_charKestrel)
        return m_charKestrel;
    return Character::CreateKestrelLevel(m_kestrelData->TID, m_kestrelData->TID, 1, m_kestrelData->m_iGrade, 0);
}

// Needs m_kestrelData, like DisplayKestrel; the skill click handlers test it before they call.
Ref<Character> UIPanelCharacterInfo::PopupKestrel() const
{
    return m_charKestrel ? m_charKestrel : Character::CreateKestrel(m_kestrelData->TID);
}

void UIPanelCharacterInfo::RefreshBasicInfo()
{
    const Ref<Character> display = DisplayKestrel();
    // The icon of the hero shown before is taken away first, so that two properties do not show at
    // once.
    m_propertyIcons.ClearIcon();
    m_propertyIcons.SetActiveIcon(m_kestrelData->characterProperty(), true);

    const auto series = m_kestrelData->seriesData();
    if (series && !series->m_szIconPath.empty())
        m_sprKestrelSeries->SetSpriteAsync(series->m_szIconPath);
    const std::string classPath = VornDefines::GetSpritePathByKestrelClass(m_kestrelData->m_ePosition);
    if (!classPath.empty())
        m_sprKestrelClass->SetSpriteAsync(classPath);

    // An owned hero gets the background of the evolution it has reached, a table row that of its
    // starting grade.
    const int iGrade = m_charKestrel ? int(m_charKestrel->m_iEvolution) : m_kestrelData->m_iGrade;
    const Handle<UIAsyncSprite> background = m_sprKestrelBG;
    // The callback runs when the sprite has loaded. It holds its own handle to the background,
    // tested before use, and its own reference to the hero, which keeps a temporary hero alive
    // until then.
    m_sprKestrelBG->SetSpriteAsync(VornDefines::GetBGPathByKestrelGrade(FullBgPath, iGrade),
                                   {this, [background, display] {
                                        if (!background)
                                            return;
                                        const auto& row = display ? display->m_kestrelData() : nullptr;
                                        // Only a row with a positive m_iFaceBGFX gets the effect
                                        // material. Otherwise the material is reset, since the
                                        // same image may still carry the effect of the hero shown
                                        // before.
                                        if (row && row->m_iFaceBGFX > 0)
                                            UIKestrelIcon::SetKestrelFaceBGFX(background->ImgSprite(),
                                                                              GameConstants::ENewKestrelBG::FULL,
                                                                              display->m_iEvolution);
                                        else if (const auto image = background->ImgSprite())
                                            image->material(nullptr);
                                    }});
    RefreshModel(display);
    // The power is rounded down, so 1999.9 counts as 1999.
    if (display)
        m_txtCombatPower->text(ToText(int(std::floor(display->combatPower())), "N0"));
}

void UIPanelCharacterInfo::RefreshModel(const Ref<Character>& display)
{
    // The model stays on the UI layer: a model there below a canvas is drawn in its place among the controls, while
    // the UI model layer has no camera here.
    m_compKestrelModel->InitCharacter(display, true, {}, false);
    // Set after InitCharacter, so that PlaceModel reads the model's starting position only once
    // there is a model to place.
    m_bModelPlaced = true;
    PlaceModel();
}

void UIPanelCharacterInfo::PlaceModel()
{
    // Before the first refresh the model may not have taken its starting place yet.
    if (!m_bModelPlaced || !m_compKestrelModel)
        return;
    // Height over width: 1024 by 768 gives 0.75, while 1920 by 1080 gives 0.5625 and leaves the
    // model where it is. The plain comparison works because a float holds 0.75 exactly.
    const float fAspect = float(Screen::height()) / float(Screen::width());
    // Each placement starts from the model's first position, so repeated calls do not lower it
    // further and further.
    Vector3 rootPosition = m_compKestrelModel->m_vOriginalModelRootPos;
    if (fAspect == FourByThree)
        rootPosition.y -= FourByThreeModelDrop;
    m_compKestrelModel->SetModelRootPosition(rootPosition);
}

void UIPanelCharacterInfo::RefreshEquipInfo()
{
    for (const Handle<UIEquipIcon>& icon : m_arEquipIcon) {
        if (m_charKestrel)
            icon->InitEquipIcon(m_charKestrel);
        else
            icon->InitEquipIcon(m_kestrelData);
    }
}

void UIPanelCharacterInfo::RefreshSkillInfo()
{
    for (int i = 0; i < m_arSkillInfo.Count(); ++i) {
        SkillInfo& slot = m_arSkillInfo[i];
        // Slots count from 0 but skills from 1, so slot 0 shows skill 1.
        const int s = i + 1;
        // The slot of the clone skill is emptied and skipped before any level or mark is worked
        // out for it.
        if (m_kestrelData->hasCloneKestrelSkill && s == m_kestrelData->cloneSkillIndex()) {
            slot.InitSkill(nullptr, false);
            continue;
        }
        int iLevel = 0;
        bool bEnable = false;
        bool bNew = false;
        if (m_charKestrel) {
            iLevel = m_charKestrel->GetActiveSkillLevelBySkillIndex(s);
            // Skill s opens at evolution s: at evolution 2 skills 1 and 2 are open and skill 3 is
            // covered.
            bEnable = m_charKestrel->m_iEvolution >= s;
            // The next level is looked up only for an open skill, so a covered one does not get a
            // new mark.
            const auto next = bEnable ? m_charKestrel->GetSkillData(s, true) : nullptr;
            bNew = next && next->IsSkillUpgradable(m_charKestrel->m_iLevel, -1);
        }
        slot.InitSkill(m_kestrelData->skillIndexToData(s), bEnable);
        slot.SetSkillLevel(iLevel);
        slot.ShowNewMark(bNew);
    }
}

void UIPanelCharacterInfo::RefreshSpecialSkillInfo()
{
    for (int j = 0; j < m_arSpecialSkillInfo.Count(); ++j) {
        SkillInfo& slot = m_arSpecialSkillInfo[j];
        // Special skills are indexed from 0, unlike the ordinary ones above.
        const auto skill = m_kestrelData->GetSpecialSkillIndexToData(j);
        // Three things open a special skill: the hero is owned, it stands at the top evolution,
        // and the heroes the skill needs are owned at theirs. A missing skill passes the last
        // test, but InitSkill hides its slot anyway.
        const bool bEnable =
            m_charKestrel && m_charKestrel->m_iEvolution >= Character::MAX_EVOLUTION_COUNT && HasNeededKestrels(skill);
        slot.InitSkill(skill, bEnable);
        // Level 0 hides the label, so special skills show no level.
        slot.SetSkillLevel(0);
    }
}

void UIPanelCharacterInfo::RefreshComboInfo()
{
    const KestrelComboData::Tiers combos = KestrelComboData::GetComboList(m_kestrelData);
    // Icons beyond the hero's combos are given null: with two combos and three icons the third
    // gets none. This also keeps the index inside the list.
    for (int i = 0; i < m_arComboIcon.Count(); ++i)
        m_arComboIcon[i].InitComboSkill(i < combos.Count() ? combos[i] : nullptr);
}

void UIPanelCharacterInfo::RefreshOrbInfo()
{
    // Reads only m_charKestrel, so the orb listener may call it with no hero shown. Locked slots
    // are cleared so that they do not keep the orbs of the hero shown before.
    const bool bLocked = !m_charKestrel || m_charKestrel->m_iEvolution < Character::OrbOpenKestrelEvolution;
    m_objLockOrb->SetActive(bLocked);
    for (const Handle<UIPanelOrbSlotItem>& slot : m_arOrbSlots) {
        if (bLocked)
            slot->ClearSlot();
        else
            slot->InitSlot(m_charKestrel);
    }
}

void UIPanelCharacterInfo::ShowSpecialSkillUnlock()
{
    // The evolution test matches the one in RefreshSpecialSkillInfo. The slots must have been
    // filled by then, since CheckUnlock works from the skill ID stored in each.
    if (!m_charKestrel || m_charKestrel->m_iEvolution < Character::MAX_EVOLUTION_COUNT)
        return;
    for (const SkillInfo& slot : m_arSpecialSkillInfo) {
        if (slot.CheckUnlock())
            slot.ShowUnlock(true);
    }
}

// ---- Previous and next ----

void UIPanelCharacterInfo::OnClickPrevKestrel()
{
    const List<int>& listed = UIScrollKestrelList::listedKestrels();
    // With fewer than two heroes there is nothing to step to; the test also keeps listed[0] below
    // from reading an empty list.
    if (s_bIsDimWarRewardKestrelInfo || !m_charKestrel || listed.Count() < 2)
        return;
    const int p = listed.IndexOf(m_charKestrel->charID());
    // The list wraps round: in 7, 9, 12 the step back from 9 gives 7 and from 7 gives 12. A hero
    // missing from the list has index -1 and goes to the first.
    ShowListedKestrel(p > 0 ? listed[p - 1] : p == 0 ? listed[listed.Count() - 1] : listed[0]);
}

void UIPanelCharacterInfo::OnClickNextKestrel()
{
    const List<int>& listed = UIScrollKestrelList::listedKestrels();
    if (s_bIsDimWarRewardKestrelInfo || !m_charKestrel || listed.Count() < 2)
        return;
    const int p = listed.IndexOf(m_charKestrel->charID());
    // Wraps the other way: in 7, 9, 12 the step from 12 gives 7, and a hero missing from the list
    // also goes to the first.
    ShowListedKestrel(p >= 0 && p < listed.Count() - 1 ? listed[p + 1] : listed[0]);
}

void UIPanelCharacterInfo::ShowListedKestrel(int iKestrelId)
{
    // A hero that is no longer owned leaves the screen on the current one.
    if (const auto hero = UserManager::GetCharacterID(iKestrelId))
        InitUserKestrelInfo(hero);
}

// ---- Other windows ----

void UIPanelCharacterInfo::OnClickTeamSet()
{
    if (!m_charKestrel)
        return;
    const auto team = UIWindowManager::Find<UIPanelTeamSet>(WindowNames::TEAM_SETTING_WINDOW_NAME);
    // When the team screen is already showing, closing this one returns to it and no second
    // opening is needed.
    if (team && team->node()->activeInHierarchy() && team->enabled()) {
        OnClickClose();
        return;
    }
    Places::OpenTeamSet(PLAY_MODE::NONE, 0, DIFFICULTY::NORMAL);
}

void UIPanelCharacterInfo::OnClickPropertyInfo()
{
    if (m_kestrelData)
        CommonUI::OpenPropertyInfoPopup(m_kestrelData->characterProperty());
}

void UIPanelCharacterInfo::OnClickKestrelStatDetail()
{
    if (!m_kestrelData)
        return;
    const auto popup = UIWindowManager::Open<UIPopupCharacterDetailInfo>(WindowNames::CHARACTER_DETAIL_WINDOW_NAME);
    if (!popup)
        return;
    // Evolution 0 keeps the hero's own first evolution.
    popup->InitCharacter(
        m_charKestrel ? m_charKestrel : Character::CreateKestrelLevel(m_kestrelData->TID, m_kestrelData->TID, 1, 0, 0));
}

void UIPanelCharacterInfo::OnClickSkill(int iIndex)
{
    if (!m_kestrelData)
        return;
    if (iIndex < 0 || iIndex >= m_arSkillInfo.Count())
        return;
    const Ref<Character> hero = PopupKestrel();
    // The row is read at the hero's own level of the skill; slot 0 asks for skill 1. It is looked
    // up before the popup opens, so an empty slot opens nothing.
    const auto skill = SkillData::GetTableData(m_arSkillInfo[iIndex].m_iSkillID,
                                               hero ? hero->GetActiveSkillLevelBySkillIndex(iIndex + 1) : 0);
    if (!skill)
        return;
    if (const auto popup = UIWindowManager::Open<UIPopupSkillInfo>(WindowNames::SKILL_INFO_WINDOW_NAME))
        popup->InitSkill(hero, skill, iIndex + 1);
}

void UIPanelCharacterInfo::OnClickSpecialSkill(int iIndex)
{
    if (iIndex < 0 || !m_kestrelData || iIndex >= m_arSpecialSkillInfo.Count())
        return;
    const Ref<Character> hero = PopupKestrel();
    const auto skill = m_kestrelData->GetSpecialSkillIndexToData(iIndex);
    // Tested before the window is opened, so a slot without a skill does not bring up an empty
    // popup.
    if (!skill)
        return;
    if (const auto popup = UIWindowManager::Open<UIPopupSpecialSkillInfo>(WindowNames::SPECIALSKILL_INFO_WINDOW_NAME))
        popup->InitSkill(hero, skill);
}

void UIPanelCharacterInfo::OnClickComboSkill(int iIndex)
{
    // Besides a bad index, an icon marked as a synergy skill is turned away here, so it opens no
    // combination popup.
    if (iIndex < 0 || iIndex >= m_arComboIcon.Count() || m_arComboIcon[iIndex].isSynergeSkill())
        return;
    const auto combo = KestrelComboData::GetTableData(m_arComboIcon[iIndex].comboID());
    if (!combo)
        return;
    if (const auto popup = UIWindowManager::Open<UIPopupCombinationInfo>(WindowNames::COMBO_INFO_WINDOW_NAME))
        popup->InitComboInfo(combo->m_eComboType, combo->m_iComboNo, 0, nullptr);
}

void UIPanelCharacterInfo::OnClickManageOrb()
{
    if (!m_charKestrel)
        return;
    Places::OpenOrbs(m_charKestrel);
}

void UIPanelCharacterInfo::OnClickClose()
{
    // The preview ends with the screen: a flag left set made every later hero a preview and every close open the
    // league lobby.
    const bool bWasPreview = s_bIsDimWarRewardKestrelInfo;
    // The flag has to be read before this call, because closing hides the screen and OnDisable
    // clears it.
    UIFocusWindow::OnClickClose();
    if (!bWasPreview)
        return;
    Places::OpenLeagueLobby();
}

void UIPanelCharacterInfo::OnChangedSkillToggle(bool bIsOn)
{
    // The section is filled just before it is shown. Without a row only its visibility changes, so
    // the toggle may report before a hero is set.
    if (bIsOn && m_kestrelData) {
        RefreshSkillInfo();
        RefreshSpecialSkillInfo();
    }
    m_objSkillInfo->SetActive(bIsOn);
}

void UIPanelCharacterInfo::OnChangedComboToggle(bool bIsOn)
{
    if (bIsOn && m_kestrelData)
        RefreshComboInfo();
    m_objComboInfo->SetActive(bIsOn);
}

// ---- Tooltips ----

void UIPanelCharacterInfo::ShowTooltip(const std::string& szText, const Handle<Node>& icon) const
{
    if (m_kestrelData && icon)
        UICommonTextTooltip::ShowTooltip(szText, icon->position(), true);
}

// The tooltip lasts as long as the mark is held down; the matching pointer-up handler hides it.
void UIPanelCharacterInfo::OnPointerDownSeriesMark()
{
    const auto series = m_kestrelData ? m_kestrelData->seriesData() : nullptr;
    if (series && m_sprKestrelSeries)
        ShowTooltip(series->m_szName, m_sprKestrelSeries->node());
}

void UIPanelCharacterInfo::OnPointerUpSeriesMark()
{
    UICommonTextTooltip::HideTooltip();
}

void UIPanelCharacterInfo::OnPointerDownClass()
{
    if (m_kestrelData && m_sprKestrelClass)
        ShowTooltip(KestrelData::PositionToLocalStringID(m_kestrelData->m_ePosition), m_sprKestrelClass->node());
}

void UIPanelCharacterInfo::OnPointerUpClass()
{
    UICommonTextTooltip::HideTooltip();
}

// ---- Lifecycle ----

void UIPanelCharacterInfo::OnStart()
{
    UIFocusWindow::OnStart();
    // The hero and the row are forgotten while the screen is hidden, so these redraw nothing then.
    UserManager::onItemUpdated.Add(this, &UIPanelCharacterInfo::RefreshCharacterInfo);
    UserManager::onKestrelUpdated.Add(this, &UIPanelCharacterInfo::RefreshCharacterInfo);
    UserManager::onUpdateOrbInfo.Add(this, &UIPanelCharacterInfo::RefreshOrbInfo);
}

void UIPanelCharacterInfo::OnDestroy()
{
    // The listeners of OnStart stay on while the screen is hidden, so they are taken off only
    // here. UserManager's events outlive the screen and would otherwise call into a destroyed
    // object.
    UserManager::onItemUpdated.RemoveAll(this);
    UserManager::onKestrelUpdated.RemoveAll(this);
    UserManager::onUpdateOrbInfo.RemoveAll(this);
    UIFocusWindow::OnDestroy();
}

void UIPanelCharacterInfo::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.AddOnce(this, &UIPanelCharacterInfo::OnUpdateInGameEvent);
    // A change in the enchant slots alters which growth buttons are covered, so it redraws the
    // piece section while the screen is enabled.
    SubscribeEnchant(true);
}

void UIPanelCharacterInfo::OnDisable()
{
    UIFocusWindow::OnDisable();
    // With both fields null the listeners that remain find no hero to draw, and the hidden screen
    // does not keep the hero alive.
    m_charKestrel = nullptr;
    m_kestrelData = nullptr;
    if (InGameEventManager::IsInstantiated())
        InGameEventManager::Instance()->onInGameEventChanged.RemoveAll(this);
    SubscribeEnchant(false);
    s_currentCharacterKestrel = nullptr;
    // Once closed, however, the screen previews no more.
    s_bIsDimWarRewardKestrelInfo = false;
}

void UIPanelCharacterInfo::SubscribeEnchant(bool bSubscribe)
{
    if (!EnchantManager::IsEnchantAvailable() || !EnchantManager::IsInstantiated())
        return;
    auto& changed = EnchantManager::Instance()->onEnchantSlotChanged;
    // AddOnce keeps a repeated OnEnable from drawing the pieces twice for one change.
    if (bSubscribe)
        changed.AddOnce(this, &UIPanelCharacterInfo::RefreshPieceInfo);
    else
        changed.RemoveAll(this);
}

void UIPanelCharacterInfo::OnFocused()
{
    UIFocusWindow::OnFocused();
    // The effects of the special slots run only while the screen has the focus; OnUnfocused stops
    // them when another window takes it.
    for (const SkillInfo& slot : m_arSpecialSkillInfo)
        slot.SetSpecialEffectActive(true);
    // Set at each focus and not just at opening, so the title is right again after another window
    // has closed.
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPanelCharacterInfo::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
    for (const SkillInfo& slot : m_arSpecialSkillInfo)
        slot.SetSpecialEffectActive(false);
}

} // namespace orvex
