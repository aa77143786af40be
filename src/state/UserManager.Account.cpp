/*
 * Keeps the player's account state and answers what it allows: level and experience, currencies,
 * the two stamina pools, attendance and the series package. A server balance is stored by its
 * setter, which runs the matching apply step only on a change. Stamina is extrapolated between
 * server messages: a refill time sets when the next point is due, and the update methods turn
 * elapsed time into points and pass them through the same setters. The daily checks rest on stored
 * server seconds compared with the local day.
 */
#include "state/UserManager.h"

#include "assets/EncryptPrefs.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "state/events/InGameEventManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/quests/AttendRewardData.h"
#include "tables/records/quests/EventAttendData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

namespace {

constexpr int SecondsPerStamina = 300;
constexpr int SecondsPerTitanframeStamina = 600;

/// Counts the points that have fallen due, and moves `nextPoint` on by as many periods so that it keeps its phase.
int64_t TakeDuePoints(DateTime& nextPoint, int period, float& secondsToNext)
{
    const TimeSpan overdue = ServerClock::currentServerTime - nextPoint;
    // The point at `nextPoint` itself counts, hence the + 1. With a period of 300 and 650 seconds
    // overdue, 650 / 300 + 1 gives 3 points; `nextPoint` moves on by 900 and lies 250 seconds
    // ahead. Before it is due, there are 0 points and it stays put.
    const int64_t points = overdue < TimeSpan::Zero ? 0 : overdue.ticks() / (period * TimeSpan::TicksPerSecond) + 1;
    nextPoint = nextPoint.AddSeconds(points * period);
    secondsToNext = float((nextPoint - ServerClock::currentServerTime).totalSeconds());
    return points;
}

int SecondsToFull(float secondsToNext, int missingPoints, int period)
{
    // The next point comes after `secondsToNext`, the others a full period apart: 120 seconds, 3
    // missing points and a period of 300 give 120 + 2 * 300 = 720. At least one point has to be
    // missing, or the sum falls a period short.
    return Math::TruncateToInt(secondsToNext + float(missingPoints - 1) * float(period));
}

/// The server list shows the player's level and name beside each server.
void SaveServerNickName()
{
    if (OrvexRPGNetwork::IsInstantiated())
        Vorn5DataManager::SetServerNickName(OrvexRPGNetwork::GetCurrentServerID(), UserManager::UserLevel(),
                                            UserManager::UserName());
}

std::string SeriesPackKey()
{
    // The user and the server are part of the key, so accounts on one device do not share the
    // setting.
    const int serverId = OrvexRPGNetwork::GetCurrentServerID();
    return Format("{0}|{1}|{2}", UserManager::UserUniqueID(), serverId, UserManager::KEY_SERIES_PACK_SHOWN_TIME);
}

bool HasLocalDayEnded(int serverSeconds)
{
    return ServerClock::IsDailyRefreshLocal(VornDefines::GetLocalDateTime(serverSeconds));
}

} // namespace

void UserManager::SetUserName(const std::string& szName)
{
    // Stored before the event, so that listeners already read the new name.
    s_userNickName = szName;
    onNickName.Raise();
    SaveServerNickName();
    UIWindowManager::Close(WindowNames::POPUP_INIT_NICKNAME_WINDOW_NAME);
}

std::string UserManager::UserLevelName()
{
    return StringData::FormatUserLevelName(s_iLevel, s_userNickName);
}

// Experience

void UserManager::OnChangedUserExp()
{
    // Experience without a table row leaves level and limits as they are.
    const Ref<const UserExpData> row = UserExpData::GetFromExp(s_iExp);
    if (!row)
        return;

    // The level is 0 until the login, whose experience is no level-up.
    const bool isLevelUp = s_iLevel != 0 && s_iLevel < row->m_iLevel;
    s_iMaxStamina.Value(row->m_iMaxStamina);
    s_iMaxTitanframeStamina.Value(row->m_iMaxStamina);
    s_iLevel.Value(row->m_iLevel);
    // The deck count only grows here; a higher count that is already set stays.
    if (s_byMissionDeckCount < row->m_iDeckCount)
        s_byMissionDeckCount.Value(uint8_t(row->m_iDeckCount));
    s_curBenefitInfo.SetBenefitCount(BENEFIT_KIND::FRIEND_COUNT, row->m_iMaxFriendCount);
    if (!isLevelUp)
        return;

    // The reward goes on top of the current stamina and is not cut to the maximum here, unlike the
    // points in `UpdateStamina`.
    staminaServer(s_iStaminaServer + row->m_iRewardStamina);
    OnUpdateBMInfo.Raise();
    onQuestUpdated.Raise();
    // Runs after the new level is stored, since the saved entry contains it.
    SaveServerNickName();
}

