/*
 * Fills the guild quest tab from GuildManager's state and runs a one-second countdown through the
 * terms of a quest period. InitQuestInfo does the full fill; while the tab is enabled,
 * onGuildQuestUpdate repeats it and switches between the quest node and the empty node. When a
 * term runs out, the countdown changes no state of its own but asks GuildManager to refresh. The
 * ids that _InitQuestId stores are the ones the cancel and complete requests send, so they have to
 * be renewed together with the lists.
 */
#include "features/guild/activities/UIPanelGuildQuest.h"

#include "features/guild/UIPanelGuildLobby.h"
#include "features/guild/activities/UIGuildQuestItem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "tables/records/guild/GuildQuestData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"

namespace orvex {

REFLECT(UIPanelGuildQuest, CachedComponent)
{
    FIELDS(m_objGuildQuest, m_objGuildQuestEmpty, m_gridQuestItemRoot, m_currGuildQuestItem, m_gridMemberItemRoot);
    FIELDS(m_currMyGuildMemberItem, m_txtEndRemainTime, m_txtStartRemainTime);
    METHODS(OnClickCancle, OnClickComplete);
}

namespace {

using enum GuildManager::PlayingStatus;

constexpr float CountdownSeconds = 1;

bool HasGuild()
{
    // Tests that the manager object exists, which must hold before each Instance() call here; it
    // does not look at membership itself.
    return GuildManager::IsInstantiated();
}

std::string LongTime(int seconds)
{
    return StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::DD_HH_MM_SS);
}

} // namespace

// ---- Filling ----

void UIPanelGuildQuest::InitQuestInfo()
{
    // The fills below read manager state such as m_ePlayingStatus, so the term is set before them.
    if (HasGuild())
        GuildManager::Instance()->SetGuildQuestTerm();
    _InitQuestList();
    _InitQuestUserInfo();
    _InitQuestMember();
    _InitQuestId();
}

void UIPanelGuildQuest::_RefreshQuestInfo()
{
    _InitQuestList();
    _InitQuestUserInfo();
    _InitQuestMember();
    _InitQuestId();
    if (const auto lobby = GetComponentInParent<UIPanelGuildLobby>())
        lobby->RefreshGuildQuestNew();
}

void UIPanelGuildQuest::_InitQuestList()
{
    if (!m_gridQuestItemRoot)
        return;
    // Cleared before the manager check, so old rows do not stay on screen when there is nothing to
    // fill from.
    m_gridQuestItemRoot->ClearItems();
    if (!HasGuild())
        return;
    for (const auto& quest : GuildManager::Instance()->m_lstQuestInfo) {
        if (quest)
            m_gridQuestItemRoot->CreateItem<UIGuildQuestItem>()->InitItem(quest, true);
    }
}

void UIPanelGuildQuest::_InitQuestUserInfo()
{
    if (!m_currGuildQuestItem)
        return;
    // Outside PLAYINGTERM, or without a current quest, the slot stays in this cleared state.
    m_currGuildQuestItem->Clear();
    if (!HasGuild())
        return;
    const auto guild = GuildManager::Instance();
    if (guild->m_ePlayingStatus == PLAYINGTERM && guild->m_currQuestInfo) {
        m_currGuildQuestItem->InitItem(guild->m_currQuestInfo, false);
        m_currGuildQuestItem->SetCurQuest(true);
    }
    const auto mine = guild->GetQuestMemberMine();
    if (mine && m_currMyGuildMemberItem)
        m_currMyGuildMemberItem->InitItem(mine->lGuid, mine->iPoint);
}

void UIPanelGuildQuest::_InitQuestMember()
{
    if (!m_gridMemberItemRoot)
        return;
    m_gridMemberItemRoot->ClearItems();
    if (!HasGuild())
        return;
    auto& members = GuildManager::Instance()->m_lstQuestMember;
    // Sorts the manager's own list in place, highest points first, with an empty entry counting as
    // 0. For a = 30 and b = 50 the result is 20, which is positive, so b goes in front.
    members.Sort([](const auto& a, const auto& b) { return (b ? b->iPoint : 0) - (a ? a->iPoint : 0); });
    for (const auto& member : members) {
        if (member)
            m_gridMemberItemRoot->CreateItem<UIGuildQuestMemberItem>()->InitItem(member->lGuid, member->iPoint);
    }
}

void UIPanelGuildQuest::_InitQuestId()
{
    const auto current = HasGuild() ? GuildManager::Instance()->m_currQuestInfo : nullptr;
    // m_iCurrQuestId packs two ids: the quotient is the period's quest id, the remainder the quest
    // within it. If QuestsPerPeriod were 100, 1203 would split into 12 and 3. Without a current
    // quest both become 0, so no ids of an earlier quest linger.
    m_iGuildQuestId = current ? current->m_iCurrQuestId / GuildManager::GuildQuestInfo::QuestsPerPeriod : 0;
    m_iQuestSubId = current ? current->m_iCurrQuestId % GuildManager::GuildQuestInfo::QuestsPerPeriod : 0;
}

