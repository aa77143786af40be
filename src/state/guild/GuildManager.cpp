#include "state/guild/GuildManager.h"

#include "foundation/VornDefines.h"
#include "net/ChatNetwork.h"
#include "net/NetworkManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "protocol/guild/GuildMembership.h"
#include "protocol/hero/HeroGrowth.h"
#include "protocol/hero/HeroList.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "state/social/ChatManager.h"
#include "tables/records/account/UserExpData.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

void SetText(std::string& field, std::string_view value, const GuildManager::EventOnString& onChanged)
{
    if (field == value)
        return;
    field = value;
    onChanged.Raise(field);
}

} // namespace

REFLECT(GuildManager, Component) {}

void GuildManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &GuildManager::OnLogOut);
    m_iRaidStamina.AddObserver({this, &GuildManager::OnChangedRaidStamina}, true);
}

void GuildManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &GuildManager::OnLogOut);
    m_iRaidStamina.DelObserver({this, &GuildManager::OnChangedRaidStamina});
}

bool GuildManager::TakeRefresh(DateTime& stamp, float interval)
{
    if (ServerClock::currentServerTime <= stamp.AddSeconds(interval))
        return false;
    stamp = ServerClock::currentServerTime;
    return true;
}

bool GuildManager::IsGuildContentAvailable()
{
    return UserManager::UserLevel() >= VornDefines::GUILD_CREATE_LIMIT_USER_LEVEL;
}

void GuildManager::GuildName(std::string_view value)
{
    SetText(m_szGuildName, value, onGuildName);
}

void GuildManager::GuildIntro(std::string_view value)
{
    SetText(m_szIntro, value, onGuildIntro);
}

void GuildManager::GuildNotice(std::string_view value)
{
    SetText(m_szGuildNotice, value, onGuildNotice);
}

void GuildManager::JoinType(EGuildType value)
{
    if (std::exchange(m_eJoinType, value) != value)
        onJoinType.Raise(value);
}

// ---- The guild's information ----
// The waits between refreshes, here and in the trades, buffs and searches, are timed by the frames' unscaled clock: the
// real time, read in the middle of a frame, let a refresh through or not by how long that frame's work had taken, so a
// game played again to the frame sent other requests.

bool GuildManager::RefreshGuildInfo(bool bCallFromEnterGuildPanel)
{
    if (m_fNextGuildInfoRealTime > Time::unscaledTime())
        return false;
    SendGuildInfoReq(bCallFromEnterGuildPanel);
    return true;
}

void GuildManager::SendGuildInfoReq(bool bReservedOpenGuildPanel)
{
    if (std::exchange(m_bReqGuildInfo, true))
        return;
    m_bOpenGuildPanelReserved = bReservedOpenGuildPanel;
    NetworkManager::RequestGuildInfo();
}

void GuildManager::RefreshGuildInfoWhenGuildJoined(int iGuildGuid)
{
    GuildGuid = iGuildGuid;
    SendGuildInfoReq(true);
}

bool GuildManager::ReceivedGuildInfo(const P_GUILD_INFO_ACK& ack)
{
    const int heldGuild = GuildGuid;
    ClearGuildInfo(false);
    m_bReqGuildInfo = false;
    const bool opensLobby = std::exchange(m_bOpenGuildPanelReserved, false);
    m_fNextGuildInfoRealTime = Time::unscaledTime() + GUILD_INFO_INTERVAL;

    if (ack.HasMyGuildInfo()) {
        ApplyOwnGuild(ack);
        // Mended: a guild joined kept its notice from the lobby, which showed the empty one of the guild left.
        if (GuildGuid != heldGuild)
            onGuildNotice.Raise(m_szGuildNotice);
    } else {
        for (const auto& guild : ack.InviteListList())
            AddInvitedGuildList(guild);
        AddRequestGuildList(ack.GuildJoinInfo());
    }
    return opensLobby;
}

