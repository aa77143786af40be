#include "tables/records/RecordContext.h"

#include "foundation/ServerClock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Math.h"

namespace orvex {

namespace {

[[noreturn]] void FailUnavailable(const std::string& what)
{
    Fail(what + " is not available to the tables yet");
}

} // namespace

namespace RecordContext {

DateTime ServerTime()
{
    return ServerClock::currentServerTime;
}

int ToServerSeconds(DateTime time)
{
    return Math::TruncateToInt((time - ServerClock::SERVER_START_TIME).totalSeconds());
}

bool IsNowWithin(DateTime start, DateTime end)
{
    const DateTime now = ServerTime();
    return start <= now && now < end;
}

int AccountExp()
{
    // TODO(state): return UserManager's UserExp.
    FailUnavailable("The account");
}

int AccountSeriesNo()
{
    // TODO(state): return UserManager's UserSeriesNo.
    FailUnavailable("The account");
}

int MapClearCount(int, DIFFICULTY)
{
    // TODO(state): return UserManager's GetMapClearCountAccum(stageId, difficulty).
    FailUnavailable("The mission progress");
}

bool IsLobbyAdAvailable()
{
    // TODO(state): return UserManager's IsLobbyADWatchAvailable().
    FailUnavailable("The account");
}

std::optional<int> HeldItemAmount(int)
{
    // TODO(state): return the amount of UserManager's GetItemID(itemId), or nothing when it gives no stack.
    FailUnavailable("The inventory");
}

std::optional<int> HeldCurrency(PRICE_TYPE)
{
    // TODO(state): STAMINA, GOLD, CRYSTAL, HONOR, FRIEND_POINT, R_COIN, GUILD_COIN, PIECE_POINT, TITANFRAME_STAMINA and
    // DIM_RIFT_POINT give UserManager's UserStamina ... UserRiftPoint; every other currency gives nothing.
    // TODO(modes/rift): DIM_RIFT_PENERGY gives DimRiftManager's UserRiftPEnergy while it exists and IsInitialized.
    FailUnavailable("The wallet");
}

List<OwnedHero> OwnedHeroes()
{
    // TODO(state): list {UID, characterData} of each of UserManager's userKestrels whose record is a KestrelData.
    FailUnavailable("The hero list");
}

List<OwnedHero> DeckHeroes(const IDeck&)
{
    // TODO(state): list {UID, characterData} of deck.GetCharacter(i), i over charUIDs, where the record is a
    // KestrelData.
    FailUnavailable("The deck");
}

bool HasEventManager()
{
    // TODO(features/events): return InGameEventManager::IsInstantiated().
    return false;
}

std::optional<float> EventRate(EInGameEventType)
{
    // TODO(features/events): if HasEventManager() and HasInGameEvent(type): GetIngameEventData(type, 0).GetBonusRate().
    return std::nullopt;
}

int ApplyEvent(EInGameEventType type, int amount)
{
    const std::optional<float> rate = EventRate(type);
    return rate ? Math::CeilToInt(*rate * float(amount)) : amount;
}

void Precache(const std::string&)
{
    // TODO(startup): LoadingScene::AddPrecacheList(path, 1).
}

void Preload(const std::string&)
{
    // TODO(startup): LoadingScene::AddPreloadList(path).
}

void OpenNotEnoughPrice(PRICE_TYPE)
{
    // TODO(ui): CommonUI::OpenNotEnoughPrice(currency).
}

} // namespace RecordContext

} // namespace orvex
