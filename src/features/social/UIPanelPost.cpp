/*
 * Fills the mailbox's two tabs from what UserManager holds. Showing the mail tab only asks for a
 * refresh, and OnUpdatedMailInfo then builds the list; the chest tab is built at once from the
 * items in hand. An item update goes to the tab that is showing, and lists are rebuilt whole
 * rather than patched. The listeners that drive this live from OnEnable to OnDisable.
 */
#include "features/social/UIPanelPost.h"

#include "features/social/UIPostItem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "state/ChestItemController.h"
#include "state/UserManager.h"
#include "tables/records/items/ItemData.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UINewIcon.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"

namespace orvex {

REFLECT(UIPanelPost, UIFocusWindow)
{
    FIELDS(m_gridRoot, m_objPostNew, m_objEmpty, m_txtPostCount, m_objTreasureChest, m_objPost);
    FIELDS(m_txtTreasureChestAmount, m_objNewTreasureChest, m_newAttend, m_scrollRectChestItem);
    FIELDS(m_compChestItemController, m_objEmptyTreasure);
    METHODS(OnChangedTogglePost, OnChangedToggleTreasureChest, OnClickAttend);
}

namespace {

constexpr auto PanelTitle = "우 편";

// An item type missing here stays out of the chest list, its count and its new mark alike.
bool IsChest(ItemData::TYPE eType)
{
    using enum ItemData::TYPE;
    return eType == PIECE_CHEST || eType == TREASURE || eType == ORB_CHEST;
}

} // namespace

void UIPanelPost::OnStart()
{
    InitTreasureChest(true);
}

void UIPanelPost::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    UserManager::onMailInfoUpdated.AddOnce(this, &UIPanelPost::OnUpdatedMailInfo);
    UserManager::onItemUpdated.AddOnce(this, &UIPanelPost::OnItemUpdated);
    UserManager::UserAttendTime().AddObserverOnce({this, &UIPanelPost::OnChangedAttendTime}, true);
    UserManager::NewUserAttendTime().AddObserverOnce({this, &UIPanelPost::OnChangedNewReturnAttend}, true);
}

void UIPanelPost::OnDisable()
{
    UserManager::onMailInfoUpdated.Remove(this, &UIPanelPost::OnUpdatedMailInfo);
    UserManager::onItemUpdated.Remove(this, &UIPanelPost::OnItemUpdated);
    UserManager::UserAttendTime().DelObserver({this, &UIPanelPost::OnChangedAttendTime});
    UserManager::NewUserAttendTime().DelObserver({this, &UIPanelPost::OnChangedNewReturnAttend});
    UIFocusWindow::OnDisable();
}

void UIPanelPost::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle(PanelTitle);
}

void UIPanelPost::InitPost()
{
    UserManager::RefreshMails();
}

void UIPanelPost::OnUpdatedMailInfo()
{
    // Select tickets are items, not mail, but InitPostList lists them with the mail, so they light
    // the mark too.
    m_objPostNew->SetActive(UserManager::isNewMail() || UserManager::GetKestrelSelectTicketCount() > 0);
    InitPostList();
}

void UIPanelPost::InitPostList()
{
    if (!m_gridRoot)
        return;
    m_gridRoot->ClearItems();
    // Counts what belongs in the list even where no row could be created, so the header and the
    // empty notice follow the data.
    int count = 0;
    for (const auto& [guid, mail] : UserManager::userMails()) {
        if (mail->isExpired())
            continue;
        if (const auto entry = m_gridRoot->CreateItem<UIPostItem>())
            entry->InitMail(mail);
        ++count;
    }
    for (const auto& [uid, item] : UserManager::userItems()) {
        if (!item->data() || !item->data()->isKestrelSelectTicket())
            continue;
        // A stack gets one row per ticket: two unexpired mails and a stack of three tickets make
        // five rows and the header "(5/50)".
        for (int unit = 0; unit < item->amount(); ++unit) {
            if (const auto entry = m_gridRoot->CreateItem<UIPostItem>())
                entry->InitKestrelSelectTicket(item->data()->TID);
            ++count;
        }
    }
    m_objEmpty->SetActive(count == 0);
    m_txtPostCount->text(Format("({0}/{1})", count, MaxPostCount));
}

void UIPanelPost::InitTreasureChest(bool bIsReset)
{
    lstChestItem.Clear();
    for (const auto& [uid, item] : UserManager::userItems()) {
        if (item->amount() <= 0 || !item->data() || !IsChest(item->data()->m_eItemType))
            continue;
        // The same item is added once per unit, so a stack of three gives three entries that share
        // one GameItem.
        for (int unit = 0; unit < item->amount(); ++unit)
            lstChestItem.Add(item);
    }
    m_objNewTreasureChest->SetActive(!lstChestItem.IsEmpty());
    m_txtTreasureChestAmount->text(Format("({0})", lstChestItem.Count()));
    m_objEmptyTreasure->SetActive(lstChestItem.IsEmpty());
    // The mark, the count and the empty notice are kept up while the tab is hidden; the controller
    // gets the list only when the tab is active.
    if (m_compChestItemController && m_objTreasureChest && m_objTreasureChest->activeSelf())
        m_compChestItemController->InitItemList(lstChestItem, bIsReset);
}

bool UIPanelPost::IsPostShown() const
{
    return m_objPost && m_objPost->activeSelf();
}

void UIPanelPost::OnItemUpdated()
{
    // The mail list holds select tickets, so an item change matters to it as well and goes through
    // a mail refresh.
    if (IsPostShown())
        InitPost();
    else
        InitTreasureChest(false);
}

void UIPanelPost::OnChangedTogglePost(bool isOn)
{
    m_objPost->SetActive(isOn);
    if (isOn)
        InitPost();
}

void UIPanelPost::OnChangedToggleTreasureChest(bool isOn)
{
    // Must come before the fill, because InitTreasureChest skips the controller while this node is
    // inactive.
    m_objTreasureChest->SetActive(isOn);
    if (isOn)
        InitTreasureChest(false);
}

void UIPanelPost::OnClickAttend()
{
    UIWindowManager::Open<UIFocusWindow>(WindowNames::ATTEND_REWARD_WINDOW_NAME);
    Places::OpenDueAttendances();
}

void UIPanelPost::OnChangedAttendTime()
{
    m_newAttend->RefreshAttendance();
}

void UIPanelPost::OnChangedNewReturnAttend()
{
    m_newAttend->RefreshAttendance();
}

} // namespace orvex
