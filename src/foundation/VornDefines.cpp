/*
 * Turns server stamps into dates and remaining seconds, and measures texts, the screen, node
 * children and JSON numbers. The float remaining times run from stamps through GetDateTime to the
 * DateTime overloads and end in SecondsBetween, which sets their floor; the int64_t ones do not
 * pass through it. The functions keep no state of their own, but the time functions read
 * ServerClock, so their results are as current as that clock.
 */
#include "foundation/VornDefines.h"

#include "foundation/ServerClock.h"
#include "platform/device/Screen.h"
#include "platform/io/Json.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Node.h"
#include "state/guild/GuildManager.h"

namespace orvex {

namespace {

constexpr float NoTime = -1;

// A deadline 10 seconds past gives -1, and one 0.4 seconds past gives -0.4, so callers must test
// for 0 or less, not for exactly -1.
float SecondsBetween(DateTime from, DateTime to)
{
    return Math::Max(NoTime, float((to - from).totalSeconds()));
}

template <class T>
T JsonToNumber(const Json* json, T fallback)
{
    if (json && json->isString())
        return Text::TryParse<T>(json->AsString()).value_or(0);
    // The range check keeps a large number from being cut to fit: 3000000000 read as an int gives
    // the fallback. A null pointer gives it too.
    return json && json->isInteger() && std::in_range<T>(json->AsLong()) ? T(json->AsLong()) : fallback;
}

} // namespace

DateTime VornDefines::GetDateTime(int64_t nServerTime)
{
    return ServerClock::SERVER_START_TIME.AddSeconds(nServerTime);
}

DateTime VornDefines::GetLocalDateTime(int64_t nLocalTime)
{
    return GetDateTime(nLocalTime) - ServerClock::localTimeGap;
}

float VornDefines::GetRemainTime(int64_t nFinishTime)
{
    return nFinishTime <= 0 ? NoTime : GetRemainTime(GetDateTime(nFinishTime));
}

// A current stamp of 0 gives -1 here and does not mean now, unlike a left-out DateTime in the
// overload below.
float VornDefines::GetRemainTime(int64_t nFinishTime, int64_t nCurrentTime)
{
    if (nFinishTime <= 0 || nCurrentTime <= 0)
        return NoTime;
    return GetRemainTime(GetDateTime(nFinishTime), GetDateTime(nCurrentTime));
}

float VornDefines::GetRemainTime(DateTime dtFinishTime, DateTime dtCurrentTime)
{
    return SecondsBetween(dtCurrentTime == DateTime() ? ServerClock::currentServerTime : dtCurrentTime, dtFinishTime);
}

float VornDefines::GetLocalRemainTime(DateTime dtFinishTime, DateTime dtCurrentTime)
{
    return SecondsBetween(dtCurrentTime == DateTime() ? ServerClock::currentLocalTime() : dtCurrentTime, dtFinishTime);
}

int64_t VornDefines::GetEventPackageRemainTime()
{
    const DateTime now = ServerClock::currentServerTime;
    // Counting from the 1st makes the current day irrelevant, and AddMonths carries December into
    // the next year.
    return Math::TruncateToLong((DateTime(now.year(), now.month(), 1).AddMonths(1) - now).totalSeconds());
}

int64_t VornDefines::GetRaidSlotRemainTime(int iSlotNo)
{
    const Ref<GuildRaid> raid = GuildManager::Instance()->GetRaidMonster(iSlotNo);
    return raid ? std::max<int64_t>(int64_t((raid->dateEndTime() - ServerClock::currentServerTime).totalSeconds()), 0)
                : 0;
}

// Takes just the raid's number from raidInfo; the end time is looked up afresh in GuildManager, so
// a raid that is gone from there gives 0.
int64_t VornDefines::GetRaidRemainTime(const GuildRaid& raidInfo)
{
    return GetRaidSlotRemainTime(raidInfo.raidNo());
}

int64_t VornDefines::GetRaidFreeReviveRemainTime()
{
    return Math::TruncateToLong(ServerClock::currentLocalRemainSecondsToday());
}

bool VornDefines::IsNickNameLengthValid(std::string_view szNickname)
{
    return szNickname.size() >= MIN_NICK_BYTE_COUNT && szNickname.size() <= MAX_NICK_BYTE_COUNT;
}

int VornDefines::GetStringByteLength(std::string_view szValue)
{
    int length = 0;
    // A surrogate pair is two units above 255, so an emoji outside the basic plane counts 4, a
    // Hangul syllable 2 and a plain Latin letter 1.
    for (const char16_t unit : Text::ToUtf16(szValue))
        length += unit > UINT8_MAX ? 2 : 1;
    return length;
}

float VornDefines::GetScaleByAspectRatio()
{
    constexpr float Widescreen = 9.0f / 16;
    // A screen of 2048 by 1536 gives 0.75 / 0.5625, about 1.33.
    return float(Screen::height()) / float(Screen::width()) / Widescreen;
}

int VornDefines::GetActiveChildCount(const Handle<Node>& trParent)
{
    return trParent->children().CountIf([](const Handle<Node>& child) { return child->activeSelf(); });
}

int VornDefines::JsonToInt(const Json* jData, int iDefaultValue)
{
    return JsonToNumber(jData, iDefaultValue);
}

int64_t VornDefines::JsonToLong(const Json* jData, int64_t iDefaultValue)
{
    return JsonToNumber(jData, iDefaultValue);
}

float VornDefines::GetBonusArenaPoint(int iArenaPoint, int iWinningStreak)
{
    constexpr int LongestStreak = 5;
    if (iArenaPoint == 0)
        return 0;
    return float(iArenaPoint) / (float(iArenaPoint) * 0.1f) * float(Math::Min(LongestStreak, iWinningStreak));
}

} // namespace orvex
