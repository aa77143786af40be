/*
 * Turns the client's state and a server's account into the same kind of flat map, so that the two
 * can be compared name by name. Each AddClient function has an AddServer counterpart, and both
 * must write the same names with the same meaning, or equal players would seem to differ. All
 * values go through Section, which builds the dotted names and drops zeros. StateChanges then
 * lists what is left between two such maps.
 */
#include "support/PlayerState.h"

#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "tables/records/items/OrbData.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {

namespace {

/// Writes the numbers of one thing under its name.
class Section {
public:
    Section(PlayerState& state, std::string prefix) : m_state(state), m_prefix(std::move(prefix)) {}

    // Goes one level deeper: player["hero"][7] has the prefix "hero.7.", and its Set("step", 3)
    // writes "hero.7.step" as 3.
    Section operator[](const auto& name) const { return {m_state, Concat(m_prefix, name, ".")}; }

    void Set(const auto& name, int64_t value) const
    {
        // A record full of zeros on one side thus equals no record on the other. A zero does not
        // erase a number written earlier under the same name.
        if (value != 0)
            m_state[Concat(m_prefix, name)] = value;
    }

private:
    // A reference, so all nested sections write into one map, which must outlive them.
    PlayerState& m_state;
    std::string m_prefix;
};

// The client's half of the hero and orb numbers; a name changed here has to change in
// AddServerHeroes too.
void AddClientHeroes(const Section& player)
{
    for (const auto& [id, hero] : UserManager::userKestrels()) {
        const Section section = player["hero"][id];
        section.Set("exp", hero->m_iExp);
        section.Set("step", hero->m_iUpgrade);
        section.Set("evolution", hero->m_iEvolution);
        // The server's slot count bounds the loop on both sides, so neither writes a slot that the
        // other leaves out.
        for (int slot = 0; slot < server::Hero::Slots; ++slot) {
            section["equipment"].Set(slot, hero->GetEquipGrade(KESTREL_EQUIP(slot)));
            // The client's skill levels are read from index 1 on, the server's from 0. Slot 0 is
            // m_iSkillLevel[1] here and skills[0] there, and both become "skill.1".
            section["skill"].Set(slot + 1, hero->m_iSkillLevel[slot + 1]);
        }
    }
    // Named by serial rather than by id, which keeps two orbs of the same id apart.
    for (const auto& [serial, orb] : UserManager::UserOrbs()) {
        player["orb"][serial].Set("id", orb->BaseData()->TID);
        player["orb"][serial].Set("wearer", orb->EquippedKestrelID());
    }
}

void AddServerHeroes(const Section& player, const server::Account& account)
{
    for (const auto& [id, hero] : account.heroes) {
        const Section section = player["hero"][id];
        section.Set("exp", hero.exp);
        section.Set("step", hero.step);
        section.Set("evolution", hero.evolution);
        for (int slot = 0; slot < server::Hero::Slots; ++slot) {
            section["equipment"].Set(slot, hero.equipment[slot]);
            section["skill"].Set(slot + 1, hero.skills[slot]);
        }
    }
    for (const auto& [serial, orb] : account.orbs) {
        player["orb"][serial].Set("id", orb.id);
        player["orb"][serial].Set("wearer", orb.wearer);
    }
}

void AddClientRobots(const Section& player)
{
    for (const auto& [id, robot] : UserManager::UserTitanframeInfo()) {
        // The client's list also holds robots that the player does not own, while the account's
        // robots are all written as owned.
        if (!robot->IsOwned())
            continue;
        // Written as 1, so that a robot without energy that is not equipped still leaves a trace.
        player["robot"][id].Set("owned", true);
        player["robot"][id].Set("equipped", robot->m_eState == TitanframeInfo::STATE::EQUIPPED);
        player["robot"][id].Set("energy", robot->TitanframeEnergy());
        // Parts are named without their robot, because the account keeps the levels of all parts
        // in one map.
        for (const auto& [partId, part] : robot->DicParts())
            player["part"].Set(partId, part->PartsLevel());
    }
}

void AddServerRobots(const Section& player, const server::Account& account)
{
    for (const auto& [id, robot] : account.robots) {
        player["robot"][id].Set("owned", true);
        // The account names one equipped robot, where the client keeps a state on each; comparing
        // ids gives the same flag.
        player["robot"][id].Set("equipped", id == account.equippedRobot);
        player["robot"][id].Set("energy", robot.energy.value);
    }
    for (const auto& [id, level] : account.robotParts)
        player["part"].Set(id, level);
}

void AddClientStages(const Section& player)
{
    // The client is asked about every stage of the table in every difficulty. Those with zero
    // clears and grade vanish in Set, which lets the result match an account that lists only some
    // stages.
    for (const auto& stage : MapAdventureData::GetEnumerator()) {
        for (int difficulty = 0; difficulty < MapInfo::DIFFICULTY_COUNT; ++difficulty) {
            const Section section = player["stage"][stage->TID][difficulty];
            section.Set("clears", UserManager::GetMapClearCountAccum(stage->TID, difficulty));
            section.Set("grade", UserManager::GetMissionClearGrade(stage->TID, difficulty));
        }
    }
    // Days are named by their number from 1 up to SATURDAY, so the keys of the account's
    // weekdayDungeons have to follow the same numbering.
    for (int day = 1; day <= ToInt(UserManager::DAILY_NO::SATURDAY); ++day) {
        player["weekday"][day].Set("cleared", UserManager::GetDOWMapClearDiff(UserManager::DAILY_NO(day), false));
        player["weekday"][day].Set("entries", UserManager::GetDowEntryCount(UserManager::DAILY_NO(day)));
    }
}

void AddServerStages(const Section& player, const server::Account& account)
{
    for (const auto& [id, stage] : account.stages) {
        // Goes by the results that the stage holds; a difficulty missing here matches the client
        // as long as the client has zeros for it.
        for (int difficulty = 0; difficulty < stage.results.Count(); ++difficulty) {
            player["stage"][id][difficulty].Set("clears", stage.results[difficulty].clears);
            player["stage"][id][difficulty].Set("grade", stage.results[difficulty].bestGrade);
        }
    }
    for (const auto& [day, dungeon] : account.weekdayDungeons) {
        player["weekday"][day].Set("cleared", dungeon.clearedDifficulty);
        player["weekday"][day].Set("entries", dungeon.entriesToday);
    }
}

// Shared by both sides, so the names of a shop's numbers cannot drift apart. The values still come
// from differently named fields: the client's slotState stands against the server's sold.
void AddShop(const Section& section, int group, int sold, int refreshes)
{
    section.Set("group", group);
    section.Set("sold", sold);
    section.Set("refreshes", refreshes);
}

} // namespace