float UserManager::GetUserExpRatio(int& userLevelExp, int& userLevelExpMax)
{
    const Ref<const UserExpData> row = UserExpData::GetTableData(s_iLevel);
    // `m_iExpTotal` is the experience at which the level ends. With 200 needed, a total of 1000
    // and 850 owned, 200 + 850 - 1000 gives 50 of 200, a ratio of 0.25.
    userLevelExp = row ? row->m_iExpNeed + s_iExp - row->m_iExpTotal : 0;
    userLevelExpMax = row ? row->m_iExpNeed : 0;
    // A missing row or a level that needs no experience gives 0 and avoids dividing by zero. Only
    // the ratio is clamped, not the two output values.
    return userLevelExpMax >= 1 ? Math::Clamp01(float(userLevelExp) / float(userLevelExpMax)) : 0;
}

float UserManager::GetUserExpRatio()
{
    int gained = 0;
    int needed = 0;
    return GetUserExpRatio(gained, needed);
}

// Currencies

void UserManager::staminaServer(int value)
{
    // The new value is in place before the apply step runs, which gets no argument. Setting the
    // same value again does nothing.
    if (std::exchange(s_iStaminaServer, value) != value)
        ApplyUserStamina();
}

void UserManager::goldServer(int value)
{
    if (std::exchange(s_iGoldServer, value) != value)
        ApplyUserGold();
}

void UserManager::crystalServer(int value)
{
    if (std::exchange(s_iCrystalServer, value) != value)
        ApplyUserCrystal();
}

void UserManager::titanframeStaminaServer(int value)
{
    if (std::exchange(s_iTitanframeStaminaServer, value) != value)
        ApplyUserTitanframeStamina();
}

// Stamina

void UserManager::SetStaminaRefillTime(int iLastGenSecond)
{
    // Takes the second of the last point but stores that of the next one, which is what
    // `TakeDuePoints` expects.
    s_nextStaminaGenTime = VornDefines::GetDateTime(iLastGenSecond).AddSeconds(SecondsPerStamina);
}

void UserManager::SetTitanframeStaminaRefillTime(int iLastGenSecond)
{
    s_nextTitanframeStaminaGenTime = VornDefines::GetDateTime(iLastGenSecond).AddSeconds(SecondsPerTitanframeStamina);
}

int UserManager::GetFullStaminaRechargeRemainTime()
{
    return SecondsToFull(s_fStaminaRemainTime, s_iMaxStamina - s_iStamina, SecondsPerStamina);
}

int UserManager::GetFullTitanframeStaminaRechargeRemainTime()
{
    return SecondsToFull(s_fTitanframeStaminaRemainTime, s_iMaxTitanframeStamina - s_iTitanframeStamina,
                         SecondsPerTitanframeStamina);
}

void UserManager::UpdateStamina()
{
    // The next point's time stands still while the pool is full. Once stamina is spent, it has to
    // be set anew before the next update, or the time spent full counts as due. Below full, the
    // remaining time is refreshed even when no point is due, and the sum is limited in 64 bits
    // before it is narrowed to int.
    if (s_iStamina >= s_iMaxStamina)
        s_fStaminaRemainTime = 0;
    else if (const int64_t points = TakeDuePoints(s_nextStaminaGenTime, SecondsPerStamina, s_fStaminaRemainTime))
        staminaServer(int(std::min<int64_t>(s_iStaminaServer + points, s_iMaxStamina)));
}

void UserManager::UpdateTitanframeStamina()
{
    if (s_iTitanframeStamina >= s_iMaxTitanframeStamina)
        s_fTitanframeStaminaRemainTime = 0;
    else if (const int64_t points = TakeDuePoints(s_nextTitanframeStaminaGenTime, SecondsPerTitanframeStamina,
                                                  s_fTitanframeStaminaRemainTime))
        titanframeStaminaServer(int(std::min<int64_t>(s_iTitanframeStaminaServer + points, s_iMaxTitanframeStamina)));
}

// Attendance

bool UserManager::IsDimWarAvailable()
{
    return UserLevel() >= VornDefines::ARENA_ENTRY_LIMIT_USER_LEVEL;
}

bool UserManager::IsDimRiftLevelAvailable()
{
    return UserLevel() >= VornDefines::DIM_RIFT_LIMIT_USER_LEVEL;
}

