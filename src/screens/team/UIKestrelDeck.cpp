/*
 * Lets the player fill a deck by picking a hero and tapping a place, and draws the deck's skill,
 * combinations, combat power and remaining heroes. The picked hero's uid is static state in
 * UIKestrelIcon. A tapped slot turns it into a DeckSaveData edit and sends that to the deck, and
 * draws nothing new itself. The editor listens to the deck it follows, and its OnChangedDeck then
 * redraws slots, skill, combinations and hero list together. Follow has to keep that subscription
 * on the deck being shown, or edits would no longer reach the screen. The last shown deck and the
 * guide flag are static, so editors share them.
 */
#include "screens/team/UIKestrelDeck.h"

#include "assets/DeckSaveData.h"
#include "features/pvp/DimRiftDeck.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/heroes/UIKestrelInvenItem.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/skills/UIPopupSpecialSkillSelect.h"
#include "screens/team/UIPopupCombinationInfo.h"
#include "screens/team/UIPopupReadyFriend.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/social/Friend.h"
#include "tables/records/characters/PropertyData.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

namespace {

constexpr auto MissionCardBG = "010_Bundles/Icon/FaceKestrelBG/mission_kestrelcard_bg";

} // namespace

// ---- A place ----

REFLECT(UIKestrelDeckSlot, Component)
{
    FIELDS(m_iSlotIndex, m_txtSlotLevel, m_compCharacterModel, m_objStarGridBG);
    METHODS(OnClickSlot);
}

void UIKestrelDeckSlot::OnCreate()
{
    // The card may sit on this node or below it. When neither has one, m_compIcon stays null and
    // InitSlot draws the model alone.
    m_compIcon = GetComponent<UIKestrelIcon>();
    if (!m_compIcon)
        m_compIcon = GetComponentInChildren<UIKestrelIcon>(true);
}

void UIKestrelDeckSlot::OnDestroy()
{
    m_deckData = nullptr;
    m_compIcon = nullptr;
}

// Keeps the deck for later taps, then draws the place. A null deck and an empty place both end as
// a null hero, which is still handed to the card and the model so that neither goes on showing the
// hero from before.
void UIKestrelDeckSlot::InitSlot(const Ref<IDeck>& deckData)
{
    m_deckData = deckData;
    const Ref<Character> hero = deckData ? deckData->GetCharacter(m_iSlotIndex) : nullptr;
    m_objStarGridBG->SetActive(hero != nullptr);
    if (m_compIcon) {
        m_compIcon->propertyBGPath = MissionCardBG;
        m_compIcon->InitKestrel(hero);
    }
    m_compCharacterModel->SetActive(true);
    m_compCharacterModel->InitCharacter(hero, true);
}

// Reads the deck that InitSlot stored, so InitDeck calls it after InitSlot. An empty place shows
// no energy.
void UIKestrelDeckSlot::ShowRiftPEnergyInfo()
{
    if (m_deckData && m_deckData->GetCharacter(m_iSlotIndex))
        m_compCharacterModel->ShowRiftPEnergyInfo();
}

void UIKestrelDeckSlot::ShowModel(bool bShow)
{
    m_compCharacterModel->ShowModel(bShow);
}

void UIKestrelDeckSlot::SetSlotLevel(int iLevel)
{
    SetTextEx(m_txtSlotLevel,
              StringData::GetLocalizedString("STRING_CODE_CAMP_WAR_SLOT_LEVEL_PREFIX") + std::to_string(iLevel));
}