void GuildManager::ApplyOwnGuild(const P_GUILD_INFO_ACK& ack)
{
    const auto guild = ack.MyGuildInfo();
    SetGuildBasicInfo(guild.GuildBasicInfo());
    if (ack.HasMyMemberInfo()) {
        m_dateMyAttendance = VornDefines::GetDateTime(ack.MyMemberInfo().AttendanceTime());
        m_eMasterImpeachVote = ack.MyMemberInfo().ImpeachVote();
    }
    m_dateGuildCreated = VornDefines::GetDateTime(guild.CreateTime());
    m_szGuildNotice = guild.Notice();
    m_dateAttendanceCheck = VornDefines::GetDateTime(guild.AttendanceTime());
    m_dateMasterChange = VornDefines::GetDateTime(guild.MasterChangeTime());
    m_iTodayAttendanceCount.Value(guild.TodayAttendanceCount());
    m_iYesterdayAttendanceCount.Value(guild.YesterdayAttendanceCount());
    m_iMasterImpeachVoteEndTime = guild.ImpeachEndTime();
    m_iRaidStamina.Value(guild.RaidStamina());
    m_iRaidTopScore.Value(guild.RaidTopScore());

    SetGuildMembers(ack.GuildMemberListList());
    SetGuildBuffHistory(ack.GuildBuffLogListList());
    if (m_fNextGuildBuffInfoRealTime == 0)
        RefreshGuildBuffList();
    ChatManager::RemoveChatLogBeforeJoin();
}

void GuildManager::SetGuildBasicInfo(const S_GUILD_BASIC_INFO& guildInfo)
{
    if (!guildInfo.HasGuid())
        return;
    GuildGuid = guildInfo.Guid();
    GuildName(guildInfo.Name());
    m_iGuildSymbol.Value(guildInfo.Symbol());
    JoinType(guildInfo.Type());
    m_iJoinLevel.Value(UserExpData::ExpToLevel(guildInfo.JoinExp()));
    m_iCountryCode.Value(guildInfo.CountryCode());
    GuildIntro(guildInfo.Intro());
    m_iMaxMemberCount.Value(guildInfo.MaxMemberCount());
}

void GuildManager::ReceivedGuildChangeInfo(const P_GUILD_CHANGE_INFO_ACK& ack)
{
    if (ack.HasSymbol())
        m_iGuildSymbol.Value(ack.Symbol());
    if (ack.HasType())
        JoinType(ack.Type());
    if (ack.HasJoinExp())
        m_iJoinLevel.Value(UserExpData::ExpToLevel(ack.JoinExp()));
    if (ack.HasCountryCode())
        m_iCountryCode.Value(ack.CountryCode());
    if (ack.HasIntro())
        GuildIntro(ack.Intro());
    if (ack.HasNotice())
        GuildNotice(ack.Notice());
}

// ---- Founding and leaving ----

void GuildManager::CreateGuild(const S_GUILD_BASIC_INFO& guildInfo)
{
    ForgetTheGuildLeft();
    if (!guildInfo.HasGuid())
        return;
    SetGuildBasicInfo(guildInfo);
    m_dateGuildCreated = m_dateAttendanceCheck = m_dateMasterChange = ServerClock::currentServerTime;
    AddGuildMember(GuildMember::CreateGuildMaster());
}

void GuildManager::ReceivedGuildLeave(const P_GUILD_LEAVE_ACK& ack)
{
    if (ack.IsKick())
        DelGuildMember(ack.TargetGuid());
    else
        SetGuildLeave(false);
    onGuildMemeberLeave.Raise(ack.IsKick() ? ack.TargetGuid() : UserManager::UserNo().Value());
}

