/*
 * Applies the rewards, prices and item costs of server replies to the balances and inventory in
 * UserManager. Rewards and price lists pass through a Ledger that lives for one call, and its
 * currency totals are lost unless Settle is called at the end. Item costs skip the ledger and
 * reduce their stacks directly. MergeRewards changes no balance: it only condenses a reward list
 * into fewer entries.
 */
#include "net/OrvexRPGNetwork.h"
#include "features/pvp/DimRiftManager.h"
#include "foundation/LogManager.h"
#include "platform/scene/Time.h"
#include "protocol/common/MakeReward.h"
#include "protocol/common/Reward.h"
#include "protocol/item/ItemRecords.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/pass/PowerBoardManager.h"
#include "tables/records/items/ItemData.h"

namespace orvex {

namespace {

using enum ERewardType;

/// A price that only the client's own table knows.
constexpr auto R_COIN = ERewardType(11);

// Getter and setter share one name in UserManager, so the two parameter types select the right
// overload when the table names it twice.
template <int (*Get)(), void (*Set)(int)>
void AddToBalance(int amount)
{
    Set(Get() + amount);
}

template <ObInt& (*Get)()>
void AddToObservable(int amount)
{
    Get().Value(Get().Value() + amount);
}

/// The rift energy lives with the rift, and only while the rift manager exists.
void AddToRiftEnergy(int amount)
{
    if (DimRiftManager::IsInstantiated()) {
        ObInt& energy = DimRiftManager::Instance()->UserRiftPEnergy();
        energy.Value(energy.Value() + amount);
    }
}

/// Rewards and prices number their currencies alike.
struct Currency {
    ERewardType kind;
    void (*add)(int amount);
};

/// In the order in which the totals of a list are applied. Piece points are not among them: only a single price moves
/// them (`ProcessPrice`), and rewards and price lists leave them alone.
constexpr std::array Currencies{
    Currency{RW_STAMINA, AddToBalance<UserManager::staminaServer, UserManager::staminaServer>},
    Currency{RW_GOLD, AddToBalance<UserManager::goldServer, UserManager::goldServer>},
    Currency{RW_GEM, AddToBalance<UserManager::crystalServer, UserManager::crystalServer>},
    Currency{RW_TITANFRAME_STAMINA,
             AddToBalance<UserManager::titanframeStaminaServer, UserManager::titanframeStaminaServer>},
    Currency{RW_HONOR, AddToObservable<UserManager::UserHonor>},
    Currency{RW_FRIENDPOINT, AddToObservable<UserManager::UserFriendPoint>},
    Currency{RW_USEREXP, AddToObservable<UserManager::UserExp>},
    Currency{R_COIN, AddToObservable<UserManager::UserRCoin>},
    Currency{RW_GUILD_COIN, AddToObservable<UserManager::UserGuildCoin>},
    Currency{RW_DIM_RIFT_POINT, AddToObservable<UserManager::UserRiftPoint>},
    Currency{RW_DIM_RIFT_PENERGY, AddToRiftEnergy},
};

/// The changes of one reply. Items, orbs and heroes are added at once; currencies are summed until `Settle`.
class Ledger {
public:
    void Credit(const S_REWARD& reward)
    {
        // Orbs are taken out here because AddOrb needs the serial number, which the shared Credit
        // below does not receive. They count as items for the update stamp.
        if (ERewardType(reward.RewardType()) == RW_ORB) {
            hasItem = true;
            UserManager::AddOrb(reward.SerialNo(), reward.RewardId(), true);
        } else {
            // This record's count doubles as the evolution: a new hero with a count of 3 starts at
            // evolution 3. Gacha rewards carry the evolution in a field of their own.
            Credit(ERewardType(reward.RewardType()), reward.RewardId(), reward.RewardCount(), reward.RewardCount());
        }
    }

    void Credit(const S_GACHA_REWARD& reward)
    {
        Credit(ERewardType(reward.RewardType()), reward.RewardId(), reward.RewardCount(), reward.RewardEvolution());
    }

    /// An entry that fails costs only itself.
    void CreditAll(const auto& rewards)
    {
        for (const auto& reward : rewards)
            Guard("reward", [&] { Credit(reward); });
    }

    void Charge(const S_PRICE& price)
    {
        // User experience is never taken away as a price. Other counts are negated, so a price of
        // 50 gold enters the totals as -50.
        if (const auto kind = ERewardType(price.PriceType()); kind != RW_USEREXP)
            Sum(kind, -price.PriceCount());
    }

    void Settle() const
    {
        // Each currency is written at most once: rewards of 100 and 50 gold cause a single change
        // of 150. A total of zero causes no write at all.
        for (size_t i = 0; i < Currencies.size(); ++i) {
            if (m_totals[i] != 0)
                Currencies[i].add(m_totals[i]);
        }
    }

    bool hasItem = false;
    bool hasHero = false;

private:
    void Credit(ERewardType kind, int id, int count, int evolution)
    {
        if (kind == RW_ITEM) {
            UserManager::AddItem(id, id, count, false, true);
            hasItem = true;
        } else if (kind == RW_KESTREL) {
            // A hero already owned is neither added again nor given the new evolution, but hasHero
            // is set either way.
            if (!UserManager::GetCharacterID(id))
                UserManager::AddCharacter(id)->SetEvolution(evolution);
            hasHero = true;
        } else if (kind != R_COIN) {
            // R_COIN is a currency only among prices. A reward bearing the same number is dropped
            // here, while Charge sums it.
            Sum(kind, count);
        }
    }