void UIKestrelDeckSlot::OnClickSlot()
{
    // The deck's uid list must reach this place's index, since the index is used on it unchecked
    // below.
    if (!m_deckData || m_deckData->charUIDs().IsEmpty() || !m_deckData->charUIDs().HasIndex(m_iSlotIndex))
        return;
    // Leaves when the tap would change nothing: the picked hero already stands here, or nothing is
    // picked and the place is empty. With 0 picked and uid 55 in the place, neither test holds and
    // the tap goes on to take hero 55 out.
    const int64_t selected = UIKestrelIcon::selectedKestrel();
    if (selected == m_deckData->charUIDs()[m_iSlotIndex] ||
        (selected <= 0 && m_deckData->charUIDs()[m_iSlotIndex] <= 0))
        return;

    // A uid of 0 means an empty place, so having no pick is clamped to 0 and removes the hero.
    // Picking 70 over 55 writes 70; picking nothing over 55 writes 0.
    const Ref<DeckSaveData> edit =
        DeckSaveData::CreateSaveData(m_deckData, m_iSlotIndex, std::max<int64_t>(selected, 0));
    if (!edit)
        return;
    // The special skill is checked against the edited line-up, so this comes after the edit is
    // built and before it is sent.
    edit->CheckSpecialSkillCondition();
    // The pick is used up here. Its uid is already in the edit, so clearing it does not affect the
    // request.
    UIKestrelIcon::ClearSelectedKestrel();
    SetActiveEx(m_objStarGridBG, false);
    // Keep the deck alive: the change event may replace this slot's reference.
    const Ref<IDeck> deck = m_deckData;
    deck->RequestEditDeck(edit);
}

// ---- A combination icon ----

REFLECT(UIKestrelDeckComboItem, Component)
{
    FIELDS(m_compComboSprite, m_objNoKestrel, m_txtNeedCount);
    METHODS(OnPointerDownItem, OnPointerExitItem, OnPointerUpItem);
}

// Sets the combination id and zeroes the hero id, because OnPointerDownItem picks its popup by
// whichever id is above zero. A null row leaves the ids and the sprite as they were.
void UIKestrelDeckComboItem::TakeCombo(const Ref<const KestrelComboData>& comboData)
{
    if (!comboData)
        return;
    m_iComboID = comboData->TID;
    m_iKestrelID = 0;
    m_compComboSprite->SetSpriteAsync(comboData->m_szIcon);
}

void UIKestrelDeckComboItem::InitComboIcon(const Ref<const KestrelComboData>& comboData, const Ref<IDeck>& deckData)
{
    m_deckData = deckData;
    TakeCombo(comboData);
    m_objNoKestrel->SetActive(false);
    m_txtNeedCount->text("");
}

void UIKestrelDeckComboItem::InitComboIcon(const Ref<const KestrelData>& kestrelData, const Ref<IDeck>& deckData)
{
    m_deckData = deckData;
    if (!kestrelData)
        return;
    m_iComboID = 0;
    m_iKestrelID = kestrelData->TID;
    m_compComboSprite->SetSpriteAsync(kestrelData->m_szIconPath);
    // The mark appears when the user has no character for this hero's table id.
    m_objNoKestrel->SetActive(!UserManager::GetCharacterID(kestrelData->TID));
    m_txtNeedCount->text("");
}

void UIKestrelDeckComboItem::InitSubComboIcon(const Ref<const KestrelComboData>& comboData, int iNeedCount,
                                              bool isComboAvailable, const Ref<IDeck>& deckData)
{
    m_deckData = deckData;
    TakeCombo(comboData);
    m_objNoKestrel->SetActive(!isComboAvailable);
    // The missing count is drawn as a negative number: a need of 2 reads "-2", and a need of 0
    // reads "0".
    m_txtNeedCount->text(std::to_string(-iNeedCount));
}

void UIKestrelDeckComboItem::OnPointerDownItem()
{
    if (m_iComboID >= 1) {
        const auto combo = KestrelComboData::GetTableData(m_iComboID);
        if (!combo)
            return;
        if (const auto popup = UIWindowManager::Open<UIPopupCombinationInfo>(WindowNames::COMBO_INFO_WINDOW_NAME))
            popup->InitComboInfo(combo->m_eComboType, combo->m_iComboNo, combo->m_iComboCount, m_deckData);
    } else if (m_iKestrelID > 0) {
        // The combination window closes only once the hero popup has opened, so a failed open
        // leaves the player where they were.
        if (CommonUI::OpenKestrelInfoPopup(m_iKestrelID))
            UIWindowManager::Close(WindowNames::COMBO_INFO_WINDOW_NAME);
    }
}

