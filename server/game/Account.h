#pragma once

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/List.h"
#include "platform/runtime/TypeInfo.h"

#include <string>

// What the server keeps of a player. A field is saved once it is listed in Account.cpp; times are stamps, 0 for never.

namespace orvex::server {

/// A stock that grows by one point at a fixed interval, up to a limit that rewards may exceed.
struct Gauge {
    static void Describe(Type<Gauge>& type);

    /// Adds the points that have fallen due.
    void Regenerate(int now, int interval, int limit);

    int value = 0;
    /// When the wait for the next point began.
    int time = 0;
};

struct Hero {
    static void Describe(Type<Hero>& type);

    static constexpr int Slots = 6;
    static constexpr int MaxEvolution = 6;
    static constexpr int StepsPerEvolution = 6;
    static constexpr int FullRaidHealth = 10'000;

    int id = 0;
    int exp = 0;
    /// The upgrade step within the evolution, 0 to 5.
    int step = 0;
    int evolution = 1;
    List<int> equipment = List<int>::Filled(Slots, 0);
    List<int> skills = List<int>::Filled(Slots, 1);
    int raidHealth = FullRaidHealth;
    int lastRiftTime = 0;
    int riftEntriesToday = 0;
};

struct OwnedOrb {
    static void Describe(Type<OwnedOrb>& type);

    int id = 0;
    /// The hero that wears it; 0 for none.
    int wearer = 0;
};

struct Robot {
    static void Describe(Type<Robot>& type);

    static constexpr int FullEnergy = 100;

    int id = 0;
    Gauge energy;
    int chargesToday = 0;
    /// The part in each of the six slots.
    List<int> parts;
    /// The steps of growth bought; the robot list carries none, so only the server counts them.
    int enchant = 0;
};

/// A part's upgrade that has been started and not yet ended.
struct PartUpgrade {
    static void Describe(Type<PartUpgrade>& type);

    int start = 0;
    int end = 0;
};

/// One difficulty of a stage.
struct StageResult {
    static void Describe(Type<StageResult>& type);

    int clears = 0;
    int bestGrade = 0;
    int entriesToday = 0;
    int resetsToday = 0;
    /// An `EMissionFirstClearRewardState`.
    int firstClearReward = 0;
};

/// An adventure or robot stage.
struct StageProgress {
    static void Describe(Type<StageProgress>& type);

    static constexpr int Difficulties = 3;

    /// Normal, hard, hell.
    List<StageResult> results = List<StageResult>::Filled(Difficulties);
};

/// A day-of-week dungeon or an event dungeon.
struct DungeonProgress {
    static void Describe(Type<DungeonProgress>& type);

    /// The highest, from 1.
    int clearedDifficulty = 0;
    /// A decimal digit for each difficulty, the lowest in the units.
    int grades = 0;
    /// An event dungeon counts them since entriesResetTime, which may be days ago.
    int entriesToday = 0;
    /// Event dungeons: when the dungeon's rule last started its difficulties and entries over.
    int entriesResetTime = 0;
};

struct TowerProgress {
    static void Describe(Type<TowerProgress>& type);

    /// The highest floor cleared, and the heroes who cleared it.
    int floor = 0;
    List<int> team;
    /// The floor whose stamina is paid and whose battle has not ended; 0 for none.
    int enteredFloor = 0;
    int entriesToday = 0;
    int rouletteTime = 0;
};

/// The current quest of a chain.
struct QuestProgress {
    static void Describe(Type<QuestProgress>& type);

    int id = 0;
    int count = 0;
    /// The reward of the chain's last quest has been claimed.
    bool isDone = false;
    /// When an event quest's chain began.
    int startTime = 0;
};

struct Attendance {
    static void Describe(Type<Attendance>& type);

    /// The group of rewards; 0 when no such board is running.
    int board = 0;
    int days = 0;
    int time = 0;
};

/// The hero whose pieces the push-reward event is preparing.
struct PushReward {
    static void Describe(Type<PushReward>& type);

    int hero = 0;
    int pieces = 0;
    int time = 0;
};

struct Attachment {
    static void Describe(Type<Attachment>& type);

    /// An `ERewardType`.
    int kind = 0;
    int id = 0;
    int count = 0;
};

struct Mail {
    static void Describe(Type<Mail>& type);

    /// An `EMailCode`.
    int code = 0;
    int time = 0;
    /// Two at most.
    List<Attachment> attachments;
};

/// One side of a friendship, or of a request for one.
struct Friendship {
    static void Describe(Type<Friendship>& type);

