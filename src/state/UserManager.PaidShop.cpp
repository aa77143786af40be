/*
 * Records paid-shop purchases and answers what may be bought, claimed or shown. A purchase enters
 * through SetShopBMBuyInfo, which updates the monthly, growth or attendance state belonging to the
 * product, stores a record by product id and then raises the matching event. The checks combine
 * that record with the product's table row, the player's level and the server clock. The three
 * monthly packages share one set of rules through slots that refer to UserManager's own static
 * pointers and events.
 */
#include "state/UserManager.h"

#include "assets/ClientConfig.h"
#include "features/shop/ShopItemOpenManager.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "startup/PlinthManager.h"
#include "state/Packages.h"
#include "tables/records/shops/GrowthPackageData.h"
#include "tables/records/shops/ShopBMData.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

namespace {

using PACKAGE_KIND = ShopBMData::EVENT_PACKAGE_KIND;
using SHOP_KIND = ShopData::SHOP_KIND;

/// Where one kind of monthly package is kept, and who hears of it.
struct MonthSlot {
    // The null test has to come first: the other checks call this before they touch the package,
    // so it is their guard as well.
    bool isRunning() const { return package && package->m_bIsAvailable(); }
    bool isReceivable() const { return isRunning() && ServerClock::IsDailyRefreshLocal(package->GetRecvTime()); }
    // Renewal opens before the package runs out. If the alarm value were 5, a package with 4 days
    // left could be bought again and one with 5 could not. With nothing running the answer is yes,
    // and GetRemainDays is not reached.
    bool isRePurchasable() const { return !isRunning() || package->GetRemainDays() < ShopBMData::MONTH_PACK_ALARM_DAY; }

    // Can be const although it changes the package, because the slot holds references and the
    // constness of the slot does not reach what they refer to.
    void RecordClaim(int time) const
    {
        if (!package)
            return;
        package->SetRecvTime(time);
        // Raised after the time is written, so a listener that asks whether the reward is
        // receivable gets the new answer.
        changed.Raise();
    }