// ---- The editor ----

REFLECT(UIKestrelDeck, Component)
{
    FIELDS(m_arrDeckToggles, m_arrDeckLockMarks, m_compSkillSprite, m_objSpecialSkill, m_objStarEdgeFX, m_arrDeckSlot,
           m_objKestrelIcon, m_transIconRoot, m_objSelectedGuide, m_txtTeamName, m_txtCombatPower, m_gridCombo,
           m_scrollKestrel, m_iSeriesFilter, m_ePositionFilter, m_ePropertyFilter, m_iColorFilter,
           m_bClickBySpecialSkillSelect, m_fDelayDuration);
    METHODS(OnClickPropertyType, OnClickColorType, OnClickClassType, OnClickClassAll, OnClickClassTanker,
            OnClickClassDealer, OnClickClassSupporter, OnClickPropertyInfo, OnClickSpecialSkill, OnClickTeam,
            OnClickBuyDeck, OnClickBuyTeam2, OnClickBuyTeam3);
}

void UIKestrelDeck::OnCreate()
{
    // Without a root set in the scene, the cards go beside the template they are copied from.
    if (m_objKestrelIcon && !m_transIconRoot)
        m_transIconRoot = m_objKestrelIcon->parent();
    UserManager::UserMissionDeckCount().AddObserver({this, &UIKestrelDeck::OnMissionDeckCount}, true);
    AdventureDeck::s_onChangedSelectedDeck.Add(this, &UIKestrelDeck::OnSelectedDeck);
    DimRiftDeck::s_onChangedSelectedRiftDeck.Add(this, &UIKestrelDeck::OnSelectedRiftDeck);
    // This event only raises m_bIsNeedUpdate. The redraw waits until the editor's window has the
    // focus, so a run of hero updates costs one redraw.
    UserManager::onKestrelUpdated.Add(this, &UIKestrelDeck::RefreshKestrelDeck);
    UIFocusWindow::onWindowFocused.Add(this, &UIKestrelDeck::OnWindowFocused);
    // Taken before OnUpdate can tint the label, as this is the colour that the tint is given to
    // return to.
    m_colOriginalCombatPower = m_txtCombatPower->color();
}

void UIKestrelDeck::OnEnable()
{
    // The window may have taken the focus before this editor came to life.
    const auto focused = UIFocusWindow::GetFocusedWindow();
    m_isFocused = focused && focused->node() && node()->IsChildOf(focused->node());
    // The subscriptions below are made at the first enable only and last until OnDestroy. Without
    // this test, hiding and showing the editor would add them again.
    if (std::exchange(m_bShown, true))
        return;
    UIKestrelIcon::s_onSelectKestrel.Add(this, &UIKestrelDeck::OnSelectedKestrel);
    // A deck that is only shown, as in the league's lobby, has no hero list and counts its power itself.
    if (!m_scrollKestrel)
        return;
    // The first value is shown at once. Later changes go through OnCombatPower, which counts up or
    // down to them.
    ShowCombatPowerNow(m_scrollKestrel->CombatPower);
    m_scrollKestrel->CombatPower.AddObserver({this, &UIKestrelDeck::OnCombatPower});
}

void UIKestrelDeck::OnDisable()
{
    // The callback lasts for one showing, so its owner must set it again after the editor has been
    // disabled.
    onCompleteChangedDeck = {};
}

