/*
 * Runs the screen on which a raid slot gets its boss. InitWindow resets the view and requests the
 * cooldown list; the guild manager's list event then refills the grid, and one item is clicked in
 * code. That selection arrives through the static OnSelectedListItem event, which stores the
 * chosen row and updates the open button and both detail views. Opening sends the slot number with
 * the chosen TID and closes the screen.
 */
#include "features/guild/raid/UIPanelGuildRaidSelect.h"

#include "features/guild/UIPanelGuildLobby.h"
#include "features/guild/raid/UIGuildRaidStageItem.h"
#include "features/guild/raid/UIPanelGuildRaid.h"
#include "foundation/ServerClock.h"
#include "net/NetworkManager.h"
#include "net/StandaloneServer.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPanelGuildRaidSelect, UIPanelWithRaidStamina)
{
    FIELDS(m_stageGridRoot, m_objMonsterTab, m_objRewardTab, m_txtGuildStamina, m_objRaidOpenBtnDisable);
    FIELDS(m_toggleButtons, m_uiRaidMonster, m_uiRaidReward, m_objMasterOnly);
    METHODS(OnClickRaidOpen, OnChangedToggleMember);
}

using EGuildRaidContentsType = UIGuildRaidContents::EGuildRaidContentsType;

// Null handles and toggles on inactive objects are filtered out first, so a hidden tab is neither
// changed nor chosen. With A hidden and B and C shown, B ends up on and C off. If none is shown,
// nothing happens.
void ResetTabToggles(const List<Handle<Toggle>>& toggles)
{
    const auto shown =
        toggles.FindAll([](const Handle<Toggle>& toggle) { return toggle && toggle->activeInHierarchy(); });
    for (const auto& toggle : shown)
        toggle->isOn(false);
    if (!shown.IsEmpty())
        shown[0]->isOn(true);
}

void UIPanelGuildRaidSelect::OnCreate()
{
    UIPanelWithRaidStamina::OnCreate();
    OnSelectedListItem.Add(this, &UIPanelGuildRaidSelect::_OnSelectedListItem);
    if (GuildManager::IsInstantiated()) {
        // Records that the handler was really added, because the manager may not exist when the
        // screen is created. OnDestroy removes it only under this flag.
        m_bSubscribed = true;
        GuildManager::Instance()->onGuildRaidMonsterCoolTimeList.Add(this,
                                                                     &UIPanelGuildRaidSelect::_SetMonsterCoolTime);
    }
}

void UIPanelGuildRaidSelect::OnDestroy()
{
    // The event is static and outlives the screen, so the handler has to come off here.
    OnSelectedListItem.Remove(this, &UIPanelGuildRaidSelect::_OnSelectedListItem);
    if (m_bSubscribed && GuildManager::IsInstantiated())
        GuildManager::Instance()->onGuildRaidMonsterCoolTimeList.Remove(this,
                                                                        &UIPanelGuildRaidSelect::_SetMonsterCoolTime);
    UIPanelWithRaidStamina::OnDestroy();
}

void UIPanelGuildRaidSelect::InitWindow(int iSlotIdx)
{
    _iSlotIdx = iSlotIdx;
    // Must run before the texts are filled in, because it sets the stamina text back to 0.
    ClearWindow();
    // The cap is the client's own and the count is not followed while the screen stays open.
    const int stamina = GuildManager::IsInstantiated() ? int(GuildManager::Instance()->RaidStamina()) : 0;
    m_txtGuildStamina->text(Format("{0}/{1}", stamina, GuildManager::MAX_GUILD_RAID_STAMINA));
    m_objMasterOnly->SetActive(!IsOpenerGrade());
    NetworkManager::RequestGuildRaidMonsterCoolTime();
}

void UIPanelGuildRaidSelect::ClearWindow()
{
    m_stageGridRoot->ClearItems();
    m_objMonsterTab->SetActive(true);
    m_objRewardTab->SetActive(true);
    m_txtGuildStamina->text(Format("0/{0}", GuildManager::MAX_GUILD_RAID_STAMINA));
    // The open button stays disabled until a selection arrives and CanOpen has been asked.
    m_objRaidOpenBtnDisable->SetActive(true);
    ResetTabToggles(m_toggleButtons);
}