    /// An `EFriendState`.
    int state = 0;
    int pointSentTime = 0;
    int pointReceivedTime = 0;
    int helperTime = 0;
};

struct RotatingShop {
    static void Describe(Type<RotatingShop>& type);

    /// 0 until the client asks for the first free refresh.
    int group = 0;
    int refreshTime = 0;
    /// A bit for each slot.
    int sold = 0;
    int paidRefreshes = 0;
};

struct PieceShop {
    static void Describe(Type<PieceShop>& type);

    static constexpr int Slots = 16;

    int group = 0;
    List<int> boughtToday = List<int>::Filled(Slots, 0);
};

struct BlackShop {
    static void Describe(Type<BlackShop>& type);

    int endTime = 0;
    int sold = 0;
    /// Empty until the client has drawn its ten.
    List<int> offers;
};

/// The five prizes of a piece draw that has been bought, and which of them have been taken.
struct PieceDraw {
    static void Describe(Type<PieceDraw>& type);

    List<int> items;
    List<int> counts;
    /// 1 for a prize taken.
    List<int> taken;
};

/// A product of the paid shop that has been bought.
struct Purchase {
    static void Describe(Type<Purchase>& type);

    int time = 0;
    int count = 0;
    int endTime = 0;
    int lastClaim = 0;
    bool hadBonus = false;
};

struct Pass {
    static void Describe(Type<Pass>& type);

    bool isPaid = false;
    int points = 0;
    int freeTierClaimed = 0;
    int paidTierClaimed = 0;
};

/// A timed enchant slot: what it offers, and the hero in it while an enchant runs (0 for none).
struct EnchantSlot {
    static void Describe(Type<EnchantSlot>& type);

    int offer = 0;
    int hero = 0;
    int startTime = 0;
    int endTime = 0;
};

struct TimeEnchant {
    static void Describe(Type<TimeEnchant>& type);

    static constexpr int Slots = 3;

    /// Empty until the player first asks for them.
    List<EnchantSlot> slots;
    /// The offers renewed on the day that began at `resetTime`.
    int resets = 0;
    int resetTime = 0;
};

/// An open cell of the power board.
struct BoardCell {
    static void Describe(Type<BoardCell>& type);

    /// An `ERewardType`.
    int type = 0;
    int id = 0;
    int count = 0;
};

struct Research {
    static void Describe(Type<Research>& type);

    int subject = 0;
    int startTime = 0;
    int endTime = 0;
    List<int> heroes;
};

/// An opponent that the league offers for the week, and how the battle against it went.
struct LeagueOpponent {
    static void Describe(Type<LeagueOpponent>& type);

    int64_t player = 0;
    /// An `EDimWarEnemyState`.
    int state = 0;
};

/// A hero of the league's defence team, and its place in the arena (0 for the default one).
struct LeagueSlot {
    static void Describe(Type<LeagueSlot>& type);

    int hero = 0;
    int position = 0;
};

struct LeagueProgress {
    static void Describe(Type<LeagueProgress>& type);

    /// The week that the figures below count; 0 before the first visit.
    int week = 0;
    int points = 0;
    int wins = 0;
    int losses = 0;
    int winning = 0;
    /// The best league reached, which the first-reach rewards follow.
    int topLeague = 0;
    /// When the last free refresh of the opponents was made, and the paid ones since.
    int refreshTime = 0;
    int paidRefreshes = 0;
    int lastBattleTime = 0;
    /// The day whose battles and daily rewards are counted.
    int day = 0;
    int playsToday = 0;
    /// A bit for each `EDimWarDayRewardType` claimed.
    int dayRewards = 0;
    /// The hero piece chosen as the week's reward; 0 until one is.
    int seasonReward = 0;
    /// Five slots; empty until the client sends a team.
    List<LeagueSlot> defence;
    /// Numbers 1 to 3 in order; empty until they are asked for.
    List<LeagueOpponent> opponents;
    /// The opponent of the battle that has begun and not ended; 0 for none.
    int fighting = 0;

    // The last week, which the reward of its standing pays. `weekReward` is an `ERewardRecvState`.
    int weekReward = 2;
    int lastPoints = 0;
    int lastRank = 0;
    int lastUserCount = 0;
    int lastSeasonReward = 0;
};

/// The player's run in one rift.
struct RiftProgress {
    static void Describe(Type<RiftProgress>& type);

