/*
 * Picks what the idle lobby should suggest to the player, and supplies the text and the lobby
 * content index for it. CheckCondition goes through the cases in tiers: the black shop notice, the
 * new player's guide quest, full stamina or an open guide quest, then the content that can be
 * played now. A tier with several hits is settled by a random pick, and a later tier is reached
 * only when the earlier ones are empty. GetIdleCaseString and GetLobbyContentIndexByCase then
 * translate the chosen case.
 */
#include "lobby/scene/LobbyIdleManager.h"

#include "features/pvp/DimWarManager.h"
#include "features/pvp/DimWarUser.h"
#include "features/shop/BlackShopManager.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "modes/TowerManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Random.h"
#include "state/GuideQuestManager.h"
#include "state/ResearchManager.h"
#include "state/UserManager.h"
#include "state/guild/GuildManager.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

REFLECT(LobbyIdleManager, Component) {}

namespace {

/// Up to this guide quest a player counts as new.
constexpr int NewUserGuideQuestId = 3;
/// The tower's entries a day.
constexpr int TowerEntryLimit = 5;
// Both limits are whole percents and exclusive: 61 suggests stamina while 60 does not, and 20
// counts as low while 21 does not.
constexpr int StaminaSuggestAbove = 60;
constexpr int StaminaLowBelow = 21;

const Dictionary<IDLE_CASE, std::string>& IdleCaseStringKeys()
{
    using enum IDLE_CASE;
    static const Dictionary<IDLE_CASE, std::string> s_dicIdleCaseStringKey = {
        {GUIDE_QUEST_NEW_USER, LobbyIdleManager::STRING_KEY_GUIDE_QUEST_NEW_USER},
        {STAMINA_FULL, LobbyIdleManager::STRING_KEY_STAMINA_FULL},
        {GUIDE_QUEST, LobbyIdleManager::STRING_KEY_GUIDE_QUEST},
        {STAMINA_60, LobbyIdleManager::STRING_KEY_STAMINA_60},
        {DOW_ENTER, LobbyIdleManager::STRING_KEY_DOW_ENTER},
        {TOWER_ENTER, LobbyIdleManager::STRING_KEY_TOWER_ENTER},
        {DIM_WAR, LobbyIdleManager::STRING_KEY_DIM_WAR},
        {RESEARCH, LobbyIdleManager::STRING_KEY_RESEARCH},
        {GUILD_RAID, LobbyIdleManager::STRING_KEY_GUILD_RAID},
        {STAMINA_20, LobbyIdleManager::STRING_KEY_STAMINA_20},
        {NO_MATCH_CASE, LobbyIdleManager::STRING_KEY_NO_MATCH_CASE},
        {BLACK_SHOP, LobbyIdleManager::STRING_KEY_BLACK_SHOP},
    };
    return s_dicIdleCaseStringKey;
}

/// Stamina as a whole percent of its maximum; an empty maximum counts as full, since nothing can be gained.
int StaminaPercent()
{
    // Multiplying before dividing keeps the integer result useful: 45 of 120 gives 4500 / 120 =
    // 37, the fraction dropped. The other order would give 0 for anything short of the maximum.
    const int maxStamina = UserManager::UserMaxStamina();
    return maxStamina > 0 ? UserManager::UserStamina() * 100 / maxStamina : 100;
}

bool IsBlackShopNotice()
{
    if (!BlackShopManager::IsBlackShopAvailable() || !BlackShopManager::IsInstantiated())
        return false;
    const auto shop = BlackShopManager::Instance();
    if (!shop->IsReserveShopOpenNotify())
        return false;
    // The notice is used up by asking: the flag is cleared here, so the next call returns false
    // until it is set again.
    shop->IsReserveShopOpenNotify(false);
    return true;
}

bool IsNewUser()
{
    if (Vorn5DataManager::isCompleteGuideQuest() || !GuideQuestManager::IsInstantiated())
        return false;
    const auto guide = GuideQuestManager::Instance();
    // A player on guide quest 3 still counts as new until the reward is received; from quest 4 on
    // the answer is false.
    return guide->CurrentQuestId() <= NewUserGuideQuestId && !guide->IsRecvReward();
}

bool HasEmptyResearchSlot()
{
    // The manager is asked only after both checks pass, so this query does not depend on research
    // being available or its manager existing.
    return ResearchManager::IsResearchAvailable() && ResearchManager::IsInstantiated() &&
           ResearchManager::Instance()->GetResearchSlotCountByStatus(ResearchSlot::STATUS::EMPTY) > 0;
}

bool HasGuildRaid()
{
    if (!GuildManager::isJoinedGuild() || !GuildManager::IsInstantiated())
        return false;
    const auto guild = GuildManager::Instance();
    return !guild->IsBlockContents() && guild->GetRaidCountInProgress() > 0;
}

bool HasLeagueToPlay()
{
    if (!DimWarManager::IsDimWarAvailable() || !DimWarManager::IsInstantiated())
        return false;
    const auto league = DimWarManager::Instance();
    if (!league->isInitialized())
        return false;
    // Once the refresh time has run out there is something to do whatever the opponents' states
    // are, so the list is not searched.
    if (VornDefines::GetRemainTime(league->dateRefreshEndTime()) <= 0)
        return true;
    for (const auto& [position, enemy] : league->listEnemies())
        if (enemy && enemy->enemyState() == EDimWarEnemyState::DES_BATTLE_WIN)
            return true;
    return false;
}

bool HasTowerToClimb()
{
    return UserManager::isTowerAvailable() && TowerManager::IsInstantiated() &&
           TowerManager::Instance()->isInitialized() && UserManager::isEnoughTowerEntryCount();
}

} // namespace