    // A reference to the static pointer, not a copy: SetShopBMBuyInfo puts a new package object in
    // place on a purchase, and a copied Ref would go on pointing to the old one.
    Ref<MonthPackInfo>& package;
    Event<>& changed;
};

const MonthSlot crystalSlot{UserManager::userMonthPackInfo, UserManager::OnUpdateMonthPackInfo};
const MonthSlot goldSlot{UserManager::userGoldMonthPackInfo, UserManager::OnUpdateGoldMonthPackInfo};
const MonthSlot tokenSlot{UserManager::userPowerTokenMonthPackInfo, UserManager::OnUpdatePowerTokenMonthPackInfo};

/// Null for a product that is no monthly package.
const MonthSlot* SlotOf(const ShopBMData& product)
{
    switch (product.m_ePackageKind) {
    case PACKAGE_KIND::MONTH: return &crystalSlot;
    case PACKAGE_KIND::GOLD_MONTH: return &goldSlot;
    case PACKAGE_KIND::POWER_TOKEN_MONTH: return &tokenSlot;
    default: return nullptr;
    }
}

// The comparison is strict, so a purchase made at the exact moment the sale starts belongs to the
// current sale.
bool IsBeforeSale(const ShopBMData& product, int buyTime)
{
    return VornDefines::GetDateTime(buyTime) < product.m_ConStartTime;
}

/// Whether a purchase no longer counts towards the product's limit.
bool IsFromEarlierSale(const ShopBMData& product, int buyTime)
{
    // A product without a limit has no count to give back, so its purchases do not lapse. With a
    // limit of 1, a purchase dated before the present start no longer uses up that one.
    return product.m_iConBuyCount >= 1 && IsBeforeSale(product, buyTime);
}

// Chooses the event by shop kind, and kinds that reach the default stay silent. Growth and
// attendance events carry the product id, so a listener can tell which product changed.
void AnnouncePurchase(const ShopBMData& product, int productId)
{
    switch (product.m_eShopKind) {
    case SHOP_KIND::PACKAGE:
    case SHOP_KIND::CRYSTAL:
    case SHOP_KIND::SPECIAL_PACKAGE:
    case SHOP_KIND::POWER_TOKEN:
    case SHOP_KIND::KESTREL_SHOP:
    case SHOP_KIND::KESTREL_SHOP_DISCOUNT:
    case SHOP_KIND::SERIES_PACKAGE: UserManager::OnUpdateBMInfo.Raise(); break;
    case SHOP_KIND::EVENT:
        // The two tests are independent: an event product that is neither monthly nor level-based
        // raises nothing.
        if (const MonthSlot* slot = SlotOf(product))
            slot->changed.Raise();
        if (product.m_bIsLevel())
            UserManager::OnUpdateGrowthPackInfo.Raise(productId);
        break;
    case SHOP_KIND::ATTEND_PACKAGE: UserManager::OnUpdateAttendPack.Raise(productId); break;
    default: break;
    }
}

/// The product's first step, in table order, that is in a state for which `matches` holds.
template <class Test>
Ref<GrowthPackInfo> FindGrowthStep(int productId, Test matches)
{
    // Callers rely on a null result when no step of the product is in the wanted state.
    return UserManager::userGrowthPackInfoList.Find(
        [&](const Ref<GrowthPackInfo>& step) { return step->m_iId == productId && matches(step->GetState()); });
}

Ref<GrowthPackInfo> FirstClaimableStep(int productId)
{
    return FindGrowthStep(productId, [](auto state) { return state == GrowthPackInfo::STATE::COMPLETE; });
}

bool IsAttendPackOfferedInCountry(int productId)
{
    // The country list concerns the first attendance package alone, and the iOS test server
    // setting lifts it.
    if (productId != UserManager::ATTEND_PACKAGE_1_SHOP_ID || ClientConfig::ConnectiOSTestServer)
        return true;
    const auto& countries = UserManager::LIST_COUNTRY_CODE_ATTEND_PACK_1;
    // Without a PlinthManager instance there is no country to compare, so the package counts as
    // offered and Instance() is not called.
    return !PlinthManager::IsInstantiated() || std::ranges::count(countries, PlinthManager::Instance()->Country()) > 0;
}

} // namespace

std::optional<UserManager::S_BUY_INFO> UserManager::GetShopBMBuyInfo(int iShopBMId)
{
    // Hands out a copy, so the result stays valid when the dictionary changes later, but it does
    // not follow such changes.
    const S_BUY_INFO* record = s_dicBMShopBuyInfo.Find(iShopBMId);
    return record ? std::optional(*record) : std::nullopt;
}

// What iRecvParam means depends on the product: a claim time for a monthly package, a progress
// parameter for a growth package. An id that is negative or has no table row leaves all state
// untouched and raises no event.
void UserManager::SetShopBMBuyInfo(int iShopBMId, int iBuyCount, int iBuyTime, int iMonthProductEndTime, int iRecvParam,
                                   bool bReceivedBonusGem)
{
    const auto product = iShopBMId >= 0 ? ShopBMData::GetTableData(iShopBMId) : nullptr;
    if (!product)
        return;

    if (const MonthSlot* slot = SlotOf(*product)) {
        // Buying again while the package runs must not make today's reward claimable twice.
        const int claimTime = slot->isRunning() ? slot->package->GetRecvTimeStamp() : iRecvParam;
        // The claim time has to be read from the old package before this line replaces it. If
        // today's reward was claimed at 1000 and the renewal arrives with iRecvParam 0, the new
        // package still carries 1000. If the old package had ended, the 0 would be taken.
        slot->package = MakeRef<MonthPackInfo>(iShopBMId, iBuyTime, iBuyCount, iMonthProductEndTime, claimTime);
        if (claimTime != 0)
            slot->RecordClaim(claimTime);
    } else if (product->m_bIsLevel()) {
        SetGrowthPackageInfoList(iShopBMId, iRecvParam);
    }

    // A lapsed purchase is still stored, but with a count of 0. With a limit of 2 and two
    // purchases from the sale before, the record says 0 and the product can be bought twice more.
    // Code that merely asks whether a record exists still finds one.
    const bool isStale = IsFromEarlierSale(*product, iBuyTime);
    // Event products also lose their end time and received parameter when the purchase has lapsed;
    // other kinds keep both.
    const bool isStalePackage = isStale && product->m_eShopKind == SHOP_KIND::EVENT;
    const S_BUY_INFO record = S_BUY_INFO::CreateBuilder()
                                  .SetId(iShopBMId)
                                  .SetBuyCount(isStale ? 0 : iBuyCount)
                                  .SetBuyTime(iBuyTime)
                                  .SetMonthProductEndTime(isStalePackage ? 0 : iMonthProductEndTime)
                                  .SetRecvParam(isStalePackage ? 0 : iRecvParam)
                                  .SetIsRecvGemBonus(bReceivedBonusGem)
                                  .Build();
    s_dicBMShopBuyInfo.Set(iShopBMId, record);
    // Built from the finished record, so it sees the adjusted count and not the raw arguments.
    if (product->m_bIsAttendPack())
        SetAttendPackageInfo(record);
    // Comes last, so listeners that read the record or the package back find the new values.
    AnnouncePurchase(*product, iShopBMId);
}

