/*
 * Takes payments out of a player's account and puts rewards into it. One table ties a currency's
 * price type and reward type to its account field, its refusal code and its quest counters, so
 * Charge and Grant reach the same balance. Price lists end in Charge, and reward packs are drawn
 * first and then passed entry by entry to Grant, which leaves heroes, orbs and experience to their
 * own helpers. Charges check the balance before they subtract, and then report the spending to the
 * quests.
 */
#include "server/game/Turn.h"

#include <climits>

namespace orvex::server {

namespace {

using enum EPriceType;
using enum ERewardType;
using enum EResultCode;

constexpr int PowerTokenItem = 1100;
constexpr int ExpGemItem = 1006;

// Charge finds a row by `price` and Grant by `reward`. Power tokens have no row, because Charge
// takes them from the items.
struct Currency {
    EPriceType price;
    ERewardType reward;
    int& (*balance)(Account&);
    EResultCode shortage;
    /// The quest conditions that count it, if any.
    std::string_view earned = {};
    std::string_view spent = {};
    ESpending spending = ESpending::NONE;
};

template <int Account::*Field>
int& Plain(Account& account)
{
    return account.*Field;
}

template <Gauge Account::*Field>
int& Regenerating(Account& account)
{
    return (account.*Field).value;
}

constexpr Currency Currencies[] = {
    {PT_GOLD, RW_GOLD, Plain<&Account::gold>, RC_NOT_ENOUGH_GOLD, "GOLD_EARN_COUNT", "GOLD_USE_COUNT", ESpending::GOLD},
    {PT_GEM, RW_GEM, Plain<&Account::crystals>, RC_NOT_ENOUGH_GEM, "CRYSTAL_EARN_COUNT", {}, ESpending::CRYSTAL},
    {PT_HONOR, RW_HONOR, Plain<&Account::honor>, RC_NOT_ENOUGH_HONOR_POINT, "HONOR_EARN_COUNT", {}, ESpending::HONOR},
    {PT_STAMINA,
     RW_STAMINA,
     Regenerating<&Account::stamina>,
     RC_NOT_ENOUGH_STAMINA,
     {},
     "STAMINA_USE_COUNT",
     ESpending::STAMINA},
    {PT_TITANFRAME_STAMINA, RW_TITANFRAME_STAMINA, Regenerating<&Account::robotStamina>, RC_NOT_ENOUGH_STAMINA},
    {PT_FRIENDPOINT, RW_FRIENDPOINT, Plain<&Account::friendPoints>, RC_NOT_ENOUGH_FRIEND_POINT},
    {PT_GUILD_COIN, RW_GUILD_COIN, Plain<&Account::guildCoins>, RC_NOT_ENOUGH_GUILD_COIN},
    {PT_PIECE_POINT, RW_PIECE_POINT, Plain<&Account::piecePoints>, RC_NOT_ENOUGH_PRICE},
    {PT_DIM_RIFT_POINT, RW_DIM_RIFT_POINT, Plain<&Account::riftPoints>, RC_NOT_ENOUGH_PRICE},
    {PT_DIM_RIFT_PENERGY, RW_DIM_RIFT_PENERGY, Plain<&Account::riftEnergy>, RC_NOT_ENOUGH_PRICE},
};

template <class Kind>
const Currency& FindCurrency(Kind Currency::*field, Kind kind, EResultCode otherwise)
{
    const auto found = std::ranges::find(Currencies, kind, field);
    Require(found != std::end(Currencies), otherwise);
    return *found;
}

// Adds in 64 bits, since the sum of two ints could overflow before it is compared: INT_MAX - 5 and
// 10 give INT_MAX.
void AddWithinRange(int& total, int amount)
{
    total = static_cast<int>(std::min<int64_t>(int64_t{total} + amount, INT_MAX));
}

/// Each entry has its own share of the chances; what they leave over gives nothing.
Row DrawEntry(Row group, RandomSource& random)
{
    constexpr int Steps = 1'000'000;
    const int roll = random.Range(0, Steps);
    // The shares add up along the list: with chances of 0.25 and 0.5, rolls below 250,000 take the
    // first entry, rolls below 750,000 the second, and the others fall through to the empty row,
    // which DrawPack skips.
    float share = 0;
    for (const Row entry : group.Records("m_lstItems")) {
        share += entry.Float("m_fProb");
        if (roll < std::lround(share * Steps))
            return entry;
    }
    return {};
}

} // namespace

S_PRICE MakePrice(EPriceType type, int count)
{
    return S_PRICE::CreateBuilder().SetPriceType(static_cast<int>(type)).SetPriceCount(count).Build();
}

S_ITEM MakeItem(int id, int count)
{
    return S_ITEM::CreateBuilder().SetId(id).SetCount(count).Build();
}

ERewardType RewardTypeNamed(const std::string& name)
{
    return FromJson<ERewardType>(name);
}

EPriceType PriceTypeNamed(const std::string& name)
{
    // These two names differ from the enum's; the others only lack the prefix, as GOLD becomes
    // PT_GOLD.
    if (name == "CRYSTAL")
        return PT_GEM;
    if (name == "FRIEND_POINT")
        return PT_FRIENDPOINT;
    return FromJson<EPriceType>("PT_" + name);
}

S_PRICE Payment::price() const
{
    return currencies.Get(0, MakePrice({}, 0));
}

int Payment::AmountOf(EPriceType type) const
{
    int amount = 0;
    for (const S_PRICE& paid : currencies)
        amount += paid.PriceType() == static_cast<int>(type) ? paid.PriceCount() : 0;
    return amount;
}

S_PRICE Turn::Charge(EPriceType type, int amount)
{
    // A negative amount would pass the balance check and raise the balance.
    Require(amount >= 0, RC_INVALID_PACKET);
    if (type == PT_POWER_TOKEN) {
        ChargeItem(PowerTokenItem, amount);
        return MakePrice(type, amount);
    }

    const Currency& currency = FindCurrency(&Currency::price, type, RC_NOT_EXIST_PRICE_TYPE);
    Require(currency.balance(account) >= amount, currency.shortage);
    currency.balance(account) -= amount;
    AdvanceQuests(currency.spent, amount);
    AdvanceEventQuests(currency.spending, amount);
    return MakePrice(type, amount);
}

S_ITEM Turn::ChargeItem(int id, int count)
{
    Require(count >= 0, RC_INVALID_PACKET);
    Require(account.items.Get(id) >= count, RC_NOT_ENOUGH_ITEM);
    if ((account.items.GetOrAdd(id) -= count) == 0)
        account.items.Remove(id);
    if (id == ExpGemItem)
        AdvanceEventQuests(ESpending::EXP_GEM, count);
    return MakeItem(id, count);
}

Payment Turn::ChargePriceList(int id, int earlierPurchases)
{
    if (id == 0)
        return {};
    const Row list = tables["CONTENT_PRICELIST"].Get(id, RC_NOT_EXIST_PRICE_INFO);
    const std::string kind = list.String("m_eListType");
    Require(kind != "MARKET_COST", RC_NOT_EXIST_PRICE_TYPE);

    List<Row> due = kind == "NONE" ? List<Row>() : list.Records("m_lstPriceData");
    // A rising price charges one entry, and purchases past the end keep paying the last: with
    // three entries, 0, 1 and 2 earlier purchases pick them in turn, and 5 picks the third again.
    // An empty list must stay out, since clamp needs an upper bound that is not below 0.
    if (kind == "INCREASE_COST" && !due.IsEmpty())
        due = {due[std::clamp(earlierPurchases, 0, due.Count() - 1)]};

    Payment payment;
    // A refusal at the second currency leaves the first already taken from the account in memory,
    // so the refusal has to end the request.
    for (const Row price : due) {
        if (price.String("m_ePriceType") != "NONE")
            payment.currencies.Add(Charge(PriceTypeNamed(price.String("m_ePriceType")), price.Int("m_iAmount")));
    }
    return payment;
}

List<S_REWARD> Turn::Grant(ERewardType type, int id, int count)
{
    // Must come before the check of the count: for a hero `count` is the evolution, and 0 asks for
    // the hero's own grade.
    if (type == RW_KESTREL)
        return {GrantHero(id, count)};
    if (count <= 0)
        return {};

    if (type == RW_ORB) {
        List<S_REWARD> orbs;
        while (orbs.Count() < count)
            orbs.Add(GrantOrb(id));
        return orbs;
    }
    if (type == RW_ITEM) {
        AddWithinRange(account.items.GetOrAdd(id), count);
    } else if (type == RW_USEREXP) {
        GrantExp(count);
    } else {
        const Currency& currency = FindCurrency(&Currency::reward, type, RC_NOT_EXIST_REWARD_TYPE);
        AddWithinRange(currency.balance(account), count);
        AdvanceQuests(currency.earned, count);
    }
    return {MakeReward(type, id, count)};
}

List<S_REWARD> Turn::GrantColumns(Row row, std::string_view type, std::string_view id, std::string_view count)
{
    // The type is read only after this check, so a row with a count of 0 needs no valid type.
    if (row.Int(count) <= 0)
        return {};
    return Grant(FromJson<ERewardType>(row[type]), row.Int(id), row.Int(count));
}

void Turn::GrantExp(int amount)
{
    const int levelBefore = level();
    AddWithinRange(account.exp, amount);
    // The table's deck count includes one that is not extra, so 3 gives 2. Decks that the account
    // already has beyond that are kept.
    account.extraDecks = std::max(account.extraDecks, levelRow().Int("m_iDeckCount") - 1);
    // As in the client, several levels at once give the stamina of the last one only.
    if (level() > levelBefore)
        AddWithinRange(account.stamina.value, levelRow().Int("m_iRewardStamina"));
}

S_REWARD Turn::GrantHero(int id, int evolution)
{
    if (!account.heroes.ContainsKey(id))
        return MakeReward(RW_KESTREL, id, AddHero(id, evolution).evolution);
    const Row hero = tables["CONTENT_KESTREL"].Get(id, RC_NOT_EXIST_KESTREL);
    return Grant(RW_ITEM, hero.Int("m_iKestrelPieceID"), hero.Int("m_iKestrelPiece")).First();
}

S_REWARD Turn::GrantOrb(int id)
{
    // The counter stays in the account and only rises here, so removing an orb does not free its
    // number.
    const int serial = ++account.lastOrbSerial;
    account.orbs.Add(serial, {id});
    return MakeReward(RW_ORB, id, 1).ToBuilder().SetSerialNo(serial).Build();
}

List<S_REWARD> Turn::GrantPack(int id)
{
    List<S_REWARD> granted;
    for (const S_REWARD& drawn : DrawPack(id))
        granted.AddRange(Grant(static_cast<ERewardType>(drawn.RewardType()), drawn.RewardId(), drawn.RewardCount()));
    return granted;
}

List<S_REWARD> Turn::DrawPack(int id)
{
    List<S_REWARD> drawn;
    if (id == 0)
        return drawn;
    for (const Row group : tables["CONTENT_REWARD"].Get(id, RC_NOT_EXIST_REWARD_INFO).Records("m_lstGroups")) {
        if (const Row entry = DrawEntry(group, random)) {
            const int least = entry.Int("m_iAmount");
            // Range leaves out its upper end, hence the 1. A maximum below the least amount is
            // ignored: 3 and 0 give 3, while 3 and 5 give 3 to 5.
            const int count = random.Range(least, std::max(least, entry.Int("m_iAmountMax")) + 1);
            drawn.Add(MakeReward(RewardTypeNamed(entry.String("m_eType")), entry.Int("m_iItemID"), count));
        }
    }
    return drawn;
}

Hero& Turn::AddHero(int id, int evolution)
{
    const Row row = tables["CONTENT_KESTREL"].Get(id, RC_NOT_EXIST_KESTREL);
    // Checked before GetOrAdd, so that a refusal leaves no blank hero behind.
    Require(!account.heroes.ContainsKey(id), RC_ALREADY_OWN_KESTREL);
    Hero& hero = account.heroes.GetOrAdd(id);
    hero.id = id;
    // A grade of 3 with no evolution given makes 3; a grade of 0 still makes 1.
    hero.evolution = std::clamp(std::max(evolution, row.Int("m_iGrade")), 1, Hero::MaxEvolution);
    return hero;
}

Robot& Turn::AddRobot(int id)
{
    const Row row = tables["CONTENT_TITANFRAME"].Get(id, RC_NOT_EXIST_TITANFRAME);
    Robot& robot = account.robots.GetOrAdd(id);
    robot.id = id;
    robot.energy = {Robot::FullEnergy, now};
    robot.parts = row.Ints("m_dicDefaultEquip");
    // TryAdd leaves a part that the account already has as it is.
    for (const int part : robot.parts)
        account.robotParts.TryAdd(part, 1);
    return robot;
}

} // namespace orvex::server
