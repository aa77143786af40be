/*
 * Keeps two raid slots in step with the guild model and sends a click on one to the fitting
 * screen. Enabling the board empties the slots and asks for fresh data; the model's events then
 * fill them, either both at once or the one that changed. Between events, each frame renews only
 * the marks and the time left.
 */
#include "features/guild/raid/UIPanelGuildRaid.h"

#include "features/guild/UIPanelGuildLobby.h"
#include "features/guild/raid/UIPanelGuildRaidReady.h"
#include "features/guild/raid/UIPanelGuildRaidSelect.h"
#include "foundation/VornDefines.h"
#include "platform/runtime/Reflect.h"
#include "state/guild/GuildManager.h"

namespace orvex {

REFLECT(UIPanelGuildRaid, CachedComponent)
{
    FIELDS(m_RaidSlot1, m_RaidSlot2);
    METHODS(OnClickRaidSlot);
}

using EGuildRaidContentsType = UIGuildRaidContents::EGuildRaidContentsType;

void UIPanelGuildRaid::OnCreate()
{
    CachedComponent::OnCreate();
    if (!GuildManager::IsInstantiated())
        return;
    // Remembers that the handlers were added, so OnDestroy removes them only in that case.
    m_bSubscribed = true;
    const auto guild = GuildManager::Instance();
    guild->onGuildRaidInfo.Add(this, &UIPanelGuildRaid::_InitWindow);
    guild->onGuildRaid.Add(this, &UIPanelGuildRaid::_OnChangedRaidSlot);
}

void UIPanelGuildRaid::OnDestroy()
{
    if (m_bSubscribed && GuildManager::IsInstantiated()) {
        const auto guild = GuildManager::Instance();
        guild->onGuildRaidInfo.Remove(this, &UIPanelGuildRaid::_InitWindow);
        guild->onGuildRaid.Remove(this, &UIPanelGuildRaid::_OnChangedRaidSlot);
    }
    CachedComponent::OnDestroy();
}

void UIPanelGuildRaid::OnEnable()
{
    CachedComponent::OnEnable();
    // Runs on each enabling, so coming back to the board asks for the raids again.
    InitWindow();
}

void UIPanelGuildRaid::ClearWindow()
{
    m_RaidSlot1.ClearSlot();
    m_RaidSlot2.ClearSlot();
}

void UIPanelGuildRaid::InitWindow()
{
    // Emptied before the request, so that slots filled by its answer are not wiped afterwards.
    ClearWindow();
    if (GuildManager::IsInstantiated())
        GuildManager::Instance()->RefreshRaidInfo();
}

void UIPanelGuildRaid::_InitWindow()
{
    const auto guild = GuildManager::Instance();
    // A slot without a raid is passed over and stays as InitWindow left it.
    if (const auto raid = guild->GetRaidMonster(1))
        m_RaidSlot1.InitSlot(raid);
    if (const auto raid = guild->GetRaidMonster(2))
        m_RaidSlot2.InitSlot(raid);
}

void UIPanelGuildRaid::_OnChangedRaidSlot(const Ref<GuildRaid>& raid)
{
    if (!raid)
        return;
    // The event's raid serves only for its slot number; what is shown is the raid that the model
    // holds there now.
    const auto current = GuildManager::Instance()->GetRaidMonster(raid->raidNo());
    if (!current)
        return;
    if (raid->raidNo() == 1)
        m_RaidSlot1.InitSlot(current);
    else if (raid->raidNo() == 2)
        m_RaidSlot2.InitSlot(current);
}

void UIPanelGuildRaid::OnUpdate()
{
    if (!GuildManager::IsInstantiated())
        return;
    // The slot numbers here must match those used for filling, since each view is given its time
    // by number.
    m_RaidSlot1.RefreshRemainTime(VornDefines::GetRaidSlotRemainTime(1));
    m_RaidSlot2.RefreshRemainTime(VornDefines::GetRaidSlotRemainTime(2));
}

void UIPanelGuildRaid::OnClickRaidSlot(int iIndex)
{
    if (!GuildManager::IsInstantiated())
        return;
    const auto raid = GuildManager::Instance()->GetRaidMonster(iIndex);
    // An ended raid counts as a free slot, so a new boss can be chosen for it.
    if (!raid || raid->isEnd()) {
        if (const auto select =
                UIPanelGuildLobby::SelectGuildRaidContents<UIPanelGuildRaidSelect>(EGuildRaidContentsType::SELECT))
            select->InitWindow(iIndex);
        return;
    }
    // The screen is switched first and told its slot afterwards, since the switch returns the
    // panel to set up.
    if (const auto ready =
            UIPanelGuildLobby::SelectGuildRaidContents<UIPanelGuildRaidReady>(EGuildRaidContentsType::READY))
        ready->InitWindow(iIndex);
}

} // namespace orvex