void UserManager::SetBMShopBuyInfoList(const List<S_BUY_INFO>& lstBuyInfo)
{
    // Takes the same path as a single purchase, so events are raised per record. Products absent
    // from the list keep the record they had.
    for (const S_BUY_INFO& record : lstBuyInfo) {
        SetShopBMBuyInfo(record.Id(), record.BuyCount(), record.BuyTime(), record.MonthProductEndTime(),
                         record.RecvParam(), record.IsRecvGemBonus());
    }
}

void UserManager::UpdateBMBuyInfo(const List<P_BM_SHOP_CHANGED_LIST_ACK::Types::S_BM_SHOP_CHANGED_LIST>& lstChangedBM)
{
    for (const auto& changed : lstChangedBM) {
        // Find gives a pointer into the dictionary, so the assignment below rewrites the stored
        // record itself. Just the count goes back to 0; the purchase time, end time and received
        // parameter stay, and no event is raised. Products without a record are passed over.
        S_BUY_INFO* record = s_dicBMShopBuyInfo.Find(changed.Id());
        if (record && changed.BuyCount() >= 1 && record->BuyTime() < changed.StartTime())
            *record = record->ToBuilder().SetBuyCount(0).Build();
    }
}

bool UserManager::CheckShopBMBuyInfo(const Ref<const ShopBMData>& shopBMData)
{
    if (!shopBMData)
        return false;
    const auto record = GetShopBMBuyInfo(shopBMData->m_iId);
    // The stored count is not taken as it stands: a purchase from before the sale start counts as
    // none, and so does a missing record.
    const int purchases = record && !IsFromEarlierSale(*shopBMData, record->BuyTime()) ? record->BuyCount() : 0;
    return CheckBMBuyTime(shopBMData) && CheckBMBuyCount(shopBMData, purchases) && CheckBMBuyLevel(shopBMData) &&
           shopBMData->m_bIsActive;
}

bool UserManager::CheckShopBMBuyInfo(int iShopBMId)
{
    return iShopBMId >= 0 && CheckShopBMBuyInfo(ShopBMData::GetTableData(iShopBMId));
}

bool UserManager::CheckBMBuyTime(const Ref<const ShopBMData>& shopBMData)
{
    if (!shopBMData)
        return false;

    const TimeSpan slack = TimeSpan::FromDays(1) - ServerClock::localTimeGap;
    const bool hasNoStart = shopBMData->m_ConStartTime + slack <= ShopItemOpenManager::MIN_DATETIME;
    // An end date close enough to the maximum means no end at all. With a local gap of 9 hours the
    // slack is 15 hours, so an end 10 hours short of MAX_DATETIME is treated as open.
    const bool hasNoEnd = shopBMData->m_ConEndTime + slack >= ShopItemOpenManager::MAX_DATETIME;
    const DateTime now = ServerClock::currentServerTime;
    return (hasNoStart || shopBMData->m_ConStartTime <= now) && (hasNoEnd || now <= shopBMData->m_ConEndTime);
}

