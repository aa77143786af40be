#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/List.h"
#include "platform/scene/Component.h"

namespace orvex {

ENUM(IDLE_CASE, NONE = -1, GUIDE_QUEST_NEW_USER, STAMINA_FULL, GUIDE_QUEST, STAMINA_60, DOW_ENTER, TOWER_ENTER, DIM_WAR,
     RESEARCH, GUILD_RAID, STAMINA_20, NO_MATCH_CASE, BLACK_SHOP);

/// Decides what the hub suggests to a player who leaves it untouched: the first level of the checks that yields any
/// suggestion, one of them at random. Stateless; the hub keeps it on an object of its own.
class LobbyIdleManager final : public Component {
public:
    using IDLE_CASE = orvex::IDLE_CASE;

    /// The idle seconds after which the hub asks.
    static constexpr float LOBBY_IDLE_MAX_WAIT_TIME = 3.0f;
    static constexpr auto ObjectName = "LobbyIdleManager";

    static constexpr auto STRING_KEY_GUIDE_QUEST_NEW_USER = "UI_LOBBYIDLE_1";
    static constexpr auto STRING_KEY_STAMINA_FULL = "UI_LOBBYIDLE_2";
    static constexpr auto STRING_KEY_GUIDE_QUEST = "UI_LOBBYIDLE_3";
    static constexpr auto STRING_KEY_STAMINA_60 = "UI_LOBBYIDLE_4";
    static constexpr auto STRING_KEY_DOW_ENTER = "UI_LOBBYIDLE_5";
    static constexpr auto STRING_KEY_TOWER_ENTER = "UI_LOBBYIDLE_6";
    static constexpr auto STRING_KEY_DIM_WAR = "UI_LOBBYIDLE_7";
    static constexpr auto STRING_KEY_RESEARCH = "UI_LOBBYIDLE_8";
    static constexpr auto STRING_KEY_GUILD_RAID = "UI_LOBBYIDLE_9";
    static constexpr auto STRING_KEY_STAMINA_20 = "UI_LOBBYIDLE_10";
    static constexpr auto STRING_KEY_NO_MATCH_CASE = "UI_LOBBYIDLE_11";
    static constexpr auto STRING_KEY_BLACK_SHOP = "UI_LOBBYIDLE_12";

    static void Describe(Type<LobbyIdleManager>& type);

    /// The suggestion to show now. Clears the black shop's one-shot notice when it suggests the shop.
    IDLE_CASE CheckCondition();
    /// The text to show, or nothing for a case without one.
    std::optional<std::string> GetIdleCaseString(IDLE_CASE idleCase) const;
    /// The entry of the hub's content bar to scroll to; -1 for none.
    static int GetLobbyContentIndexByCase(IDLE_CASE idleCase);
    static IDLE_CASE PickRandomIdleCase(const List<IDLE_CASE>* cases);
};

} // namespace orvex