// Takes back what OnCreate, OnEnable and Follow subscribed. The static events and the deck can
// outlive this editor and would otherwise call into a destroyed component.
void UIKestrelDeck::OnDestroy()
{
    UserManager::UserMissionDeckCount().DelObserver({this, &UIKestrelDeck::OnMissionDeckCount});
    AdventureDeck::s_onChangedSelectedDeck.Remove(this, &UIKestrelDeck::OnSelectedDeck);
    DimRiftDeck::s_onChangedSelectedRiftDeck.Remove(this, &UIKestrelDeck::OnSelectedRiftDeck);
    UserManager::onKestrelUpdated.Remove(this, &UIKestrelDeck::RefreshKestrelDeck);
    UIFocusWindow::onWindowFocused.Remove(this, &UIKestrelDeck::OnWindowFocused);
    UIKestrelIcon::s_onSelectKestrel.Remove(this, &UIKestrelDeck::OnSelectedKestrel);
    if (m_currentDeck)
        m_currentDeck->onChangedDeck().Remove(this, &UIKestrelDeck::OnChangedDeck);
    m_currentDeck = nullptr;
    if (m_scrollKestrel)
        m_scrollKestrel->CombatPower.DelObserver({this, &UIKestrelDeck::OnCombatPower});
}

void UIKestrelDeck::OnUpdate()
{
    if (m_delayCombatPower.m_fDuration <= 0)
        return;
    m_delayCombatPower.UpdateValue(m_txtCombatPower);
    m_delayCombatPower.UpdateColor(m_txtCombatPower, m_colOriginalCombatPower);
}

// Moves the change subscription from the old deck to the new one. The same deck returns early, so
// it is never subscribed twice; a null deck just ends the old subscription.
void UIKestrelDeck::Follow(const Ref<IDeck>& deckData)
{
    if (deckData == m_currentDeck)
        return;
    if (m_currentDeck)
        m_currentDeck->onChangedDeck().Remove(this, &UIKestrelDeck::OnChangedDeck);
    m_currentDeck = deckData;
    if (m_currentDeck)
        m_currentDeck->onChangedDeck().Add(this, &UIKestrelDeck::OnChangedDeck);
}

void UIKestrelDeck::OnChangedDeck(const Ref<IDeck>& deckData)
{
    // A hidden editor ignores the event altogether and keeps the deck it followed before.
    if (!node()->activeInHierarchy())
        return;
    Follow(deckData);
    s_currentDeck = deckData;
    InitDeck(deckData);
    InitInven(deckData, true);
    // The pick belonged to the line-up before this change. It goes last, with the guide, once the
    // new line-up is drawn.
    UIKestrelIcon::ClearSelectedKestrel();
    SetGuide(false);
}

void UIKestrelDeck::InitDeck(const Ref<IDeck>& deckData)
{
    m_txtTeamName->text(StringData::GetMissionTeamName(deckData ? deckData->deckNo() : -1));
    for (const auto& slot : m_arrDeckSlot) {
        if (!slot)
            continue;
        slot->InitSlot(deckData);
        if (m_isRiftDeck)
            slot->ShowRiftPEnergyInfo();
    }
    DrawSpecialSkill(deckData);
    if (deckData) {
        DrawCombos(deckData);
        const int64_t chosen = UIPopupReadyFriendItem::selectedFriend();
        // Zero stands for no chosen friend or no known leader. It has to be ruled out before the
        // search, because empty places hold 0 too and would match it.
        const int64_t leader = chosen != 0 ? Friend::GetFriendLeaderKestrelId(chosen) : 0;
        if (leader != 0 && deckData->charUIDs().Contains(leader))
            UIPopupReadyFriendItem::ClearSelectedFriend();
    }
    // Runs inside InitDeck, so during OnChangedDeck the listener is called before the hero list is
    // refreshed and the pick is cleared.
    if (onCompleteChangedDeck)
        onCompleteChangedDeck(deckData);
}

void UIKestrelDeck::DrawSpecialSkill(const Ref<IDeck>& deckData)
{
    // With no deck, skill 0 is looked up. When no row is found, the icon and its star effect are
    // both hidden.
    const auto skill = SkillData::GetTableData(deckData ? deckData->specialSkillID() : 0, 1);
    m_objSpecialSkill->SetActive(skill != nullptr);
    if (skill)
        m_compSkillSprite->SetSpriteAsync(skill->m_szIcon);
    SetSpecialSkillStarFX(skill != nullptr);
}