    void Sum(ERewardType kind, int amount)
    {
        // The position in Currencies is also the position in m_totals. A kind without a row there
        // is silently ignored.
        const auto currency = std::ranges::find(Currencies, kind, &Currency::kind);
        if (currency != Currencies.end())
            m_totals[currency - Currencies.begin()] += amount;
    }

    // The braces start every total at zero, which Sum and Settle rely on. The size follows the
    // table, so a new currency needs only a new row.
    std::array<int, Currencies.size()> m_totals{};
};

void StampItems()
{
    UserManager::userItemUpdatedTime(Time::time());
}

/// Of one kind, and for items, orbs and heroes of one id: matched by id alone, or by kind alone, different things
/// were shown as one.
bool ShowAsOne(const S_REWARD& first, const S_REWARD& second)
{
    const auto kind = ERewardType(first.RewardType());
    const bool hasIdentity = kind == RW_ITEM || kind == RW_ORB || kind == RW_KESTREL;
    // Two gold rewards match whatever their ids, while items 5 and 6 stay separate.
    return first.RewardType() == second.RewardType() && (!hasIdentity || first.RewardId() == second.RewardId());
}

} // namespace

void OrvexRPGNetwork::ProcessReward(const S_REWARD& rewardInfo)
{
    // An orb has a notice of its own.
    ProcessRewardList({rewardInfo}, ERewardType(rewardInfo.RewardType()) != RW_ORB);
}

void OrvexRPGNetwork::ProcessRewardList(const List<S_REWARD>& lstRewards, bool bNotice)
{
    Ledger ledger;
    ledger.CreditAll(lstRewards);
    // bNotice holds back only the time stamps; the inventory and the balances change regardless.
    if (bNotice && ledger.hasItem)
        StampItems();
    if (bNotice && ledger.hasHero)
        UserManager::userKestrelUpdatedTime(Time::time());
    ledger.Settle();
}

void OrvexRPGNetwork::ProcessGachaRewardList(const List<S_GACHA_REWARD>& lstRewards)
{
    Ledger ledger;
    ledger.CreditAll(lstRewards);
    if (ledger.hasItem)
        StampItems();
    // Raised before Settle, so a listener called from here still reads the old currency balances.
    if (ledger.hasHero)
        UserManager::onKestrelUpdated.Raise();
    ledger.Settle();
}

void OrvexRPGNetwork::ProcessPrice(const S_PRICE& priceInfo)
{
    if (EPriceType(priceInfo.PriceType()) == EPriceType::PT_PIECE_POINT)
        return AddToObservable<UserManager::UserPiecePoint>(-priceInfo.PriceCount());
    ProcessPriceList({priceInfo});
}

void OrvexRPGNetwork::ProcessPriceList(const List<S_PRICE>& lstPrices)
{
    Ledger ledger;
    for (const S_PRICE& price : lstPrices)
        ledger.Charge(price);
    ledger.Settle();
}

bool OrvexRPGNetwork::ProcessItem(const S_ITEM& itemInfo, bool bNotice)
{
    const Ref<GameItem> stack = UserManager::GetItemID(itemInfo.Id());
    // Without a stack of this item nothing is deducted or logged.
    if (!stack)
        return false;

    // Count is the amount used up: a count of 3 goes to both the stack and the log as -3.
    stack->AddAmount(-itemInfo.Count());
    // The token balance mirrors its stack, so it is read after the deduction.
    if (itemInfo.Id() == PowerBoardManager::POWER_TOKEN_ITEM_ID)
        UserManager::UserPowerToken().Value(stack->amount());
    LogManager::AddItemLog(ItemData::GetTableData(itemInfo.Id()), -itemInfo.Count());

    if (itemInfo.Count() == 0)
        return false;
    if (bNotice)
        StampItems();
    return true;
}

bool OrvexRPGNetwork::ProcessItemList(const List<S_ITEM>& lstItems, bool bNotice)
{
    bool hasChanged = false;
    // Each item is processed without a stamp, so the list gets one at most. The |= always
    // evaluates its right side, so items after the first change are still deducted.
    for (const S_ITEM& item : lstItems)
        hasChanged |= ProcessItem(item, false);
    if (bNotice && hasChanged)
        StampItems();
    return hasChanged;
}

List<S_REWARD> OrvexRPGNetwork::MergeRewards(const List<S_REWARD>& lstRewards, int iUserExp, int iGold)
{
    List<S_REWARD> merged;
    // Experience and gold enter first so that list entries of the same kind fold into them: iGold
    // 100 and a gold reward of 50 become one entry of 150.
    if (iUserExp > 0)
        merged.Add(MakeReward(RW_USEREXP, 0, iUserExp));
    if (iGold > 0)
        merged.Add(MakeReward(RW_GOLD, 0, iGold));

    for (const S_REWARD& reward : lstRewards) {
        // Entries without a positive count or a type would show nothing, and they are left out.
        if (reward.RewardCount() <= 0 || reward.RewardType() == 0)
            continue;
        const int index = merged.FindIndex([&](const S_REWARD& entry) { return ShowAsOne(entry, reward); });
        if (index < 0)
            merged.Add(reward);
        else
            merged[index] = AddReward(merged[index], reward.RewardCount());
    }
    return merged;
}

// Only the count changes in the new record. Merged orbs of one id therefore keep the serial number
// of the first.
S_REWARD OrvexRPGNetwork::AddReward(const S_REWARD& rewardOrg, int iCount)
{
    return iCount == 0 ? rewardOrg : rewardOrg.ToBuilder().SetRewardCount(rewardOrg.RewardCount() + iCount).Build();
}

} // namespace orvex