void GuildManager::SetGuildLeave(bool bAlreadyNotGuildUser)
{
    ForgetTheGuildLeft();

    // A window that is still closing is put away by the first call, and shown by the second.
    UIWindowManager::Open<UIFocusWindow>(WindowNames::GUILD_JOIN_WINDOW_NAME);
    UIWindowManager::Open<UIFocusWindow>(WindowNames::GUILD_JOIN_WINDOW_NAME);
    UIWindowManager::Close(WindowNames::GUILD_LOBBY_WINDOW_NAME);
    if (bAlreadyNotGuildUser) {
        for (const auto window :
             {WindowNames::GUILD_CHANGE_INFO_WINDOW_NAME, WindowNames::GUILD_SYMBOL_EDIT_WINDOW_NAME,
              WindowNames::GUILD_MEMBER_INFO_WINDOW_NAME, WindowNames::GUILD_ATTEND_GET_WINDOW_NAME})
            UIWindowManager::Close(window);
    }

    ChatManager::SendSystemLine(EGuildChatLogType::SYSTEM_CHAT_LEAVE, UserManager::UserName(), UserManager::UserNo());
    ChatNetwork::Instance()->DisconnectChatServer();
}

void GuildManager::ClearCoreFields()
{
    // Cleared without a word: each info reply starts here, and the reply's own words follow.
    m_szGuildName = m_szIntro = m_szGuildNotice = "";
    m_eJoinType = EGuildType::EGT_NONE;
    m_dateGuildCreated = m_dateAttendanceCheck = m_dateMasterChange = m_dateMyAttendance = DateTime::MinValue;
    m_iMasterImpeachVoteEndTime = 0;
    m_eMasterImpeachVote = EVote::EV_NONE;
    m_fNextGuildInfoRealTime = 0;
    for (ObInt* value : {&m_iGuildSymbol, &m_iJoinLevel, &m_iCountryCode, &m_iMaxMemberCount, &m_iTodayAttendanceCount,
                         &m_iYesterdayAttendanceCount, &m_iRaidStamina})
        value->Value(0);
}

void GuildManager::ForgetTheGuildLeft()
{
    // Mended: the introduction, the notice and the best raid score of a guild left stood in the lobby of a guild
    // founded or joined next; the screens are told here, where the guild changes, and not at each info reply, whose
    // clearing told them that the notice was gone and then kept the reply's notice from them.
    GuildIntro("");
    GuildNotice("");
    m_iRaidTopScore.Value(0);
    ClearGuildInfo(true);
}

void GuildManager::ClearGuildInfo(bool bClearGuildBuff)
{
    GuildGuid = 0;
    IsLoginPhase = false;
    ClearCoreFields();
    m_lstSearchGuilds = m_lstRequestGuilds = m_lstInvitedGuilds = {};
    m_fNextSearchRealTime = 0;
    m_dicGuildMembers.Clear();
    m_dicWaitingMembers.Clear();
    if (bClearGuildBuff)
        ClearGuildBuffInfo();
    ClearGuildBuffHistory();
    ClearGuildTradeInfo();
    ClearGuildQuestInfo();
    ClearRaid();
    ClearInvitedGuildUser();
}

void GuildManager::OnLogOut()
{
    // A switch of application that was under way must not reach the next account.
    JoinRequestGuildGuid = 0;
    IsAutoCancelJoinRequest = false;
    ClearGuildInfo(true);
    AbandonGuildInfoReq();
}

// ---- Announcements ----

void GuildManager::ReceivedKestrelEvolve(const P_KESTREL_EVOLUTION_ACK& ack)
{
    ChatManager::SendGuildChatCommand(EGuildChatCommandType::GUILD_KESTREL_EVOLUTION, 0, 0, ack.KestrelId(),
                                      ack.Evolution());
}

void GuildManager::ReceivedKestrelGet(const P_KESTREL_GET_ACK& ack)
{
    ChatManager::SendGuildChatCommand(EGuildChatCommandType::GUILD_KESTREL_GET, 0, 0, ack.KestrelId(), ack.Evolution());
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "guilds", &GuildManager::RestoreDefaults);

} // namespace

void GuildManager::RestoreDefaults()
{
    GuildGuid = JoinRequestGuildGuid = 0;
    IsAutoCancelJoinRequest = IsLoginPhase = false;
    s_alreadyInviteGuildUserSet.Clear();
    s_dateGuildActionStatisticsRefresh = s_dateGuildRaidRefresh = s_dateGuildTopRankRefresh =
        s_dateGuildQuestRefresh = {};
    s_dateGuildMemeberActionStatisticsRefreshDic.Clear();
}

} // namespace orvex
