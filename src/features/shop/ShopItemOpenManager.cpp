/*
 * Decides which conditional shop offers are open now and which of them to advertise next.
 * MakeOpenShopItemList merges stored offers with the product table. GetCurrentOpenShopItem then
 * opens eligible offers up to a limit, and SaveAndRefreshOpenShopItemList moves finished ones on
 * and stores the result. The offers are shared objects, so opening one changes the saved list too.
 * Packages already advertised are kept in a second stored list, separate from the windows.
 */
#include "features/shop/ShopItemOpenManager.h"

#include "assets/ClientConfig.h"
#include "foundation/LocalSetting.h"
#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/io/Json.h"
#include "platform/runtime/Reflect.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/records/account/OpenConditionsData.h"
#include "tables/records/shops/ShopBMData.h"

namespace orvex {

namespace {

using Offer = ShopItemWithOpenCondition;
using Offers = ShopItemOpenManager::Offers;

// The same pattern writes and reads the stored dates, so changing it makes lists saved earlier
// unreadable. Fractions of a second are lost.
constexpr auto StoredDatePattern = "MM/dd/yyyy HH:mm:ss";
constexpr int TestServerOfferLimit = 1000;

const LocalSetting<std::string> OpenShopItemsDataJSon{"KEY_OPEN_SHOP_ITEMS_01", ESettingScope::SERVER_AND_USER};
const LocalSetting<std::string> ShowOpenShopPackageDataJSon{"KEY_OPEN_SHOP_PACKAGE", ESettingScope::SERVER_AND_USER};

bool AreOpeningsTimed()
{
    // When this is off, offers keep the start and end from the product table, and neither the
    // limit nor the repeat schedule applies.
    return ClientConfig::UseLimitOpenShop;
}

bool AreOpeningsStored()
{
    // On the test server openings are still timed but live in memory only.
    return AreOpeningsTimed() && !ClientConfig::ConnectiOSTestServer;
}

std::string ToStoredText(const Offers& offers)
{
    Json list = Json::Array();
    for (const auto& offer : offers) {
        list.Add(Json::Object({
            {"id", offer->id},
            {"eShopItemType", ToInt(offer->eShopItemType)},
            {"showOpenConditionID", offer->showOpenConditionID},
            {"showDuration", offer->showDuration},
            {"showRepeatPeriod", offer->showRepeatPeriod},
            {"startTime", offer->startTime.ToString(StoredDatePattern)},
            {"endTime", offer->endTime.ToString(StoredDatePattern)},
        }));
    }
    return list.ToString();
}

Ref<Offer> ReadOffer(const Json& stored)
{
    const auto offer = MakeRef<Offer>();
    offer->id = stored["id"].AsInt();
    offer->eShopItemType = Offer::EShopItemType(stored["eShopItemType"].AsInt());
    offer->showOpenConditionID = stored["showOpenConditionID"].AsInt();
    offer->showDuration = stored["showDuration"].AsInt();
    offer->showRepeatPeriod = stored["showRepeatPeriod"].AsInt();
    offer->startTime = DateTime::ParseExact(stored["startTime"].AsString(), StoredDatePattern);
    offer->endTime = DateTime::ParseExact(stored["endTime"].AsString(), StoredDatePattern);
    return offer;
}

/// A text that is not in the stored form counts as no offers.
Offers FromStoredText(const std::string& text)
{
    // One malformed entry discards the whole list, not just itself; null entries are skipped.
    try {
        Offers offers;
        const Json list = Json::Parse(text);
        for (const Json& stored : list.items()) {
            if (!stored.isNull())
                offers.Add(ReadOffer(stored));
        }
        return offers;
    } catch (const Error&) {
        return {};
    }
}

void StoreAdvertised(const Offers& offers)
{
    // Without a network instance nothing is written, though callers still get their list.
    if (OrvexRPGNetwork::IsInstantiated())
        ShowOpenShopPackageDataJSon(ToStoredText(offers));
}

// Gives the offer the widest window. The minimum start doubles as the marker by which TryOpen
// knows that the offer has not started yet.
void Arm(Offer& offer)
{
    offer.startTime = ShopItemOpenManager::MIN_DATETIME;
    offer.endTime = ShopItemOpenManager::MAX_DATETIME;
}

Ref<Offer> OfferOf(const ShopBMData& product)
{
    const auto offer = MakeRef<Offer>();
    offer->id = product.TID;
    offer->showOpenConditionID = product.m_iShowOpenConditionID;
    offer->showDuration = product.m_iShowDuration;
    offer->showRepeatPeriod = product.m_iShowRepeatPeriod;
    offer->startTime = product.m_ConStartTime;
    offer->endTime = product.m_ConEndTime;
    if (AreOpeningsTimed())
        Arm(*offer);
    return offer;
}

bool IsOnSale(int productId)
{
    using enum ShopData::SHOP_KIND;
    const auto product = ShopBMData::GetTableData(productId);
    return product &&
           (product->m_eShopKind == PACKAGE || product->m_eShopKind == KESTREL_PIECE_GACHA ||
            product->m_eShopKind == SPECIAL_PACKAGE) &&
           UserManager::CheckShopBMBuyInfo(product);
}

/// All but the offer's own window.
bool IsEligible(const Offer& offer)
{
    if (offer.eShopItemType == Offer::EShopItemType::BM && !IsOnSale(offer.id))
        return false;
    const auto condition = OpenConditionsData::GetTableData(offer.showOpenConditionID);
    // An offer whose condition id has no record counts as meeting its condition.
    return !condition || condition->CheckCondition(false);
}

/// Whether a timed offer is open. One that is armed opens now.
bool TryOpen(Offer& offer, DateTime now)
{
    // Both ends are exclusive, so an offer is closed at the exact second it starts or ends.
    if (now <= offer.startTime || offer.endTime <= now)
        return false;
    if (offer.startTime == ShopItemOpenManager::MIN_DATETIME)
        offer.startTime = now;
    // An offer with no duration never opens.
    if (offer.showDuration == 0)
        return false;
    // The start stays fixed after the first opening, so repeated calls give the same end instead
    // of extending the offer.
    offer.endTime = offer.startTime + ShopItemOpenManager::GetDuration(offer.showDuration);
    return true;
}

/// Moves an offer whose opening is over to its next one, or arms it when the player has missed that too.
void ScheduleNextOpening(Offer& offer, DateTime now)
{
    const auto isOver = [&] { return offer.startTime < now && offer.endTime < now; };
    if (!isOver())
        return;
    // The repeat period counts from the end of the last opening. With a duration of 2 hours and a
    // period of 6, an opening from 10:00 to 12:00 is followed by one from 18:00 to 20:00. Checked
    // at 13:00, the offer waits for 18:00; checked at 21:00, it has missed that opening as well
    // and is armed to start at the next chance.
    offer.startTime = offer.endTime + ShopItemOpenManager::GetDuration(offer.showRepeatPeriod);
    offer.endTime = offer.startTime + ShopItemOpenManager::GetDuration(offer.showDuration);
    if (isOver())
        Arm(offer);
}

} // namespace

REFLECT(ShopItemOpenManager, Component) {}

const DateTime ShopItemOpenManager::MAX_DATETIME{2036, 7, 1};

void ShopItemOpenManager::OnAwake()
{
    EngineManager::onLogOut.Add(this, &ShopItemOpenManager::LogOut);
}

void ShopItemOpenManager::OnQuit()
{
    EngineManager::onLogOut.Remove(this, &ShopItemOpenManager::LogOut);
}

DateTime ShopItemOpenManager::GetDateTime()
{
    return ServerClock::currentServerTime;
}

void ShopItemOpenManager::Init()
{
    if (ClientConfig::ConnectiOSTestServer)
        MAX_OPEN_SHOP_ITEM = TestServerOfferLimit;
    else if (AreOpeningsTimed())
        MAX_OPEN_SHOP_ITEM = ClientConfig::OpenShopItemMax;
    // A forced limit overrides both limits above.
    if (ClientConfig::ForceOpenShopItemMax > 0)
        MAX_OPEN_SHOP_ITEM = ClientConfig::ForceOpenShopItemMax;
    MakeOpenShopItemList();
}

void ShopItemOpenManager::LogOut()
{
    savedShopItemList.Clear();
    // Makes the next update build the list again for whoever logs in, instead of saving over that
    // user's stored one.
    m_isListMade = false;
}

void ShopItemOpenManager::MakeOpenShopItemList()
{
    // With nothing stored, the list already in memory is kept and merged below.
    if (const std::string stored = AreOpeningsStored() ? OpenShopItemsDataJSon() : ""; !stored.empty())
        savedShopItemList = FromStoredText(stored);

    Dictionary<int, Ref<Offer>> savedShopItemDic;
    // The first entry for an id wins. Stored offers go in before the table's products, so a
    // running window is not replaced by a fresh one.
    for (const auto& offer : savedShopItemList)
        savedShopItemDic.TryAdd(offer->id, offer);
    for (const auto& product : ShopBMData::GetEnumerator()) {
        if (product->m_iShowOpenConditionID >= 1)
            savedShopItemDic.TryAdd(product->TID, OfferOf(*product));
    }

    savedShopItemList = savedShopItemDic.Values();
    m_isListMade = true;
    SaveAndRefreshOpenShopItemList();
}

void ShopItemOpenManager::SaveAndRefreshOpenShopItemList()
{
    // The order decides who gets the limited places: lower item types first, then lower ids.
    savedShopItemList.SortBy([](const Ref<Offer>& offer) { return std::pair(offer->eShopItemType, offer->id); });
    if (!AreOpeningsTimed())
        return;

    for (const auto& offer : savedShopItemList)
        ScheduleNextOpening(*offer, GetDateTime());
    if (AreOpeningsStored())
        OpenShopItemsDataJSon(ToStoredText(savedShopItemList));
}

Offers ShopItemOpenManager::GetCurrentOpenShopItem()
{
    Offers open;
    for (const auto& offer : savedShopItemList) {
        // Stopping here leaves the remaining offers untouched, so an armed one does not start its
        // time until a place is free.
        if (AreOpeningsTimed() && open.Count() >= MAX_OPEN_SHOP_ITEM)
            break;
        // Eligibility must be tested first, because TryOpen starts an armed offer's time. Swapped,
        // an offer that the player cannot see yet would use up its window.
        if (IsEligible(*offer) && (!AreOpeningsTimed() || TryOpen(*offer, GetDateTime())))
            open.Add(offer);
    }
    // TryOpen may have set new windows, so they are saved before the result is handed out.
    SaveAndRefreshOpenShopItemList();
    return open;
}

void ShopItemOpenManager::UpdateCurrentOpenShopItem(const List<S_BM_SHOP_CHANGED_LIST>& lstChangedBM)
{
    // During a login this comes before Init, and saving an unread list would wipe out the stored one.
    if (!m_isListMade)
        MakeOpenShopItemList();

    for (const auto& changed : lstChangedBM) {
        for (const auto& offer : savedShopItemList) {
            // Changes for products that are not in the list are ignored.
            if (offer->eShopItemType != EShopItemType::BM || offer->id != changed.Id())
                continue;
            offer->startTime = VornDefines::GetDateTime(changed.StartTime());
            offer->endTime = VornDefines::GetDateTime(changed.EndTime());
        }
    }
    SaveAndRefreshOpenShopItemList();
}

Offers ShopItemOpenManager::RefreshAndSaveShowOpenShopPackage()
{
    Offers advertised = FromStoredText(ShowOpenShopPackageDataJSon());
    // Forgetting a package after its advertised window ends lets a later opening be advertised
    // again.
    advertised.RemoveAll([](const Ref<Offer>& offer) { return offer->endTime < GetDateTime(); });
    StoreAdvertised(advertised);
    return advertised;
}

Ref<Offer> ShopItemOpenManager::GetCurrentShowOpenShopPackage()
{
    Offers advertised = RefreshAndSaveShowOpenShopPackage();
    // Takes the first open offer that was not advertised yet and still has a product record. The
    // call to GetCurrentOpenShopItem can itself open offers and save them, so this is more than a
    // lookup.
    const Ref<Offer> next = GetCurrentOpenShopItem().Find([&](const Ref<Offer>& offer) {
        return !advertised.Exists([&](const Ref<Offer>& shown) { return shown->id == offer->id; }) &&
               ShopBMData::GetTableData(offer->id);
    });
    // The package is recorded as soon as it is returned, so the next call moves on to another one,
    // or gives null when none is left.
    if (next) {
        advertised.Add(next);
        StoreAdvertised(advertised);
    }
    return next;
}

} // namespace orvex