void UIPanelGuildQuest::SetGuildQuestPaenl()
{
    if (!HasGuild())
        return;
    const auto term = GuildManager::Instance()->m_ePlayingStatus;
    // The confirm term still shows the quest node; BREAKTERM and NONE show the empty one.
    const bool isOn = term == PLAYINGTERM || term == CONFIRMTERM;
    SetActiveEx(m_objGuildQuest, isOn);
    SetActiveEx(m_objGuildQuestEmpty, !isOn);
}

// ---- Showing ----

void UIPanelGuildQuest::OnEnable()
{
    if (!HasGuild())
        return;
    const auto guild = GuildManager::Instance();
    // Leaving here skips both the timer and the subscription, and m_bSubscribed stays false for
    // OnDisable.
    if (!GuildQuestData::GetTableData(guild->m_iGuildQuestId))
        return;
    SetGuildQuestPaenl();
    // The check keeps a second timer from being started. The first repeat comes only after a
    // second, hence the direct call that follows.
    if (!IsInvoking(&UIPanelGuildQuest::UpdateRemainTime))
        InvokeRepeating(&UIPanelGuildQuest::UpdateRemainTime, CountdownSeconds, CountdownSeconds);
    UpdateRemainTime();
    m_bSubscribed = true;
    guild->onGuildQuestUpdate.Add(this, &UIPanelGuildQuest::SetGuildQuestPaenl);
    guild->onGuildQuestUpdate.Add(this, &UIPanelGuildQuest::_RefreshQuestInfo);
}

void UIPanelGuildQuest::OnDisable()
{
    // The exchange clears the flag as it reads it, so handlers are removed once per successful
    // OnEnable, and only while the manager still exists.
    if (std::exchange(m_bSubscribed, false) && HasGuild()) {
        GuildManager::Instance()->onGuildQuestUpdate.Remove(this, &UIPanelGuildQuest::SetGuildQuestPaenl);
        GuildManager::Instance()->onGuildQuestUpdate.Remove(this, &UIPanelGuildQuest::_RefreshQuestInfo);
    }
    CancelInvoke(&UIPanelGuildQuest::UpdateRemainTime);
}

// ---- Buttons ----

void UIPanelGuildQuest::OnClickCancle()
{
    // Nothing is sent yet: the popup receives OnGuildQuestCancel as its callback, and the request
    // goes out from there.
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_GUILD_QUEST_CANCEL_POPUP", {this, &UIPanelGuildQuest::OnGuildQuestCancel});
}

void UIPanelGuildQuest::OnGuildQuestCancel()
{
    NetworkManager::RequestGuildQuestCancel(m_iGuildQuestId, m_iQuestSubId);
}

void UIPanelGuildQuest::OnClickComplete()
{
    NetworkManager::RequestGuildQuestReward(m_iGuildQuestId, m_iQuestSubId);
}

// ---- The terms' countdown ----

int UIPanelGuildQuest::SecondsUntil(DateTime date)
{
    // Truncation turns 0.9 into 0, so the callers' tests against 1 treat the last partial second
    // as already over.
    return Math::TruncateToInt(VornDefines::GetRemainTime(date));
}

void UIPanelGuildQuest::UpdateRemainTime()
{
    if (!HasGuild())
        return;
    const auto guild = GuildManager::Instance();
    const auto period = GuildQuestData::GetTableData(guild->m_iGuildQuestId);
    const DateTime end = guild->m_dateRemainGuildQuestTime;
    if (end <= DateTime::MinValue)
        return;
    switch (guild->m_ePlayingStatus) {
    case PLAYINGTERM: {
        if (!period)
            return;
        // The end date closes the whole period, and the confirm and break terms follow the playing
        // term. With 1800 seconds of confirming and 3600 of break, playing stops 5400 seconds
        // before that date.
        const int left = SecondsUntil(end.AddSeconds(-(period->m_iBreakData + period->m_iConfirmData)));
        if (!m_txtEndRemainTime)
            return;
        m_txtEndRemainTime->text(LongTime(std::max(left, 0)));
        if (left < 1)
            guild->RefreshGuildQuest();
        return;
    }
    case CONFIRMTERM: {
        if (!period)
            return;
        // Only the break follows this term, so with a break of 3600 seconds confirming stops 3600
        // seconds before the end date.
        const int left = SecondsUntil(end.AddSeconds(-period->m_iBreakData));
        if (!m_txtEndRemainTime)
            return;
        // This term shows a fixed text instead of a running time; the seconds left only decide
        // when to refresh.
        if (left >= 1)
            m_txtEndRemainTime->text(StringData::GetLocalizedString("STRING_CODE_GUILD_QUEST_CONFIRM_DATA"));
        else
            guild->RefreshGuildQuest();
        return;
    }
    case BREAKTERM: {
        const int left = SecondsUntil(end);
        if (!m_txtStartRemainTime)
            return;
        if (left >= 1) {
            m_txtStartRemainTime->text(
                StringData::FormatLocalizedString("STRING_CODE_GUILD_QUEST_NO_DATA", LongTime(left)));
            return;
        }
        m_txtStartRemainTime->text("");
        // The static refresh date is reset before the call, so RefreshGuildQuest runs with
        // MinValue in it. The other two terms leave that date alone.
        GuildManager::s_dateGuildQuestRefresh = DateTime::MinValue;
        guild->RefreshGuildQuest();
        return;
    }
    case NONE: return;
    }
}

} // namespace orvex
