/*
 * Copies an accepted login reply into the shared user state in a single pass, without sending any
 * request. ApplyLoginReply sets the server clock, then hands parts of the reply to small helpers
 * for identity, level, holdings, attendance, shops, limits and quests. Optional sections such as
 * the shops or the buy limits are tested first, and when absent they leave the current values in
 * place. The count of watched chest adverts is the exception, as it is loaded from local data.
 */
#include "net/handlers/LoginReply.h"

#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/VornDefines.h"
#include "net/handlers/ReplySteps.h"
#include "protocol/account/Login.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

namespace {

// The time stamp counts seconds from the Unix epoch, so 86400 is exactly one day after it. A
// calendar date in the reply takes the place of this value, while the raw stamp is passed on in
// both cases.
void SetClock(const P_LOGIN_ACK& ack)
{
    // Without a usable date, the server's clock is taken to run on universal time.
    DateTime now = DateTime::UnixEpoch.AddSeconds(ack.ServerTimeStamp());
    // Only the year is tested for; the other five parts are read along with it.
    if (ack.HasServerYear()) {
        // The assignment happens only once the whole date has been built. If building it throws,
        // now still holds the value from the time stamp.
        Guard("server date", [&] {
            now = DateTime(ack.ServerYear(), ack.ServerMonth(), ack.ServerDay(), ack.ServerHour(), ack.ServerMinute(),
                           ack.ServerSecond());
        });
    }
    OrvexRPGNetwork::SetServerDateTime(now, ack.ServerTimeStamp(), ack.ClientTimeGap());
}

void SetIdentity(const P_LOGIN_ACK& ack)
{
    UserManager::UserNo().Value(ack.Guid());
    UserManager::UserUniqueID(std::to_string(ack.Guid()));
    UserManager::SetUserName(ack.Nick());
    // A name is asked for only when the reply says outright that none is set. A reply without the
    // field counts as having one.
    UserManager::IsNeedInitNick(ack.HasIsNickSet() && !ack.IsNickSet());
    UserManager::IsAccountTransfer(ack.HasAccountTransfer() ? ack.AccountTransfer() : EAccountTransfer::TRANSFER_NONE);
    // These copies are read back from UserManager, so they have to follow the setters above.
    Vorn5DataManager::savedUserID(UserManager::UserUniqueID());
    Vorn5DataManager::savedUserNickName(UserManager::UserName());
}

void SetLevel(int exp)
{
    // The level follows the experience only while the instance exists.
    UserManager::Instance();
    ObInt& userExp = UserManager::UserExp();
    // Compared before the write, because afterwards the two would be equal every time.
    const bool isUnchanged = userExp == exp;
    userExp.Value(exp);
    // A new account's 0 is no change, and yet its level has to be worked out and shown.
    if (isUnchanged && exp == 0)
        userExp.OnChanged();
    // The level is read here after the experience has been written, since it is worked out from
    // it. Any earlier, the level of the previous state would be stored for this server.
    Vorn5DataManager::SetServerNickName(OrvexRPGNetwork::GetCurrentServerID(), UserManager::UserLevel(),
                                        UserManager::UserName());
}

void SetHoldings(const P_LOGIN_ACK& ack)
{
    UserManager::crystalServer(ack.Gem());
    UserManager::LeaderKestrelUID().Value(ack.LeaderId());
    UserManager::UserHonor().Value(ack.HPt());
    UserManager::UserFriendPoint().Value(ack.FPt());
    UserManager::receivedFriendPoint = ack.FPtBox();
    UserManager::UserPiecePoint().Value(ack.PiecePoint());
    UserManager::UserRiftPoint().Value(ack.DimRiftPoint());
    UserManager::UserGuildCoin().Value(ack.GuildCoin());
    // Narrowed to 8 bits, so the count has to lie between 0 and 255; 256 would be stored as 0. The
    // attendance day below is narrowed in the same way.
    UserManager::UserMissionDeckCount().Value(uint8_t(ack.MissionDeckCount()));
    UserManager::ExpRefineryLevel().Value(ack.ExpTowerLv());
}

void SetAttendance(const P_LOGIN_ACK& ack)
{
    UserManager::UserAttendCount().Value(uint8_t(ack.AttendanceDay()));
    UserManager::UserAttendTime().Value(ack.AttendanceRewardTime());
    UserManager::LastReceivedEventAttendDay().Value(ack.EventAttendanceDay());
    // The only attendance field that is tested for; without it the time already held stays.
    if (ack.HasEventAttendanceTime())
        UserManager::EventAttendLastReceiveTime().Value(ack.EventAttendanceTime());
    UserManager::NewUserAttendId().Value(ack.NewUserAttendanceId());
    UserManager::NewUserAttendDay().Value(ack.NewUserAttendanceDay());
    UserManager::NewUserAttendTime().Value(ack.NewUserAttendanceTime());
    UserManager::ReturnUserAttendId().Value(ack.ReturnUserAttendanceId());
    UserManager::ReturnUserAttendDay().Value(ack.ReturnUserAttendanceDay());
    UserManager::ReturnUserAttendTime().Value(ack.ReturnUserAttendanceTime());
}

// Takes four ints in a row, so two swapped arguments would still compile. The order is group, buy
// state, refresh count, refresh time, and only the time is converted.
void SetShop(UserManager::ShopGroupState& shop, int group, int soldOut, int refreshCount, int refreshTime)
{
    shop.groupID.Value(group);
    shop.slotState.Value(soldOut);
    shop.refreshCount.Value(refreshCount);
    shop.SetUpdatedTime(VornDefines::GetDateTime(refreshTime));
}

void SetShops(const S_SHOP_INFO& info)
{
    SetShop(UserManager::itemShop(), info.ItemShopGroup(), info.ItemShopBuyState(), info.ItemShopRefreshCount(),
            info.ItemShopRefreshTime());
    SetShop(UserManager::honorShop(), info.HonorShopGroup(), info.HonorShopBuyState(), info.HonorShopRefreshCount(),
            info.HonorShopRefreshTime());
    SetShop(UserManager::guildShop(), info.GuildShopGroup(), info.GuildShopBuyState(), info.GuildShopRefreshCount(),
            info.GuildShopRefreshTime());
    SetShop(UserManager::piecePointShop(), info.PiecePointShopGroup(), info.PiecePointShopBuyState(),
            info.PiecePointShopRefreshCount(), info.PiecePointShopRefreshTime());
    SetShop(UserManager::dimRiftShop(), info.DimRiftShopGroup(), info.DimRiftShopBuyState(),
            info.DimRiftShopRefreshCount(), info.DimRiftShopRefreshTime());
}

void SetBuyLimits(const S_BUY_LIMIT& limits)
{
    // The free chest time goes through GetLocalDateTime, while the nickname and stamina times go
    // through GetDateTime. Keep each field with its own conversion.
    UserManager::dateLastFreeGacha(VornDefines::GetLocalDateTime(limits.FreeGachaTime()));
    UserManager::userNickChangeTime(VornDefines::GetDateTime(limits.NickChangeTime()));
    UserManager::SetBuyCounter(ShopData::BUY_COUNT_TYPE::STAMINA, limits.StaminaCount(),
                               VornDefines::GetDateTime(limits.StaminaRefreshTime()));
}

void SetQuestTimes(const S_QUEST_INIT_TIME& times)
{
    // The two times are independent: a reply with only the weekly one leaves the daily one as it
    // is.
    if (times.HasDayInitTime())
        UserManager::userDailyQuestInitTime(VornDefines::GetLocalDateTime(times.DayInitTime()));
    if (times.HasWeekInitTime())
        UserManager::userWeeklyQuestInitTime(VornDefines::GetLocalDateTime(times.WeekInitTime()));
}

void SetWeekdayDungeons(const S_DOW_DUNGEON& week)
{
    using enum UserManager::DAILY_NO;
    UserManager::SetServerDowEntryCount(week.EntryCount());
    UserManager::UserDoWRefreshTime(VornDefines::GetLocalDateTime(week.InitTime()));

    // Each row holds a day, its cleared difficulty and its grades. There is no row for Sunday, so
    // nothing is written for it. The braced list needs rows of one tuple type, so the accessors
    // have to return the same types for all days.
    for (const auto& [day, clearedDifficulty, grades] : {
             std::tuple(MONDAY, week.MonClearDiff(), week.MonClearGrade()),
             std::tuple(TUESDAY, week.TueClearDiff(), week.TueClearGrade()),
             std::tuple(WEDNESDAY, week.WedClearDiff(), week.WedClearGrade()),
             std::tuple(THURSDAY, week.ThuClearDiff(), week.ThuClearGrade()),
             std::tuple(FRIDAY, week.FriClearDiff(), week.FriClearGrade()),
             std::tuple(SATURDAY, week.SatClearDiff(), week.SatClearGrade()),
         }) {
        UserManager::SetDOWMapClearDiff(day, clearedDifficulty);
        UserManager::SetDowClearGrade(day, grades);
    }
}

/// The server does not count the adverts that shorten the wait for a free chest; the device does.
void LoadGachaAdverts()
{
    UserManager::GachaADWatchCount().Value(Vorn5DataManager::DailyGachaAdWatchCount());
    UserManager::dateLastGachaADInitTime(VornDefines::GetLocalDateTime(Vorn5DataManager::LastGachaADInitTime()));
}

} // namespace