void UIKestrelDeck::DrawCombos(const Ref<IDeck>& deckData)
{
    KestrelComboData::Tiers subs;
    const auto combos = KestrelComboData::GetComboList(KestrelComboData::GetComboCount(deckData.get()), &subs);
    // The grid is emptied first, as each redraw creates its items anew.
    m_gridCombo->ClearItems();
    for (const auto& combo : combos) {
        if (const auto item = m_gridCombo->CreateItem<UIKestrelDeckComboItem>())
            item->InitComboIcon(combo, deckData);
    }
}

void UIKestrelDeck::InitInven(const Ref<IDeck>& deckData, bool bUpdateList)
{
    // An editor without a hero list draws plain cards and adds up the power itself; bUpdateList
    // has no effect there.
    if (!m_scrollKestrel) {
        DrawSimpleGrid(deckData);
        return;
    }
    // The filters are copied before RefreshList so that the list is rebuilt with the current ones.
    m_scrollKestrel->m_iSeriesFilter = m_iSeriesFilter;
    m_scrollKestrel->m_ePositionFilter = m_ePositionFilter;
    m_scrollKestrel->m_ePropertyFilter = m_ePropertyFilter;
    m_scrollKestrel->m_iColorFilter = m_iColorFilter;
    m_scrollKestrel->m_bShowRiftPEnergyInfo = m_isRiftDeck;
    m_scrollKestrel->RefreshList(deckData, bUpdateList);
    m_txtCombatPower->text(StringData::FormatNumberWithCommaString(int(m_scrollKestrel->CombatPower)));
}

void UIKestrelDeck::DrawSimpleGrid(const Ref<IDeck>& deckData)
{
    float total = 0;
    if (m_transIconRoot) {
        for (const auto& child : m_transIconRoot->children()) {
            // The template may be a child of the same root. It must survive, as the new cards are
            // copied from it.
            if (child != m_objKestrelIcon)
                Destroy(child);
        }
    }
    SetActiveEx(m_objKestrelIcon, false);
    for (const auto& [uid, hero] : UserManager::DicUserCharacters()) {
        // The level and grade limits come first and hold for both the power total and the cards.
        if (hero->m_iLevel < m_iLevelLimit || hero->m_iEvolution < m_iGradeLimit)
            continue;
        // Heroes in the deck add their power and get no card. This stands before the position and
        // property filters, so changing a filter leaves the total alone.
        if (deckData && deckData->charUIDs().Contains(uid)) {
            total += hero->combatPower();
            continue;
        }
        // NONE switches a filter off, and a hero without a table row passes both filters.
        if (const auto& row = hero->m_kestrelData()) {
            if ((m_ePositionFilter != KESTREL_POSITION::NONE && row->m_ePosition != m_ePositionFilter) ||
                (m_ePropertyFilter != CHARACTER_PROPERTY::NONE && row->characterProperty() != m_ePropertyFilter))
                continue;
        }
        if (!m_objKestrelIcon)
            continue;
        const Handle<Node> card = Instantiate(m_objKestrelIcon, m_transIconRoot);
        // The template was hidden above, so each copy has to be switched on.
        card->SetActive(true);
        if (const auto cell = card->GetComponent<UIKestrelInvenItem>()) {
            cell->InitKestrel(hero);
        } else if (const auto icon = card->GetComponent<UIKestrelIcon>()) {
            icon->InitKestrel(hero);
            // Only the plain icon is greyed out here. With the flag on, a saved HP rate of 0
            // disables the card and a rate of 0.4 does not.
            icon->SetDisable(m_bDisableBySavedHP && hero->savedGuildRaidHpRate() <= 0);
        }
    }
    // The fraction is cut off, not rounded: a total of 1234.9 is shown as 1234.
    m_txtCombatPower->text(StringData::FormatNumberWithCommaString(int(total)));
}

void UIKestrelDeck::ShowCombatPowerNow(float fPower)
{
    m_delayCombatPower.SetValue(int(fPower), m_txtCombatPower);
}