// Rebuilds the whole grid at each list event, so the old items are cleared first. The first boss
// not yet opened is clicked; with A opened and B and C free, that is B. If all are opened, the
// first item is clicked instead, so a filled list still gets a selection.
void UIPanelGuildRaidSelect::_SetMonsterCoolTime()
{
    const auto guild = GuildManager::Instance();
    _lstMonsterCoolTime = guild->RaidMonsterCoolTimeList();
    m_stageGridRoot->ClearItems();
    Handle<UIGuildRaidStageItem> firstItem, firstFree;
    for (const auto& [id, row] : GuildRaidData::dataDictionary()) {
        const auto item = m_stageGridRoot->CreateItem<UIGuildRaidStageItem>();
        if (!item)
            continue;
        const auto record = _lstMonsterCoolTime.Find(
            [&](const GuildManager::S_MONSTER_COOLTIME& coolTime) { return coolTime.Id() == row->TID; });
        // An item gets 0 as its time when its boss has no activation time in the list.
        item->InitListItem(row, record.HasActivateTime() ? record.ActivateTime() : 0);
        if (!firstItem)
            firstItem = item;
        if (!firstFree && !guild->IsRaidMonsterOpend(row->TID)) {
            firstFree = item;
            item->OnClickItem();
        }
    }
    if (!firstFree && firstItem)
        firstItem->OnClickItem();
    // The list starts at its top.
    if (const auto scroll = m_stageGridRoot->GetComponent<ScrollView>())
        scroll->verticalPosition(1);
}

void UIPanelGuildRaidSelect::_OnSelectedListItem(const Ref<const GuildRaidData>& raidData)
{
    if (!raidData)
        return;
    _selectedRaidData = raidData;
    const auto guild = GuildManager::Instance();
    _bSelectedRaidOpend = guild->IsRaidMonsterOpend(raidData->TID);
    // A held boss counts as free again once its end time plus m_iCoolTime seconds has passed. With
    // an end at 12:00:00 and a cooldown of 3600, it is still held at 13:00:00 and free one second
    // later.
    if (const auto held = guild->GetRaidMonsterById(raidData->TID);
        held && held->dateEndTime().AddSeconds(raidData->m_iCoolTime) < ServerClock::currentServerTime)
        _bSelectedRaidOpend = false;
    // CanOpen reads _bSelectedRaidOpend, so the flag must be settled before this line.
    m_objRaidOpenBtnDisable->SetActive(!CanOpen());
    m_uiRaidMonster.InitSlot(raidData->TID);
    m_uiRaidReward.InitSlot(raidData);
}

// Standalone mode skips both tests, so even a held boss can be opened there.
bool UIPanelGuildRaidSelect::CanOpen() const
{
    if (StandaloneServer::isStandaloneMode())
        return true;
    return !_bSelectedRaidOpend && IsOpenerGrade();
}

bool UIPanelGuildRaidSelect::IsOpenerGrade()
{
    return StandaloneServer::isStandaloneMode() ||
           (GuildManager::IsInstantiated() &&
            GuildManager::Instance()->GetMyGuildGrade() == EGuildMemberGrade::GUILD_MASTER);
}

void UIPanelGuildRaidSelect::OnClickRaidOpen()
{
    // The conditions are tested again here, so the request does not depend on the button's
    // disabled look.
    if (!_selectedRaidData || !CanOpen())
        return;
    NetworkManager::RequestGuildRaidOpen(_iSlotIdx, _selectedRaidData->TID);
    OnClickClose();
}

// Listed in METHODS, so it must exist under this name, though this screen has no member tab to
// switch.
void UIPanelGuildRaidSelect::OnChangedToggleMember(bool) {}

void UIPanelGuildRaidSelect::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPanelWithRaidStamina::OnUnfocused(gotFocusWindow);
    // The main raid screen comes back only when no other window takes the focus.
    if (!gotFocusWindow)
        UIPanelGuildLobby::SelectGuildRaidContents<UIPanelGuildRaid>(EGuildRaidContentsType::MAIN);
}

} // namespace orvex