// Expects a reply whose result was a success; RECV_P_LOGIN_ACK tests that first. It has to finish
// before the lists are requested, as the requests use the user number set here.
void ApplyLoginReply(const P_LOGIN_ACK& ack)
{
    // First, because every time below is read on this clock.
    SetClock(ack);
    UserManager::goldServer(ack.Gold());
    UserManager::staminaServer(ack.Stamina());
    UserManager::SetStaminaRefillTime(ack.StaminaTime());
    // Before SetLevel, which stores the user name set here together with the level.
    SetIdentity(ack);
    SetLevel(ack.Exp());
    SetHoldings(ack);
    GuildManager::GuildGuid = ack.GuildGuid();
    TutorialManager::Clear();
    // The finished step is passed for every login, whatever the reply holds. Only
    // NewTutorialProgress, set next, comes from the server.
    TutorialManager::InitTutorial(TUTORIAL_STEP::FINISHED_TUTORIAL);
    UserManager::NewTutorialProgress = ack.NewTutorial();
    SetAttendance(ack);

    if (ack.HasShopInfo())
        SetShops(ack.ShopInfo());
    if (ack.HasBuyLimit())
        SetBuyLimits(ack.BuyLimit());
    if (ack.HasBuffItem())
        ReplySteps::SetBuffItems(ack.BuffItem());
    // Old quests are dropped here, well before the quest list arrives; its handler creates and
    // fills them again.
    UserManager::ClearQuestInfo();
    // Passed on without a test, because SetQuestTimes checks its two fields itself.
    SetQuestTimes(ack.QuestInitTime());
    if (ack.HasDowDungeon())
        SetWeekdayDungeons(ack.DowDungeon());
    if (ack.HasAdInfo())
        UserManager::SetADInfo(ack.AdInfo());
    // A missing or negative series leaves the number as it was, while 0 is accepted. It has to be
    // in place before the guide quest reply, which looks for the last step of the player's series
    // by this number.
    if (ack.HasKestrelSeries() && ack.KestrelSeries() >= 0)
        UserManager::UserSeriesNo().Value(ack.KestrelSeries());
    LoadGachaAdverts();
}

} // namespace orvex