bool UserManager::CheckBMBuyCount(const Ref<const ShopBMData>& shopBMData, int iBuyCount)
{
    if (!shopBMData)
        return false;
    // A limit decides alone: with 3, a count of 2 passes and a count of 3 does not. The renewal
    // rule for monthly packages is reached just when the limit is 0, and other products without a
    // limit pass freely.
    if (shopBMData->m_iConBuyCount != 0)
        return iBuyCount < shopBMData->m_iConBuyCount;
    const MonthSlot* slot = SlotOf(*shopBMData);
    return !slot || slot->isRePurchasable();
}

bool UserManager::CheckBMBuyLevel(const Ref<const ShopBMData>& shopBMData)
{
    if (!shopBMData)
        return false;
    const int lowest = shopBMData->m_iConStartLv;
    const int highest = shopBMData->m_iConEndLv;
    // Passes in three ways: the row spans the whole level range, the player's level lies within it
    // with both ends included, or a level growth package already has a record. The last keeps a
    // bought package valid after the player has outgrown its range.
    return (lowest == BM_MIN_LEVEL && highest == BM_MAX_LEVEL) || (lowest <= s_iLevel && s_iLevel <= highest) ||
           (shopBMData->m_bIsLevelGrowthPack() && s_dicBMShopBuyInfo.ContainsKey(shopBMData->m_iId));
}

bool UserManager::CheckBMIsFreeGacha(const Ref<const ShopBMData>& bmData)
{
    if (!bmData || bmData->m_eShopKind != SHOP_KIND::KESTREL_PIECE_GACHA || !bmData->m_bIsGacha() ||
        !bmData->m_bFreeGachaAvailable)
        return false;
    const auto record = GetShopBMBuyInfo(bmData->m_iId);
    // The free draw is used up by a record from the current sale. One from before the start makes
    // it free again, whatever the product's purchase limit.
    return !record || IsBeforeSale(*bmData, record->BuyTime());
}

bool UserManager::CheckShowSpecialPackageTab()
{
    return ShopBMData::GetEnumerator().Exists([](const Ref<const ShopBMData>& product) {
        return (product->m_eShopKind == SHOP_KIND::SPECIAL_PACKAGE || product->m_eShopKind == SHOP_KIND::POWER_TOKEN) &&
               CheckShopBMBuyInfo(product);
    });
}

bool UserManager::IsAvailableMonthPack()
{
    return crystalSlot.isRunning();
}

bool UserManager::IsAvailableGoldMonthPack()
{
    return goldSlot.isRunning();
}

bool UserManager::IsAvailablePowerTokenMonthPack()
{
    return tokenSlot.isRunning();
}

bool UserManager::IsMonthPackReceivable()
{
    return crystalSlot.isReceivable();
}

bool UserManager::IsGoldMonthPackReceivable()
{
    return goldSlot.isReceivable();
}

bool UserManager::IsPowerTokenMonthPackReceivable()
{
    return tokenSlot.isReceivable();
}

bool UserManager::IsMonthPackRePurchasable()
{
    return crystalSlot.isRePurchasable();
}

bool UserManager::IsGoldMonthPackRePurchasable()
{
    return goldSlot.isRePurchasable();
}

bool UserManager::IsPowerTokenMonthPackRePurchasable()
{
    return tokenSlot.isRePurchasable();
}

// With no package recorded, this and its two siblings below do nothing and raise no event.
void UserManager::SetMonthPackRecvTime(int iRecvTime)
{
    crystalSlot.RecordClaim(iRecvTime);
}

void UserManager::SetGoldMonthPackRecvTime(int iRecvTime)
{
    goldSlot.RecordClaim(iRecvTime);
}

void UserManager::SetPowerTokenMonthPackRecvTime(int iRecvTime)
{
    tokenSlot.RecordClaim(iRecvTime);
}

void UserManager::InitGrowthPackageInfoList()
{
    // Replaces the whole list, so step objects fetched earlier no longer belong to it.
    userGrowthPackInfoList = GrowthPackageData::GetEnumerator().Map(
        [](const Ref<const GrowthPackageData>& step) { return MakeRef<GrowthPackInfo>(step, 0); });
}

