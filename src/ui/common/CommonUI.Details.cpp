#include "ui/common/CommonUI.h"

#include "net/NetworkManager.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

void CommonUI::OpenItemInfoPopup(int64_t lItemUID)
{
    OpenItemInfoPopup(UserManager::GetItem(lItemUID));
}

void CommonUI::OpenItemInfoPopup(const Ref<GameItem>& userItem)
{
    if (userItem)
        OpenItemInfoPopup(userItem->data()->TID);
}

void CommonUI::OpenItemInfoPopup(int iItemID)
{
    OpenMaterialInfoPopup(iItemID, 0);
}

void CommonUI::OpenMaterialInfoPopup([[maybe_unused]] int iItemID, [[maybe_unused]] int iNeedAmount)
{
    // TODO(screens/items): open ITEM_INFO_WINDOW_NAME as UIPopupItemInfo; InitItemInfo(iItemID, iNeedAmount).
}

void CommonUI::OpenPropertyInfoPopup([[maybe_unused]] CHARACTER_PROPERTY charProperty)
{
    // TODO(screens/items): open PROPERTY_INFO as UIPopupPropertyInfo; InitPopup(charProperty).
}

bool CommonUI::OpenKestrelInfoPopup(int iKestrelID)
{
    constexpr int SummonGold = 5000;

    if (iKestrelID <= 0)
        return false;
    if (const Ref<Character> owned = UserManager::GetCharacterID(iKestrelID))
        return OpenKestrelInfoPopup(owned);
    const Ref<const KestrelData> hero = KestrelData::GetTableData(iKestrelID);
    if (!hero || hero->holdPieceItemCount() < hero->m_iKestrelPiece)
        return OpenKestrelInfoPopup(hero);

    if (UserManager::UserGold() < SummonGold) {
        OpenNotEnoughPrice(PRICE_TYPE::GOLD);
        return false;
    }
    const auto summon = [iKestrelID] { NetworkManager::RequestKestrelGet(iKestrelID); };
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_ASK_GET_KESTREL_BY_PIECE", {Forever, summon});
    return false;
}

bool CommonUI::OpenKestrelInfoPopup(int64_t nKestrelUID)
{
    return nKestrelUID > 0 && OpenKestrelInfoPopup(UserManager::GetCharacter(nKestrelUID));
}

bool CommonUI::OpenKestrelInfoPopup([[maybe_unused]] const Ref<Character>& charKestrel)
{
    // TODO(screens/heroes): given a hero, open CHARACTER_WINDOW_NAME as UIPanelCharacterInfo;
    // InitUserKestrelInfo(charKestrel); true when it opened.
    return false;
}

bool CommonUI::OpenKestrelInfoPopup([[maybe_unused]] const Ref<const KestrelData>& kestrelData)
{
    // TODO(screens/heroes): given a row, open CHARACTER_WINDOW_NAME as UIPanelCharacterInfo;
    // InitKestrelInfo(kestrelData); true when it opened.
    return false;
}

void CommonUI::OpenEventPackagePopup([[maybe_unused]] EVENT_POPUP_CONTENT eContent)
{
    // TODO(features/shop): open EVENT_PACKAGE_WINDOW_NAME as UIPopupEventPackage; InitWindow(eContent).
}

void CommonUI::OpenPackagePopup([[maybe_unused]] const Ref<ShopItemWithOpenCondition>& packageInfo)
{
    // TODO(features/shop): given an offer, open PACKAGE_POPUP as UIPopupPackage; InitPopup(id); SetEndTime(endTime).
}

} // namespace orvex
