/*
 * Tracks the guild's quest period: the player's quests, the members' points and the term the
 * period is in. Server replies replace the lists, and SetQuestList picks out the started quest, to
 * which later progress is added. Both the combined quest ids and the term depend on
 * m_iGuildQuestId, so it must be set before either is worked out.
 */
#include "state/guild/GuildManager.h"

#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "state/UserManager.h"
#include "tables/records/guild/GuildQuestData.h"
#include "ui/UIPopupQuestNotice.h"

namespace orvex {

GuildManager::GuildQuestInfo::GuildQuestInfo(int iGuildQuestId, int iCurrQuestId, EQuestState eQuestState, int iCount)
{
    // Period 3 and quest 7 give 3 * 1000 + 7 = 3007. With both ids negative no table row is looked
    // up, and isComplete stays false.
    if (iGuildQuestId >= 0 || iCurrQuestId >= 0) {
        m_iCurrQuestId = iGuildQuestId * QuestsPerPeriod + iCurrQuestId;
        m_questData = GuildQuestList::GetTableData(m_iCurrQuestId);
    }
    SetQuestState(eQuestState);
    SetCount(iCount);
}

void GuildManager::GuildQuestInfo::SetQuestState(EQuestState eQuestState)
{
    if (eQuestState != EQuestState::QUEST_NONE)
        m_eQuestState = eQuestState;
}

void GuildManager::GuildQuestInfo::SetCount(int iCount)
{
    if (iCount >= 0)
        m_iCurrCount = iCount;
}

void GuildManager::QuestMember::SetPoint(int point)
{
    // With a limit of 100, 95 points and 10 more give 100. The limit comes from SetGuildQuestTerm
    // and is 0 until then, so the term has to be worked out first.
    if (point >= 0)
        iPoint = std::min(iPoint + point, Instance()->m_iLimitGainPoint);
}

void GuildManager::RefreshGuildQuest()
{
    if (TakeRefresh(s_dateGuildQuestRefresh, GUILD_QUEST_REFRESH_INTERVAL))
        return NetworkManager::RequestGuildQuestInfo();
    SetGuildQuestTerm();
    onGuildQuestUpdate.Raise();
}

void GuildManager::SetRemainGuildQuestTime(int iEndTime)
{
    m_dateRemainGuildQuestTime = VornDefines::GetDateTime(iEndTime);
}

void GuildManager::SetGuildQuestTerm()
{
    const auto period = GuildQuestData::GetTableData(m_iGuildQuestId);
    if (!period)
        return;

    const DateTime now = ServerClock::currentServerTime;
    // The terms are measured back from the period's end. With an end at 1000 s, and 100 s of
    // break, 200 of confirming and 300 of playing, the starts are 900, 700 and 400: 500 is
    // playing, 800 confirming, 950 break.
    const DateTime breakStart = m_dateRemainGuildQuestTime.AddSeconds(-period->m_iBreakData);
    const DateTime confirmStart = breakStart.AddSeconds(-period->m_iConfirmData);
    const DateTime playStart = confirmStart.AddSeconds(-period->m_iPlayingData);
    if (now > breakStart) {
        m_ePlayingStatus = PlayingStatus::BREAKTERM;
    } else if (now > playStart) {
        m_iLimitGainPoint = period->m_iQuestMaxPoint;
        m_ePlayingStatus = now > confirmStart ? PlayingStatus::CONFIRMTERM : PlayingStatus::PLAYINGTERM;
    }
}

void GuildManager::SetQuestList(const List<S_MY_GUILD_QUEST_INFO>& lstQuests)
{
    m_lstQuestInfo.Clear();
    m_currQuestInfo = nullptr;
    for (const auto& quest : lstQuests) {
        m_lstQuestInfo.Add(
            MakeRef<GuildQuestInfo>(m_iGuildQuestId, quest.QuestId(), quest.QuestState(), quest.QuestCount()));
        if (quest.QuestState() == EQuestState::QUEST_START) {
            m_dateCancelTime = VornDefines::GetDateTime(quest.QuestCancelTime());
            // The list and the current quest share one object, so progress added later shows in
            // both. If several quests are started, the last one wins.
            m_currQuestInfo = m_lstQuestInfo.Last();
        }
    }
}

void GuildManager::SetMemberQuestList(const List<S_MEMBER_QUEST_INFO>& lstMembers)
{
    m_lstQuestMember =
        lstMembers.Map([](const auto& member) { return MakeRef<QuestMember>(member.Guid(), member.Point()); });
}

Ref<GuildManager::QuestMember> GuildManager::GetQuestMemberMine() const
{
    return m_lstQuestMember.Find([](const auto& member) { return member->lGuid == UserManager::UserNo(); });
}

void GuildManager::SetUserQuestCount(int iCount)
{
    if (iCount < 0 || !m_currQuestInfo)
        return;
    // The argument is an increment, while SetCount takes a total: 3 held and 2 reported make 5.
    m_currQuestInfo->SetCount(m_currQuestInfo->m_iCurrCount + iCount);
    if (m_currQuestInfo->isComplete())
        UIPopupQuestNotice::NoticeGuildQuestComplete(m_currQuestInfo->m_iCurrQuestId);
}

void GuildManager::UpdateQuestInfo(const P_GUILD_QUEST_CHANGED_INFO& serverQuestInfo)
{
    if (!serverQuestInfo.HasId())
        return;
    SetUserQuestCount(serverQuestInfo.UpdateCount());
    m_iGuildQuestTotalPoint = serverQuestInfo.TotalPoint();
}

void GuildManager::ClearGuildQuestInfo()
{
    // The oldest date makes the next RefreshGuildQuest ask the server instead of waiting out the
    // interval.
    s_dateGuildQuestRefresh = m_dateCancelTime = m_dateRemainGuildQuestTime = DateTime::MinValue;
    m_iGuildQuestId = m_iGuildQuestTotalPoint = m_iLimitGainPoint = 0;
    m_lstQuestMember.Clear();
    m_lstQuestInfo.Clear();
    m_currQuestInfo = nullptr;
    m_ePlayingStatus = PlayingStatus::NONE;
}

} // namespace orvex