void UserManager::SetGrowthPackageInfoList(int iShopBMId, int iRecvParam)
{
    // Builds the steps on demand, so a purchase that arrives before the list was set up still
    // finds its steps.
    if (userGrowthPackInfoList.IsEmpty())
        InitGrowthPackageInfoList();
    for (const auto& step : userGrowthPackInfoList) {
        if (step->m_iId == iShopBMId)
            step->GetState(iRecvParam);
    }
}

bool UserManager::IsGrowthPackAvailable(int iShopBMId)
{
    // Before the purchase the question is whether it can be bought. Afterwards the package stays
    // available until its last step has been received, even if the sale has ended.
    if (!s_dicBMShopBuyInfo.ContainsKey(iShopBMId))
        return CheckShopBMBuyInfo(iShopBMId);
    return FindGrowthStep(iShopBMId, [](auto state) { return state != GrowthPackInfo::STATE::RECEIVED; }) != nullptr;
}

bool UserManager::IsGrowthPackReceivable(int iShopBMId)
{
    // The record is required because the list holds steps for every growth product in the table,
    // bought or not.
    return s_dicBMShopBuyInfo.ContainsKey(iShopBMId) && FirstClaimableStep(iShopBMId);
}

bool UserManager::IsGrowthPackParamValid(const Ref<GrowthPackInfo>& growPackInfo, bool bOpenPopup)
{
    if (!growPackInfo)
        return false;

    // This reason applies to a step that is not yet complete; it is replaced below when the step
    // is complete but its turn has not come.
    const char* refusal = "STRING_ERROR_RC_DISMATCH_CONDITION_BM_SHOP_GROWTH_PRODUCT";
    if (growPackInfo->GetState() == GrowthPackInfo::STATE::COMPLETE) {
        const auto first = FirstClaimableStep(growPackInfo->m_iId);
        // Makes rewards be taken in order. With claimable steps at 10 and 20, asking for 20 finds
        // 10 first and is refused, while asking for 10 passes. Once 10 is received, 20 becomes the
        // first. This relies on the table listing lower parameters first.
        if (first && first->m_growthPackData->m_iParam >= growPackInfo->m_growthPackData->m_iParam)
            return true;
        refusal = "STRING_CODE_GROWTH_PACKAGE_PARAM_ERROR";
    }
    if (bOpenPopup)
        GlobalTopUI::OpenOkPopUp(PopupText::Id(refusal));
    return false;
}

void UserManager::SetAttendPackageInfo(const S_BUY_INFO& buyInfo)
{
    s_dicAttendPackage.Set(buyInfo.Id(), MakeRef<AttendPackageInfo>(buyInfo));
}

Ref<AttendPackageInfo> UserManager::GetAttendPackage(int iShopBMId)
{
    return s_dicAttendPackage.Get(iShopBMId);
}

bool UserManager::IsAttendPackReceivable(int iShopBMId)
{
    const auto package = GetAttendPackage(iShopBMId);
    return package && package->IsAttendPackReceivable();
}

bool UserManager::IsAttendPackPurchaseable(int iShopBMId)
{
    // Any record blocks a second purchase, even one whose count was set back to 0.
    return !s_dicBMShopBuyInfo.ContainsKey(iShopBMId) && CheckShopBMBuyInfo(iShopBMId);
}

bool UserManager::IsAttendPackAvailable(int iShopBMId)
{
    if (!IsAttendPackOfferedInCountry(iShopBMId))
        return false;
    const auto package = GetAttendPackage(iShopBMId);
    // Once bought, the package stays until all its rewards are received, and the sale period and
    // level no longer matter.
    return package ? !package->IsAttendPackAllReceived() : IsAttendPackPurchaseable(iShopBMId);
}

int UserManager::GetAttendPackAvailableSeconds(int iShopBMId)
{
    switch (iShopBMId) {
    case ATTEND_PACKAGE_1_SHOP_ID: return ATTEND_PACKAGE_1_AVAILABLE_SECOND;
    case ATTEND_PACKAGE_2_SHOP_ID: return ATTEND_PACKAGE_2_AVAILABLE_SECOND;
    default: return 0;
    }
}

} // namespace orvex