    /// The rift's running number; 0 before the first visit.
    int number = 0;
    int stage = 1;
    int normalWins = 0;
    int promotionWins = 0;
    int dEnergy = 0;
    /// The last energy quest claimed; 0 for none.
    int claimedQuest = 0;
    /// The last daily gift of P-energy.
    int pEnergyTime = 0;
    /// The snapshot that other players fight: written by the client at each start.
    std::string deck;
    int deckPower = 0;
    /// The opponents of the band last searched, as the client is sent them.
    int band = 0;
    List<std::string> opponentNicks;
    List<int> opponentPowers;
    List<std::string> opponentDecks;
    /// The combat power of the opponent of the battle that has begun and not ended; -1 for none.
    int fighting = -1;
};

/// The rift before the running one, as the player finished it.
struct FinishedRift {
    static void Describe(Type<FinishedRift>& type);

    int number = 0;
    int dEnergy = 0;
    int claimedQuest = 0;
    int rank = 0;
    int userCount = 0;
    /// An `ERewardRecvState`.
    int reward = 0;
};

struct Account {
    static void Describe(Type<Account>& type);

    int64_t number = 0;
    std::string nick;
    bool hasChosenNick = false;
    /// One of the players that the server invents.
    bool isMadeUp = false;
    std::string country;
    int series = 0;
    int createdTime = 0;
    /// The account's last request. A new day or week is noticed by it.
    int lastSeenTime = 0;
    int64_t tutorials = 0;
    /// An `ELobbyUiType` and an `EAccountTransfer`.
    int lobbyView = 0;
    int transferAnswer = 0;
    bool isLinked = false;
    int guild = 0;
    bool hasAnsweredSurvey = false;
    List<std::string> usedCoupons;
    /// By serial number.
    Dictionary<int64_t, Mail> mails;
    int lastMailSerial = 0;
    /// By the other player's number.
    Dictionary<int64_t, Friendship> friends;

    int exp = 0;
    int gold = 0;
    int crystals = 0;
    int honor = 0;
    int friendPoints = 0;
    /// Received while away, and not yet reported.
    int newFriendPoints = 0;
    int guildCoins = 0;
    int piecePoints = 0;
    int riftPoints = 0;
    int riftEnergy = 0;
    Gauge stamina;
    Gauge robotStamina;

    /// The amount by item id.
    Dictionary<int, int> items;
    Dictionary<int, Hero> heroes;
    int leader = 0;
    /// Beside the first.
    int extraDecks = 0;
    int refineryLevel = 1;
    /// By serial number.
    Dictionary<int, OwnedOrb> orbs;
    int lastOrbSerial = 0;
    Dictionary<int, Robot> robots;
    int equippedRobot = 0;
    /// The level by part id.
    Dictionary<int, int> robotParts;
    /// By part id.
    Dictionary<int, PartUpgrade> partUpgrades;

    Dictionary<int, StageProgress> stages;
    /// By weekday, Monday being 1.
    Dictionary<int, DungeonProgress> weekdayDungeons;
    Dictionary<int, DungeonProgress> eventDungeons;
    TowerProgress tower;
    /// In the running season.
    TowerProgress seasonTower;

    /// By condition key. A chain that is absent stands at its first quest.
    Dictionary<int, QuestProgress> quests;
    /// By sub type.
    Dictionary<int, QuestProgress> eventQuests;
    /// Its id is 0 once the guide is finished.
    QuestProgress guideQuest;
    int guideEndTime = 0;
    Attendance dailyAttendance;
    Attendance eventAttendance;
    Attendance newcomerAttendance;
    Attendance returnerAttendance;
    int onTimeGiftTime = 0;
    PushReward pushReward;

    RotatingShop itemShop;
    RotatingShop honorShop;
    RotatingShop guildShop;
    RotatingShop piecePointShop;
    RotatingShop riftShop;
    PieceShop pieceShop;
    BlackShop blackShop;
    /// By row of the paid shop.
    Dictionary<int, Purchase> purchases;
    /// The open piece draw of each draw product.
    Dictionary<int, PieceDraw> pieceDraws;
    Pass pass;
    int freeGachaTime = 0;
    int nickChangeTime = 0;
    int staminaPurchases = 0;
    int staminaPurchaseTime = 0;
    /// Of the products that have a daily limit and no counter in the client, by row.
    Dictionary<int, int> productsBoughtToday;
    int goldBuffEndTime = 0;
    int heroExpBuffEndTime = 0;
    int expBuffEndTime = 0;
    int advertTime = 0;
    int advertReward = 0;
    int advertViews = 0;

    int researchSlots = 1;
    /// By slot, from 1.
    Dictionary<int, Research> research;
    /// The open cells of the power board, by slot.
    Dictionary<int, BoardCell> powerBoard;
    /// When each subject may be researched again.
    Dictionary<int, int> researchCoolTimes;
    TimeEnchant enchant;

    LeagueProgress league;
    RiftProgress rift;
    FinishedRift previousRift;
};

} // namespace orvex::server