bool UserManager::IsAttendTodayAvailable()
{
    // This query also writes: in a new month it resets the attendance count. It gets that far only
    // if the last attendance was on an earlier local day and the month has a reward row.
    const DateTime now = ServerClock::currentLocalTime();
    if (!HasLocalDayEnded(s_iAttendTime) || !AttendRewardData::GetTableData(now.month()))
        return false;
    // The year is compared too: a count left from the same month of an earlier year would otherwise carry on.
    const DateTime attended = VornDefines::GetLocalDateTime(s_iAttendTime);
    // The reset must come before the comparison. After 31 attendances in January, the count would
    // otherwise fail 31 < 28 in February.
    ClearDailyAccount(attended.month() != now.month() || attended.year() != now.year());
    return s_byAttendCount < DateTime::DaysInMonth(now.year(), now.month());
}

void UserManager::ClearDailyAccount(bool bMonthly)
{
    if (bMonthly)
        s_byAttendCount.Value(0);
}

bool UserManager::IsNewReturnAttendAvailable()
{
    // An id of 0 means that the player has no such attendance; either of the two is enough.
    return (s_iNewUserAttendId > 0 && HasLocalDayEnded(s_iNewUserAttendTime)) ||
           (s_iReturnUserAttendId > 0 && HasLocalDayEnded(s_iReturnUserAttendTime));
}

bool UserManager::IsEventAttendAvailable()
{
    const auto events = InGameEventManager::Instance();
    // Without an event manager the answer is true, so `IsEventAttendReceivable` has to check for
    // the manager itself before using it.
    return !events || events->HasInGameEvent(EInGameEventType::EET_SPEACIAL_ATTENDANCE);
}

bool UserManager::IsEventAttendReceivable()
{
    // A negative time blocks the reward. The day is judged by `IsDailyRefresh` here, not by the
    // local variant that the other attendance checks use.
    if (!IsEventAttendAvailable() || s_iLastEventAttendReceivedTime < 0 ||
        !ServerClock::IsDailyRefresh(VornDefines::GetDateTime(s_iLastEventAttendReceivedTime)))
        return false;
    const auto events = InGameEventManager::Instance();
    if (!events)
        return false;
    // For this event type the `expRate` field holds the reward group. If its last day is 7 and day
    // 6 was received last, one is left.
    const int groupId = events->GetIngameEventData(EInGameEventType::EET_SPEACIAL_ATTENDANCE).expRate;
    return s_iLastReceivedEventAttendDay < EventAttendData::GetLastEventAttendDay(groupId);
}

// The series package

bool UserManager::SetGuideQuestEndTime(int iEndTime)
{
    // Without a series the time is refused, and no event is raised.
    if (s_iSeriesNo < 1)
        return false;
    s_iGuideQuestEndTime = iEndTime;
    onUpdateGuideQuestEndTime.Raise();
    return true;
}

int UserManager::SeriesPackageRemainSeconds()
{
    const DateTime end = VornDefines::GetDateTime(s_iGuideQuestEndTime).AddSeconds(SERIES_PACKAGE_AVAILABLE_TIME);
    // Rounded down, so the last part of a second counts as 0 and the package closes then. After
    // the end the value is negative.
    return Math::FloorToInt(VornDefines::GetRemainTime(end));
}

bool UserManager::s_bIsSeriesPackageSoldOut()
{
    // Also true without a series, or when the shop table has no product for it. One product that
    // still passes `CheckShopBMBuyInfo` is enough to make it false.
    return s_iSeriesNo < 1 || !ShopBMData::Find([](const ShopBMData& product) {
               return product.m_eShopKind == ShopData::SHOP_KIND::SERIES_PACKAGE &&
                      product.m_iShopKindValue == s_iSeriesNo && CheckShopBMBuyInfo(&product);
           });
}

bool UserManager::IsSeriesPackageAvailable()
{
    return !s_bIsSeriesPackageSoldOut() && SeriesPackageRemainSeconds() > 0;
}

bool UserManager::NotShowToday_SeriesPack()
{
    const int hiddenAt = EncryptPrefs::GetInt(SeriesPackKey());
    // The preference holds the second at which the player hid the package, so the setting lapses
    // by itself when that local day ends. The setter writes 0 to show the package again.
    return hiddenAt >= 1 && !HasLocalDayEnded(hiddenAt);
}

void UserManager::NotShowToday_SeriesPack(bool value)
{
    EncryptPrefs::SetInt(SeriesPackKey(), value ? ServerClock::CurrentTimeStamp() : 0);
    EncryptPrefs::Save();
}

} // namespace orvex
