/*
 * Writes the hub's waiting times and shows or hides the tiles they belong to. Each pass works out
 * the seconds left anew instead of counting down, so time spent without calls needs no catching
 * up. The research end is the exception in where it comes from: it is fetched once into a static
 * date, and the passes read only that copy. The advert's set-up is guarded by a flag, which its
 * countdown clears while time remains so that the set-up can run again at the end.
 */
#include "lobby/hub/UIHubCountdowns.h"

#include "features/pvp/DimRiftManager.h"
#include "features/shop/BlackShopManager.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "tables/records/quests/AdRewardData.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

REFLECT(UIHubCountdowns, Component)
{
    FIELDS(m_objResearchRemainTime, m_txtResearchRemainTime, m_objBlackShop, m_txtBlackShopCloseRemainTime);
    FIELDS(m_objGuildContentBlock, m_txtGuildContentBlockRemainTime, m_objLockDimRiftButton, m_txtDimRiftButton);
    FIELDS(m_txtDImRiftWaitForInitRemainTime, m_objLobbyAdWatchCoolTime, m_txtLobbyAdWatchRemainTime);
    FIELDS(m_sprLobbyAdReward, m_sprLockLobbyAdReward);
}

namespace {

// The research date is static and outlives the component, so it is put back at shutdown.
const FrameStep restoreDefaults(Phase::Shutdown, "lobby hub countdowns", &UIHubCountdowns::RestoreDefaults);

/// The whole seconds left, or -1 once the moment has passed.
int SecondsTo(DateTime end)
{
    // The fraction is cut off and anything below one second counts as over: 59.9 gives 59, 0.9
    // gives -1. Zero is never returned.
    const float remain = VornDefines::GetRemainTime(end);
    return remain >= 1 ? int(remain) : -1;
}

bool IsBlackShopShown()
{
    return BlackShopManager::IsBlackShopAvailable() && BlackShopManager::IsInstantiated() &&
           BlackShopManager::Instance()->IsBlackShopOpened() && BlackShopManager::Instance()->IsShopItemListInitialized;
}

} // namespace

void UIHubCountdowns::RestoreDefaults()
{
    s_dtResearchRemainTime = DateTime::MinValue;
}

std::string UIHubCountdowns::CountdownText(int seconds)
{
    return StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS);
}

void UIHubCountdowns::UpdateAll()
{
    UpdateResearchRemainTime();
    UpdateBlackShopCloseRemainTime();
    UpdateGuildContentBlockRemainTime();
    UpdateDimRiftWaintForInitRemainTime();
    UpdateLobbyAdWatchRemainTime();
}

void UIHubCountdowns::SetResearchRemainTime()
{
    // Leaves the stored date and the node as they were while research is not open or has no
    // manager.
    if (!ResearchManager::IsResearchAvailable() || !ResearchManager::IsInstantiated())
        return;
    s_dtResearchRemainTime = ResearchManager::Instance()->GetLeastRemainTimeResearch();
    m_objResearchRemainTime->SetActive(s_dtResearchRemainTime != DateTime::MinValue);
}

void UIHubCountdowns::UpdateResearchRemainTime()
{
    // Reads the stored date only, so a research that starts or ends shows here after the date has
    // been fetched again.
    if (ResearchManager::IsResearchAvailable() && s_dtResearchRemainTime != DateTime::MinValue)
        m_txtResearchRemainTime->text(CountdownText(SecondsTo(s_dtResearchRemainTime)));
}

void UIHubCountdowns::OnChangedBlackShop()
{
    m_objBlackShop->SetActive(IsBlackShopShown());
}

void UIHubCountdowns::UpdateBlackShopCloseRemainTime()
{
    // A pass can hide the tile but not bring it back; that takes a call of the change handler.
    // Returning here also keeps the instance below from being asked for while there may be none.
    if (!IsBlackShopShown()) {
        OnChangedBlackShop();
        return;
    }
    m_txtBlackShopCloseRemainTime->text(CountdownText(SecondsTo(BlackShopManager::Instance()->ShopEndTime())));
}

void UIHubCountdowns::UpdateGuildContentBlockRemainTime()
{
    const auto guild = GuildManager::IsInstantiated() ? GuildManager::Instance() : nullptr;
    const auto mine = guild && GuildManager::isJoinedGuild() ? guild->GetGuildMemberMine() : nullptr;
    // A missing guild manager leaves the member null too, so the first test guards the call on the
    // guild after it.
    if (!mine || !guild->IsBlockContents()) {
        m_objGuildContentBlock->SetActive(false);
        return;
    }
    m_objGuildContentBlock->SetActive(true);
    m_txtGuildContentBlockRemainTime->text(CountdownText(SecondsTo(mine->dateOpenContents())));
}

void UIHubCountdowns::UpdateDimRiftWaintForInitRemainTime()
{
    if (!DimRiftManager::IsDimRiftAvailable())
        return;
    const bool waiting = DimRiftManager::IsDimRiftWaitForInit();
    m_objLockDimRiftButton->SetActive(waiting);
    m_txtDImRiftWaitForInitRemainTime->SetActive(waiting);
    m_txtDimRiftButton->SetActive(!waiting);
    if (!waiting)
        return;
    const int seconds = SecondsTo(DimRiftManager::DimRiftInitWaitingTime());
    // The time is written before the wait is cleared. The lock and the labels follow the state
    // read above, so they change over in a later pass that finds the wait ended.
    m_txtDImRiftWaitForInitRemainTime->text(CountdownText(seconds));
    if (seconds < 1)
        DimRiftManager::ClearDimRiftWaitForInit();
}

void UIHubCountdowns::UpdateLobbyAdWatchRemainTime()
{
    const bool available = UserManager::IsLobbyADWatchAvailable();
    if (!available) {
        const int seconds = int(OrvexRPGNetwork::currentLocalRemainSecondsToday());
        if (seconds < 1) {
            SetLobbyAdReward();
            m_txtLobbyAdWatchRemainTime->text("");
        } else {
            // With time left the flag is cleared in each pass. At the first pass under one second
            // the set-up therefore runs once, and the passes after it stop at the flag.
            bSetLobbyADReward = false;
            m_txtLobbyAdWatchRemainTime->text(CountdownText(seconds));
        }
    }
    m_objLobbyAdWatchCoolTime->SetActive(!available);
}

void UIHubCountdowns::SetLobbyAdReward()
{
    // The exchange raises the flag and gives its former state: the first call goes on, repeated
    // ones end here until the flag is cleared.
    if (std::exchange(bSetLobbyADReward, true))
        return;
    const std::string path = AdRewardData::GetIconPath(UserManager::LastLobbyADRewardDataID());
    const bool available = UserManager::IsLobbyADWatchAvailable();
    m_sprLobbyAdReward->SetActive(!path.empty());
    if (!path.empty())
        m_sprLobbyAdReward->SetSpriteAsync(path);
    // The lock has its own sprite with the same icon, loaded only when it will show.
    m_sprLockLobbyAdReward->SetActive(!available && !path.empty());
    if (!available && !path.empty())
        m_sprLockLobbyAdReward->SetSpriteAsync(path);
    m_txtLobbyAdWatchRemainTime->SetActive(!available);
}

void UIHubCountdowns::InitLobbyAdReward()
{
    // Cleared first, or a set-up already done would make the call below do nothing.
    bSetLobbyADReward = false;
    SetLobbyAdReward();
}

} // namespace orvex
