#pragma once

#include "protocol/common/MakeReward.h"
#include "protocol/common/Reward.h"
#include "protocol/item/ItemRecords.h"
#include "server/core/Frame.h"
#include "server/core/Refusal.h"
#include "server/core/Services.h"
#include "server/game/Account.h"

#include <map>

namespace orvex::server {

class Platform;

/// From `start` up to, but not including, `end`.
struct Period {
    int start = 0;
    int end = 0;
};

/// What the event quests count, numbered as their table's sub types.
enum class ESpending { NONE = 0, STAMINA = 1000, HONOR = 2000, GOLD = 3000, EXP_GEM = 4000, CRYSTAL = 5000 };

/// What a price list took.
struct Payment {
    /// The first currency; 0 and 0 when there was none.
    S_PRICE price() const;
    int AmountOf(EPriceType type) const;

    List<S_PRICE> currencies;
};

S_PRICE MakePrice(EPriceType type, int count);
S_ITEM MakeItem(int id, int count);
/// From the names in the tables: "RW_GOLD" for a reward, "CRYSTAL" for a price.
ERewardType RewardTypeNamed(const std::string& name);
EPriceType PriceTypeNamed(const std::string& name);

/// One request of one player: the account as it stands now, and the operations that all rules share. Nothing is saved
/// or sent unless the rule returns, so a rule may change the account first and be refused later.
class Turn {
public:
    Turn(Services& services, Platform& platform, int group, Account player);

    Account account;
    const Tables& tables;
    RandomSource& random;
    Platform& platform;
    const int now;

    /// The account's row of "CONTENT_USER_EXP".
    Row levelRow() const { return tables.LevelAt("CONTENT_USER_EXP", account.exp); }
    int level() const { return levelRow().id(); }
    /// The four weeks in which the event quests, the event attendance and a season tower run, and after which they
    /// start over. Seasons count from the account's first day, so a newcomer has a whole one.
    Period season() const;
    /// Refuses when a row of "CONTENT_OPEN_CONDITION" is not met. An unknown row asks for nothing.
    void RequireOpen(int condition) const;
    bool HasCleared(int stage, int difficulty) const;
    /// Both refuse what the account does not own.
    Hero& OwnedHero(int id);
    Robot& OwnedRobot(int id);

    // Charging. Each refuses with the fitting code when the account has too little.

    S_PRICE Charge(EPriceType type, int amount);
    S_ITEM ChargeItem(int id, int count);
    /// `earlierPurchases` picks the entry of a rising price. List 0 is free.
    Payment ChargePriceList(int id, int earlierPurchases = 0);

    // Granting. Each returns what the reply must report.

    /// An orb gets its serial number, and a hero who is already owned comes as pieces. A level-up adds its stamina.
    List<S_REWARD> Grant(ERewardType type, int id, int count);
    /// The reward that a row spells out in three fields; the type is a name or a number. Nothing for a count of 0.
    List<S_REWARD> GrantColumns(Row row, std::string_view type, std::string_view id, std::string_view count);
    /// Draws a reward pack and grants the result.
    List<S_REWARD> GrantPack(int id);
    /// At most one entry of each group, without granting it. Pack 0 is empty.
    List<S_REWARD> DrawPack(int id);
    /// At the hero's own starting evolution, unless a higher one is given.
    Hero& AddHero(int id, int evolution = 0);
    /// With its default parts and full energy.
    Robot& AddRobot(int id);

    // Quests. A condition is named as in the quest table: "GACHA_BUY_COUNT". Changes are pushed after the reply.
    // Charging and granting count for themselves.

    /// `subType` is the area or series, for the conditions that have one.
    void AdvanceQuests(std::string_view condition, int amount = 1, int subType = 0);
    /// For conditions that are a state and not a sum, such as the level: the count rises to `value`.
    void RaiseQuests(std::string_view condition, int value, int subType = 0);
    /// The progress of the chain that a quest belongs to.
    QuestProgress& QuestChainOf(Row quest);
    /// The same, for a rule that changes the chain itself: it is pushed after the reply.
    QuestProgress& ChangeQuestChainOf(Row quest);
    /// The guide's current row of "Quest_Guide"; empty once it is finished.
    Row guideStep() const;
    /// For a kind of step that no quest watches: "ENCHANT_KESTREL". The others complete by themselves.
    void AdvanceGuide(std::string_view kind);

    // The rest of the world.

    /// Sends a message after the reply.
    void Push(const WireMessage& message) { PushTo(account.number, message); }
    /// Lost on a player who is not connected.
    void PushTo(int64_t player, const WireMessage& message);
    /// Another player's account, saved with this one. Refuses an unknown number.
    Account& OtherPlayer(int64_t number);
    /// Copies of all other accounts of the group as they were last saved, the made-up players first.
    List<Account> OtherPlayers();
    /// The group's records of another kind, such as guilds. They are written in the request's transaction.
    template <class T>
    Shelf<T> Records(const std::string& kind)
    {
        return {m_services.database, KindInGroup(m_group, kind)};
    }

    static std::string KindInGroup(int group, const std::string& kind) { return std::to_string(group) + "/" + kind; }

    struct Pushed {
        int64_t player;
        WireMessage message;
    };

    /// Applies the time that has passed since the last request: regeneration, a new day, a new week.
    void CatchUp();
    /// Saves every account that was touched, and returns what is to be pushed.
    List<Pushed> Finish();

private:
    void StartNewDay();
    void StartNewSeason();
    void RestartQuests(std::string_view period);
    void ChangeQuests(std::string_view condition, int subType, const std::function<int(int count)>& change);
    /// Brings the quests that count a state, such as heroes owned, up to date.
    void RaiseStandingQuests();
    void RaiseGuideQuest();
    void SetGuideCount(int count);
    void AdvanceEventQuests(ESpending spending, int amount);
    void PushChangedQuests();
    void GrantExp(int amount);
    S_REWARD GrantHero(int id, int evolution);
    S_REWARD GrantOrb(int id);

    Services& m_services;
    const int m_group;
    std::map<int64_t, Account> m_others;
    List<int> m_changedQuests;
    List<int> m_changedEventQuests;
    List<Pushed> m_pushes;
};

} // namespace orvex::server
