/*
 * Opens the detail windows for items, properties, heroes and packages. The overloads narrow step
 * by step: a uid is resolved to an owned object, the object or a table id leads to the window, and
 * the window is then filled through its init method. The hero overloads return whether the info
 * screen opened, so a caller can tell it from a refused id or from the summon question. A window
 * that does not open is left alone.
 */
#include "ui/common/CommonUI.h"

#include "features/shop/ShopItemOpenManager.h"
#include "features/shop/UIPopupEventPackage.h"
#include "features/shop/UIPopupPackage.h"
#include "net/NetworkManager.h"
#include "screens/heroes/UIPanelCharacterInfo.h"
#include "screens/items/UIPopupItemInfo.h"
#include "screens/items/UIPopupPropertyInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

// The argument's type alone picks the overload: an int64_t is looked up among the player's own
// items, an int is taken as a table id.
void CommonUI::OpenItemInfoPopup(int64_t lItemUID)
{
    OpenItemInfoPopup(UserManager::GetItem(lItemUID));
}

void CommonUI::OpenItemInfoPopup(const Ref<GameItem>& userItem)
{
    if (userItem)
        OpenItemInfoPopup(userItem->data()->TID);
}

// A needed amount of 0 stands for a plain look at the item, with no material requirement from the
// caller.
void CommonUI::OpenItemInfoPopup(int iItemID)
{
    OpenMaterialInfoPopup(iItemID, 0);
}

void CommonUI::OpenMaterialInfoPopup(int iItemID, int iNeedAmount)
{
    if (const auto popup = UIWindowManager::Open<UIPopupItemInfo>(WindowNames::ITEM_INFO_WINDOW_NAME))
        popup->InitItemInfo(iItemID, iNeedAmount);
}

void CommonUI::OpenPropertyInfoPopup(CHARACTER_PROPERTY charProperty)
{
    if (const auto popup = UIWindowManager::Open<UIPopupPropertyInfo>(WindowNames::PROPERTY_INFO))
        popup->InitPopup(charProperty);
}

// Tries three cases in order: an owned hero shows the player's own copy, one with too few pieces
// shows the table data, and one with enough pieces leads to the summon question. The last case
// returns false even when the question opens, since no info screen did.
bool CommonUI::OpenKestrelInfoPopup(int iKestrelID)
{
    constexpr int SummonGold = 5000;

    if (iKestrelID <= 0)
        return false;
    if (const Ref<Character> owned = UserManager::GetCharacterID(iKestrelID))
        return OpenKestrelInfoPopup(owned);
    const Ref<const KestrelData> hero = KestrelData::GetTableData(iKestrelID);
    // With 40 pieces needed, 39 held opens the info screen and 40 goes on to the gold check. An id
    // without a table record also ends here, and the overload returns false for it.
    if (!hero || hero->holdPieceItemCount() < hero->m_iKestrelPiece)
        return OpenKestrelInfoPopup(hero);

    if (UserManager::UserGold() < SummonGold) {
        OpenNotEnoughPrice(PRICE_TYPE::GOLD);
        return false;
    }
    // The id is captured by value, because the request is sent when the player answers and must
    // not refer to this call's parameter.
    const auto summon = [iKestrelID] { NetworkManager::RequestKestrelGet(iKestrelID); };
    GlobalTopUI::OpenYesNoPopUp("STRING_CODE_ASK_GET_KESTREL_BY_PIECE", {Forever, summon});
    return false;
}

bool CommonUI::OpenKestrelInfoPopup(int64_t nKestrelUID)
{
    // The uid is tested first, so zero or a negative one never reaches the lookup.
    return nKestrelUID > 0 && OpenKestrelInfoPopup(UserManager::GetCharacter(nKestrelUID));
}

bool CommonUI::OpenKestrelInfoPopup(const Ref<Character>& charKestrel)
{
    if (!charKestrel)
        return false;
    const auto screen = UIWindowManager::Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
    if (screen)
        screen->InitUserKestrelInfo(charKestrel);
    return bool(screen);
}

bool CommonUI::OpenKestrelInfoPopup(const Ref<const KestrelData>& kestrelData)
{
    // This also catches a failed table lookup passed on by the id overload.
    if (!kestrelData)
        return false;
    const auto screen = UIWindowManager::Open<UIPanelCharacterInfo>(WindowNames::CHARACTER_WINDOW_NAME);
    if (screen)
        screen->InitKestrelInfo(kestrelData);
    return bool(screen);
}

void CommonUI::OpenEventPackagePopup(EVENT_POPUP_CONTENT eContent)
{
    if (const auto popup = UIWindowManager::Open<UIPopupEventPackage>(WindowNames::EVENT_PACKAGE_WINDOW_NAME))
        popup->InitWindow(eContent);
}

void CommonUI::OpenPackagePopup(const Ref<ShopItemWithOpenCondition>& packageInfo)
{
    if (!packageInfo)
        return;
    if (const auto popup = UIWindowManager::Open<UIPopupPackage>(WindowNames::PACKAGE_POPUP)) {
        popup->InitPopup(packageInfo->id);
        popup->SetEndTime(packageInfo->endTime);
    }
}

} // namespace orvex