PlayerState ClientState()
{
    using User = UserManager;
    PlayerState state;
    const Section player(state, "");
    // The numbers pass through a temporary map and then through Set, because the braces alone
    // would keep the zeros. A number added here needs its twin of the same name in ServerState.
    for (const auto& [name, value] : PlayerState{
             {"exp", User::UserExp()},
             {"gold", User::UserGold()},
             {"crystals", User::UserCrystal()},
             {"honor", User::UserHonor()},
             {"friendPoints", User::UserFriendPoint()},
             {"guildCoins", User::UserGuildCoin()},
             {"piecePoints", User::UserPiecePoint()},
             {"riftPoints", User::UserRiftPoint()},
             {"stamina", User::UserStamina()},
             {"robotStamina", User::UserTitanframeStamina()},
             {"leader", User::LeaderKestrelUID()},
             {"series", User::UserSeriesNo()},
             {"tutorials", User::NewTutorialProgress},
             {"decks", User::UserMissionDeckCount()},
             {"refinery", User::ExpRefineryLevel()},
             {"attendance", User::UserAttendCount()},
             {"guild", GuildManager::GuildGuid},
         })
        player.Set(name, value);
    for (const auto& [id, stack] : User::userItems())
        player["item"].Set(id, stack->amount());
    // Pointers spare a copy of each shop. Only the first pair spells out its type, from which the
    // list takes that of the others.
    for (const auto& [name, shop] : {std::pair("itemShop", &User::itemShop()),
                                     {"honorShop", &User::honorShop()},
                                     {"guildShop", &User::guildShop()},
                                     {"piecePointShop", &User::piecePointShop()},
                                     {"riftShop", &User::dimRiftShop()}})
        AddShop(player[name], shop->groupID, shop->slotState, shop->refreshCount);
    AddClientHeroes(player);
    AddClientRobots(player);
    AddClientStages(player);
    return state;
}

PlayerState ServerState(const server::Account& account)
{
    PlayerState state;
    const Section player(state, "");
    // The account counts only the decks beyond the first, hence the 1 added: 2 extra decks give 3,
    // to be held against the client's full count. Stamina is taken as the stored value.
    for (const auto& [name, value] : PlayerState{
             {"exp", account.exp},
             {"gold", account.gold},
             {"crystals", account.crystals},
             {"honor", account.honor},
             {"friendPoints", account.friendPoints},
             {"guildCoins", account.guildCoins},
             {"piecePoints", account.piecePoints},
             {"riftPoints", account.riftPoints},
             {"stamina", account.stamina.value},
             {"robotStamina", account.robotStamina.value},
             {"leader", account.leader},
             {"series", account.series},
             {"tutorials", account.tutorials},
             {"decks", 1 + account.extraDecks},
             {"refinery", account.refineryLevel},
             {"attendance", account.dailyAttendance.days},
             {"guild", account.guild},
         })
        player.Set(name, value);
    for (const auto& [id, amount] : account.items)
        player["item"].Set(id, amount);
    // The shop names must be those used in ClientState, as they become the prefixes of the
    // numbers.
    for (const auto& [name, shop] : {std::pair("itemShop", &account.itemShop),
                                     {"honorShop", &account.honorShop},
                                     {"guildShop", &account.guildShop},
                                     {"piecePointShop", &account.piecePointShop},
                                     {"riftShop", &account.riftShop}})
        AddShop(player[name], shop->group, shop->sold, shop->paidRefreshes);
    AddServerHeroes(player, account);
    AddServerRobots(player, account);
    AddServerStages(player, account);
    return state;
}

std::string StateChanges(const PlayerState& before, const PlayerState& after)
{
    PlayerState changes = after;
    // A name found only in `before` is created as 0 and goes negative, so losses show as well.
    // From gold 100 and item.1004 2 to gold 150 alone, the changes are 50 and -2.
    for (const auto& [name, value] : before)
        changes[name] -= value;

    std::string text;
    for (const auto& [name, change] : changes) {
        // A negative number brings its own sign, so only gains need a plus. The map is sorted,
        // which makes the order of the text the same on each run. With the server's state as
        // `before`, "gold+50" means that the client has 50 more.
        if (change != 0)
            text += Concat(text.empty() ? "" : " ", name, change > 0 ? "+" : "", change);
    }
    return text;
}

} // namespace orvex
