/*
 * Answers the records' questions by forwarding them to the managers of the running game, and
 * passes their loading and message requests on to the user interface. It keeps no state, so an
 * answer holds only for the moment of the call. Where a manager or value may be absent, the answer
 * is an empty optional, which callers must tell apart from zero.
 */
#include "tables/records/RecordContext.h"

#include "features/pvp/DimRiftManager.h"
#include "foundation/ServerClock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Math.h"
#include "startup/LoadingScene.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/events/InGameEventManager.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

// Passes over an empty slot and a character without a hero record, so `record` is set in every
// hero that is added.
void AddIfHero(List<RecordContext::OwnedHero>& heroes, const Ref<Character>& character)
{
    if (character && character->m_kestrelData())
        heroes.Add({character->UID(), character->m_kestrelData()});
}

} // namespace

namespace RecordContext {

DateTime ServerTime()
{
    return ServerClock::currentServerTime;
}

int ToServerSeconds(DateTime time)
{
    // The fraction of a second is dropped: 90.9 seconds after the server's start gives 90.
    return Math::TruncateToInt((time - ServerClock::SERVER_START_TIME).totalSeconds());
}

bool IsNowWithin(DateTime start, DateTime end)
{
    const DateTime now = ServerTime();
    // The end is exclusive, so periods of 10:00 to 11:00 and 11:00 to 12:00 never overlap. With
    // equal start and end the answer is always false.
    return start <= now && now < end;
}

int AccountExp()
{
    return UserManager::UserExp();
}

int AccountSeriesNo()
{
    return UserManager::UserSeriesNo();
}

int MapClearCount(int stageId, DIFFICULTY difficulty)
{
    return UserManager::GetMapClearCountAccum(stageId, ToInt(difficulty));
}

bool IsLobbyAdAvailable()
{
    return UserManager::IsLobbyADWatchAvailable();
}

std::optional<int> HeldItemAmount(int itemId)
{
    const Ref<GameItem> stack = UserManager::GetItemID(itemId);
    // A stack that exists with amount 0 gives 0, not nothing.
    return stack ? std::optional(stack->amount()) : std::nullopt;
}

std::optional<int> HeldCurrency(PRICE_TYPE currency)
{
    switch (currency) {
    case PRICE_TYPE::STAMINA: return UserManager::UserStamina().Value();
    case PRICE_TYPE::GOLD: return UserManager::UserGold().Value();
    case PRICE_TYPE::CRYSTAL: return UserManager::UserCrystal().Value();
    case PRICE_TYPE::HONOR: return UserManager::UserHonor().Value();
    case PRICE_TYPE::FRIEND_POINT: return UserManager::UserFriendPoint().Value();
    case PRICE_TYPE::R_COIN: return UserManager::UserRCoin().Value();
    case PRICE_TYPE::GUILD_COIN: return UserManager::UserGuildCoin().Value();
    case PRICE_TYPE::PIECE_POINT: return UserManager::UserPiecePoint().Value();
    case PRICE_TYPE::TITANFRAME_STAMINA: return UserManager::UserTitanframeStamina().Value();
    case PRICE_TYPE::DIM_RIFT_POINT: return UserManager::UserRiftPoint().Value();
    case PRICE_TYPE::DIM_RIFT_PENERGY:
        // This currency lives in a manager that may not exist or be initialized yet. Until then
        // the answer is the same as for a currency that isn't counted.
        if (!DimRiftManager::IsInstantiated() || !DimRiftManager::Instance()->IsInitialized())
            return std::nullopt;
        return DimRiftManager::Instance()->UserRiftPEnergy().Value();
    // `ITEM` ends here too, as its amount depends on an item id; `HeldItemAmount` answers that.
    default: return std::nullopt;
    }
}

List<OwnedHero> OwnedHeroes()
{
    List<OwnedHero> heroes;
    for (const auto& [uid, character] : UserManager::userKestrels())
        AddIfHero(heroes, character);
    return heroes;
}

List<OwnedHero> DeckHeroes(const IDeck& deck)
{
    List<OwnedHero> heroes;
    // Skipped slots leave no gap, so an index in the result is not a slot number: heroes in slots
    // 0 and 2 come out at 0 and 1.
    for (int slot = 0; slot < deck.charUIDs().Count(); ++slot)
        AddIfHero(heroes, deck.GetCharacter(slot));
    return heroes;
}

bool HasEventManager()
{
    return InGameEventManager::IsInstantiated();
}

std::optional<float> EventRate(EInGameEventType type)
{
    // The manager is checked first, so `Instance()` is reached only once it exists.
    if (!HasEventManager() || !InGameEventManager::Instance()->HasInGameEvent(type))
        return std::nullopt;
    return InGameEventManager::Instance()->GetIngameEventData(type).GetBonusRate();
}

int ApplyEvent(EInGameEventType type, int amount)
{
    const std::optional<float> rate = EventRate(type);
    // A rate of 1.5 turns 5 into 7.5 and so 8, and 0.5 turns it into 3. The test is for a rate
    // being present, so a rate of 0 gives 0 and not the unchanged amount.
    return rate ? Math::CeilToInt(*rate * float(amount)) : amount;
}

void Precache(const std::string& path)
{
    LoadingScene::AddPrecacheList(path, 1);
}

void Preload(const std::string& path)
{
    LoadingScene::AddPreloadList(path);
}

void OpenNotEnoughPrice(PRICE_TYPE currency)
{
    CommonUI::OpenNotEnoughPrice(currency);
}

} // namespace RecordContext

} // namespace orvex