IDLE_CASE LobbyIdleManager::CheckCondition()
{
    using enum IDLE_CASE;
    // This comes before the setting below, so the shop's notice is given even when idle
    // suggestions are off. Since the check clears the notice, a caller should use the returned
    // case and not ask twice.
    if (IsBlackShopNotice())
        return BLACK_SHOP;
    if (!Vorn5DataManager::isIdleSuggestionOn())
        return NONE;
    if (IsNewUser())
        return GUIDE_QUEST_NEW_USER;

    List<IDLE_CASE> cases;
    // With a maximum of 0 this holds for a stamina of 0 too, in line with StaminaPercent, which
    // calls that full.
    if (UserManager::UserStamina() >= UserManager::UserMaxStamina())
        cases.Add(STAMINA_FULL);
    if (!Vorn5DataManager::isCompleteGuideQuest())
        cases.Add(GUIDE_QUEST);
    // Either of these two cases hides all the content below, so the rest is reached only with
    // stamina below its maximum and the guide quest complete.
    if (!cases.IsEmpty())
        return PickRandomIdleCase(&cases);

    const int staminaPercent = StaminaPercent();
    if (staminaPercent > StaminaSuggestAbove)
        cases.Add(STAMINA_60);
    if (UserManager::isDOWAvailable())
        cases.Add(DOW_ENTER);
    if (HasEmptyResearchSlot())
        cases.Add(RESEARCH);
    if (HasGuildRaid())
        cases.Add(GUILD_RAID);
    if (HasLeagueToPlay())
        cases.Add(DIM_WAR);
    if (HasTowerToClimb())
        cases.Add(TOWER_ENTER);
    if (!cases.IsEmpty())
        return PickRandomIdleCase(&cases);

    // Only a stamina of 60 percent or less gets here, as more would have added STAMINA_60. Thus 21
    // to 60 gives STAMINA_20, and 20 or less gives NO_MATCH_CASE.
    return staminaPercent < StaminaLowBelow ? NO_MATCH_CASE : STAMINA_20;
}

std::optional<std::string> LobbyIdleManager::GetIdleCaseString(IDLE_CASE idleCase) const
{
    // A case missing from the table, such as NONE, gets an empty key and so no text at all.
    const std::string key = IdleCaseStringKeys().Get(idleCase, {});
    if (key.empty())
        return std::nullopt;
    switch (idleCase) {
    case IDLE_CASE::DOW_ENTER: {
        // The cast relies on DAILY_NO numbering the days as dayOfWeek does. The text gets the
        // entries left today, the maximum less those used.
        const auto today = static_cast<UserManager::DAILY_NO>(OrvexRPGNetwork::currentLocalTime().dayOfWeek());
        return StringData::FormatLocalizedString(key, VornDefines::GetDOWMaxEntryCount() -
                                                          UserManager::GetDowEntryCount(today));
    }
    case IDLE_CASE::TOWER_ENTER:
        // Entries left as well: with 2 used, the text gets 5 - 2 = 3.
        return StringData::FormatLocalizedString(key, TowerEntryLimit - UserManager::UserTowerEntryCount());
    default: return StringData::GetLocalizedString(key);
    }
}

int LobbyIdleManager::GetLobbyContentIndexByCase(IDLE_CASE idleCase)
{
    using enum IDLE_CASE;
    switch (idleCase) {
    case STAMINA_FULL:
    case STAMINA_60:
    case STAMINA_20: return 4;
    case DOW_ENTER:
    case DIM_WAR: return 6;
    case TOWER_ENTER: return 8;
    case RESEARCH: return 7;
    case GUILD_RAID: return 9;
    case NO_MATCH_CASE: return 3;
    case BLACK_SHOP: return 2;
    // NONE and the two guide quest cases have no index, so callers must expect -1.
    default: return -1;
    }
}

IDLE_CASE LobbyIdleManager::PickRandomIdleCase(const List<IDLE_CASE>* cases)
{
    if (!cases || cases->IsEmpty())
        return IDLE_CASE::NONE;
    // This relies on Range leaving out its upper bound: with three cases the index has to be 0, 1
    // or 2. The check above keeps an empty list from being indexed.
    return (*cases)[Random::Range(0, cases->Count())];
}

} // namespace orvex