void UIKestrelDeck::OnCombatPower()
{
    // Both values are cut to whole numbers before they are compared. Going from 5200 to 4800
    // counts down in red, 4800 to 5200 counts up in cyan, and 4800.2 to 4800.7 keeps the label's
    // own colour.
    const int before = int(m_scrollKestrel->CombatPower.PreValue());
    const int after = int(m_scrollKestrel->CombatPower.Value());
    const Color tint = after < before ? Color::red : (after > before ? Color::cyan : m_colOriginalCombatPower);
    m_delayCombatPower.SetDelayValue(before, after, m_fDelayDuration, tint);
}

void UIKestrelDeck::ShowCombatPower(bool bShow)
{
    m_txtCombatPower->SetActive(bShow);
}

int UIKestrelDeck::GetDeckKestrelCount() const
{
    // Empty places stay in the list as 0, so the list's length is not the number of heroes. Uids
    // 12, 0, 40, 0, 0 give 2.
    return m_currentDeck ? m_currentDeck->charUIDs().CountIf([](int64_t uid) { return uid != 0; }) : 0;
}

// Needs an editor that has a hero list. Like the limit and entry setters that follow, it only
// stores the setting, and the list is refreshed by the next InitInven.
void UIKestrelDeck::SetKestrelListType(int eType)
{
    m_scrollKestrel->m_eUIScrollType = UIScrollKestrelList::UI_SCROLL_TYPE(eType);
}

void UIKestrelDeck::SetKestrelLevelLimit(int iLevel)
{
    m_iLevelLimit = iLevel;
    m_scrollKestrel->m_iKestrelLevelLimit = iLevel;
}

void UIKestrelDeck::SetKestrelGradeLimit(int iGrade)
{
    m_iGradeLimit = iGrade;
    m_scrollKestrel->m_iKestrelGradeLimit = iGrade;
}

void UIKestrelDeck::SetDisableBySavedHP(bool bDisable)
{
    m_bDisableBySavedHP = bDisable;
    // A deck shown without its hero list, as the guild raid's ready screen shows it, keeps the flag alone.
    if (m_scrollKestrel)
        m_scrollKestrel->m_bDisableBySavedHP = bDisable;
}

void UIKestrelDeck::SetAllIgnore(bool bIgnore)
{
    m_scrollKestrel->m_bIsAllIgnore = bIgnore;
}

void UIKestrelDeck::SetEntryPropertyLimitList(const List<CHARACTER_PROPERTY>& lstProperty)
{
    m_scrollKestrel->m_lstEntry_Property = lstProperty;
}

void UIKestrelDeck::SetEntryPropertyLimit(bool bLimit)
{
    m_scrollKestrel->m_bEntryPropertyLimit = bLimit;
    // Lifting the limit also forgets its properties, so SetEntryPropertyLimitList must be called
    // again before the limit is next used.
    if (!bLimit)
        m_scrollKestrel->m_lstEntry_Property.Clear();
}

void UIKestrelDeck::ShowDisabledPropertyIcon(bool bShow)
{
    m_scrollKestrel->m_bShowDisabledPropertyLocked = bShow;
}

void UIKestrelDeck::InitPropertySelect()
{
    // Goes through the click handler, so a filter already at this value costs no redraw. The
    // list's property icon is marked either way.
    OnClickPropertyType(-1);
    if (m_scrollKestrel)
        m_scrollKestrel->SetPropertyIconSelected();
}

void UIKestrelDeck::SetActiveSpecialSkill(bool bActive)
{
    // A deck without a special skill is left alone, so this cannot bring up an icon that has no
    // skill behind it.
    if (m_currentDeck && m_currentDeck->specialSkillID() != 0)
        m_objSpecialSkill->SetActive(bActive);
}

void UIKestrelDeck::SetSpecialSkillStarFX(bool bActive)
{
    m_objStarEdgeFX->SetActive(bActive);
}

void UIKestrelDeck::SetKestrelVisible(bool bVisible)
{
    for (const auto& slot : m_arrDeckSlot) {
        if (slot)
            slot->ShowModel(bVisible);
    }
}

