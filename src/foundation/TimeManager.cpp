#include "foundation/TimeManager.h"

#include "platform/runtime/Reflect.h"
#include "platform/scene/Time.h"
#include "startup/EngineManager.h"

namespace orvex {

REFLECT(TimeManager, Component) {}

uint64_t TimeManager::GetSystemTick()
{
    return uint64_t(DateTime::Now().ticks() / TimeSpan::TicksPerMillisecond);
}

float TimeManager::Time() const
{
    return float((DateTime::Now() - currentBegin).totalSeconds());
}

void TimeManager::Begin(std::string_view szName)
{
    if (szName.empty())
        startTime = Now();
    else
        dicStartTime.Set(szName, Now());
}

void TimeManager::Stop(std::string_view szName)
{
    if (szName.empty()) {
        elapsedTime = SecondsPlayedSince(startTime);
    } else if (const Mark* start = dicStartTime.Find(szName)) {
        dicElapsedTime.Set(szName, SecondsPlayedSince(*start));
        dicStartTime.Remove(szName);
    }
}

int TimeManager::ElapsedTime(std::string_view szName)
{
    if (szName.empty())
        return elapsedTime;
    const int seconds = dicElapsedTime.Get(szName);
    dicElapsedTime.Remove(szName);
    return seconds;
}

void TimeManager::Reset(std::string_view szName)
{
    startTime = Now();
    elapsedTime = 0;
    dicStartTime.Remove(szName);
    dicElapsedTime.Remove(szName);
}

void TimeManager::OnPauseGame()
{
    if (!fGamePauseStartTime)
        fGamePauseStartTime = Now().time;
}

void TimeManager::OnResumeGame()
{
    // A silent pause is not announced, but its end is.
    fGamePauseElapsedTime = Now().paused;
    fGamePauseStartTime.reset();
}

void TimeManager::OnCreate()
{
    EngineManager::onPauseGame.Add(this, &TimeManager::OnPauseGame);
    EngineManager::onResumeGame.Add(this, &TimeManager::OnResumeGame);
}

void TimeManager::OnDestroy()
{
    // Unlike other managers the clock is made again when asked for, so the network can time its last steps at
    // shutdown. Its listeners go with it.
}

void TimeManager::OnUpdate()
{
    const uint64_t tick = GetSystemTick();
    diffTick = int64_t(tick - currentTick);
    currentTick = tick;
}

TimeManager::Mark TimeManager::Now() const
{
    // As of this frame: a clock read in the middle of its work made the play time sent to the server depend on how long
    // that work had taken, so a battle played again to the frame could report another time.
    const double now = Time::preciseUnscaledTime();
    return {now, fGamePauseElapsedTime + (now - fGamePauseStartTime.value_or(now))};
}

int TimeManager::SecondsPlayedSince(Mark start) const
{
    // Every pause since the start is left out, not only the last one: a battle paused twice was timed too long.
    const Mark now = Now();
    return Math::TruncateToInt(now.time - start.time) - Math::TruncateToInt(now.paused - start.paused);
}

} // namespace orvex
