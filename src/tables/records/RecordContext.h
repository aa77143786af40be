#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Ref.h"
#include "protocol/event/EventTypes.h"
#include "tables/records/Vocabulary.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvex {

class IDeck;
class KestrelData;

/// Everything that records ask of the running game: the server clock, the player, running events and the loading
/// screen. Records reach upward only through here.
namespace RecordContext {

struct OwnedHero {
    int64_t uid = 0;
    Ref<const KestrelData> record;
};

DateTime ServerTime();
int ToServerSeconds(DateTime time);
/// Whether the server's clock has reached `start` and not yet `end`.
bool IsNowWithin(DateTime start, DateTime end);

int AccountExp();
int AccountSeriesNo();
int MapClearCount(int stageId, DIFFICULTY difficulty);
bool IsLobbyAdAvailable();

/// The amount in the player's stack of an item; nothing when there is no such stack.
std::optional<int> HeldItemAmount(int itemId);
/// How much of a currency the player holds; nothing for one that the client does not count.
std::optional<int> HeldCurrency(PRICE_TYPE currency);

List<OwnedHero> OwnedHeroes();
/// The heroes of a deck in position order, without its empty positions.
List<OwnedHero> DeckHeroes(const IDeck& deck);

/// Whether the player's in-game events are known yet.
bool HasEventManager();
/// The bonus or discount factor of an in-game event while it runs.
std::optional<float> EventRate(EInGameEventType type);
/// An amount times `EventRate`, rounded up; unchanged outside the event.
int ApplyEvent(EInGameEventType type, int amount);

/// Has the next loading screen pool one more instance of a template. An empty path is ignored.
void Precache(const std::string& path);
/// Has the next loading screen load an asset. An empty path is ignored.
void Preload(const std::string& path);

/// Tells the player that a currency is short.
void OpenNotEnoughPrice(PRICE_TYPE currency);

} // namespace RecordContext

} // namespace orvex