// Levels are matched by position in m_arrDeckSlot, while a slot reads its hero by its own
// m_iSlotIndex. The two orders must agree, or a level lands on another hero's place.
void UIKestrelDeck::InitSlotLevels(const List<uint8_t>& levels)
{
    for (int i = 0; i < m_arrDeckSlot.Count(); ++i) {
        if (m_arrDeckSlot[i])
            m_arrDeckSlot[i]->SetSlotLevel(levels.Get(i));
    }
}

void UIKestrelDeck::OnClickPropertyType(int iProperty)
{
    const CHARACTER_PROPERTY property = PropertyData::GetProperty(iProperty);
    if (property == m_ePropertyFilter)
        return;
    // The picked hero may drop out of the newly filtered list, so the pick is cleared first.
    // Tapping the filter already in use returns above and keeps the pick.
    UIKestrelIcon::ClearSelectedKestrel();
    m_ePropertyFilter = property;
    InitInven(m_currentDeck, true);
}

void UIKestrelDeck::OnClickColorType(int iColor)
{
    if (iColor == m_iColorFilter)
        return;
    UIKestrelIcon::ClearSelectedKestrel();
    m_iColorFilter = iColor;
    InitInven(m_currentDeck, true);
}

void UIKestrelDeck::OnClickClassType(int iClass)
{
    const auto position = KESTREL_POSITION(iClass);
    if (position == m_ePositionFilter)
        return;
    UIKestrelIcon::ClearSelectedKestrel();
    m_ePositionFilter = position;
    InitInven(m_currentDeck, true);
}

// Shared by the class buttons. Unlike OnClickClassType, it does not clear the pick itself.
void UIKestrelDeck::SetClass(KESTREL_POSITION ePosition)
{
    if (ePosition == m_ePositionFilter)
        return;
    m_ePositionFilter = ePosition;
    InitInven(m_currentDeck, true);
}

void UIKestrelDeck::OnClickPropertyInfo()
{
    CommonUI::OpenPropertyInfoPopup(CHARACTER_PROPERTY::NONE);
}

void UIKestrelDeck::OnClickSpecialSkill()
{
    // Screens that only display the skill turn the popup off through SetSpecialSkillSelect.
    if (!m_currentDeck || m_currentDeck->specialSkillID() == 0 || !m_bClickBySpecialSkillSelect)
        return;
    if (const auto popup =
            UIWindowManager::Open<UIPopupSpecialSkillSelect>(WindowNames::TEAM_SETTING_SPECIAL_SKILL_SELECT))
        popup->initPopup(m_currentDeck);
}

void UIKestrelDeck::OnSelectedKestrel(int64_t lKestrelUID)
{
    // The pick event is static and reaches all subscribed editors, so only the one in the focused
    // window may answer.
    if (!m_isFocused)
        return;
    // The guide is for a hero still to be placed. Uid 40 outside the deck shows it; uid 40 already
    // in the deck, or a cleared pick of 0, hides it.
    const bool inDeck = lKestrelUID > 0 && m_currentDeck && m_currentDeck->charUIDs().Contains(lKestrelUID);
    SetGuide(!inDeck && lKestrelUID > 0);
}

void UIKestrelDeck::SetGuide(bool bShow)
{
    s_bSelectGuideActive = bShow;
    // The deck without its hero list has no guide to place a hero.
    SetActiveEx(m_objSelectedGuide, bShow);
}

void UIKestrelDeck::OnWindowFocused(Handle<UIFocusWindow> window)
{
    m_isFocused = window && window->node() && node()->IsChildOf(window->node());
    SetGuide(false);
    if (m_bIsNeedUpdate && m_isFocused) {
        // Lowered before the redraw, so an update that arrives during it raises the flag again and
        // is not lost.
        m_bIsNeedUpdate = false;
        if (m_currentDeck)
            OnChangedDeck(m_currentDeck);
    }
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "team deck", &UIKestrelDeck::RestoreDefaults);

} // namespace

void UIKestrelDeck::RestoreDefaults()
{
    s_bSelectGuideActive = false;
    // A static reference would otherwise keep the deck alive past the shutdown.
    s_currentDeck = nullptr;
}

} // namespace orvex
