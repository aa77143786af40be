/*
 * Runs one window in two modes: choosing the hero whose pieces a push event gives, or choosing one
 * for a selection ticket. Either init call sets the mode, clears the window and loads its record,
 * then builds the hero list and its cards. A tapped card sets m_lSelectedKestrelId, and the choice
 * goes through a yes/no popup before a request is sent. When the event has no choice open, the
 * window shows the receive view instead, and a timer of one second drives its cooldown and button.
 */
#include "features/quests/events/UIPopupPushReward.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/events/InGameEventManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/items/ItemData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/filters/UISortConditionIcon.h"
#include "ui/widgets/UIItemIcon.h"
#include "ui/widgets/UIKestrelIcon.h"

#include <cmath>

namespace orvex {

REFLECT(UIPopupPushReward, UIPopupWindowBase)
{
    FIELDS(m_txtTitle, m_txtEventTime, m_objSelectReward, m_gridItemRoot, m_scrollBar, m_compSortByPower,
           m_compSortByLevel, m_compSortBySeries, m_compSortByGrade, m_objDisableSelectButton, m_objSelectedInfo,
           m_compPieceItemIcon, m_txtReceivePieceAmount, m_txtReceiveCoolTime, m_objReceiveButton, m_objClose);
    METHODS(OnClickSortPower, OnClickSortLevel, OnClickSortGrade, OnClickSortSeries, OnClickSelect, OnClickReceive,
            OnClickClose);
}

namespace {

using SORT = UIPopupPushReward::ENUM_SORT_TYPE;
using MODE = UIPopupPushReward::SELECT_MODE;

constexpr auto CardBackgroundPath = "010_Bundles/Icon/FaceKestrelBG/mission_kestrelcard_bg";
constexpr auto WaitName = "CreateKestrelIconList";
/// The last week of the event is its grace period, when no new choice is taken.
constexpr int GraceSeconds = 604800;

} // namespace

// While this holds, both the close button and escape are ignored. A ticket never forces a choice,
// and neither does the grace period.
bool UIPopupPushReward::MustChoose() const
{
    return eMode == MODE::Push_Event && UserManager::IsPushRewardNeedSelect() &&
           !UserManager::IsPushRewardOnGracePeriod();
}

void UIPopupPushReward::ClearPopup()
{
    // The card routine is stopped before its list and grid are emptied, so it can't go on working
    // with them.
    coCreateKestrelList.Stop();
    m_lstCharKestrel.Clear();
    m_gridItemRoot->ClearItems();
    m_lSelectedKestrelId = 0;
    // Hidden by default; only the ticket mode shows it again.
    SetActiveEx(m_objClose, false);
}

void UIPopupPushReward::BuildKestrelList()
{
    m_lstCharKestrel = {};
    for (const auto& [id, row] : KestrelData::dataDictionary()) {
        // Empty rows and heroes marked as new can't be chosen here.
        if (!row || row->IsNewKestrel())
            continue;
        const Ref<Character> owned = UserManager::GetCharacterID(id);
        // A hero the player lacks gets a Character made from its id, so that owned and missing
        // heroes can be sorted and shown alike.
        m_lstCharKestrel.Add(owned ? owned : Character::CreateKestrel(id));
    }
}

void UIPopupPushReward::ShowSelection()
{
    SetActiveEx(m_objSelectReward, true);
    SetActiveEx(m_objSelectedInfo, false);
    BuildKestrelList();
    // Choose stays locked until a card is tapped.
    SetActiveEx(m_objDisableSelectButton, true);
    // The event is static and shared by all hero icons. Removing first leaves one handler when the
    // window is filled again without being disabled in between.
    UIKestrelIcon::s_onSelectKestrel.RemoveAll(this);
    UIKestrelIcon::s_onSelectKestrel.Add(this, &UIPopupPushReward::OnClickKestrel);
    // A hero chosen on another screen would stay highlighted here while nothing is chosen and Choose is locked.
    UIKestrelIcon::ClearSelectedKestrel();
    InitList();
}

void UIPopupPushReward::InitPushRewardPopup()
{
    eMode = MODE::Push_Event;
    if (!InGameEventManager::IsInstantiated() || !UserManager::IsPushRewardEventOn())
        return;
    ClearPopup();
    // Has to be loaded before the list is built, since the piece counts on the cards and the
    // countdown read it.
    m_eventData = InGameEventManager::Instance()->GetIngameEventData(EInGameEventType::EET_PUSH_REWARD, 0);
    SetTextEx(m_txtTitle, StringData::GetLocalizedString("STRING_CODE_UI_PUSH_EVENT"));

    // The same condition as in MustChoose. Once the grace period begins, the receive view appears
    // even if a choice was never made.
    if (UserManager::IsPushRewardNeedSelect() && !UserManager::IsPushRewardOnGracePeriod()) {
        ShowSelection();
    } else {
        SetActiveEx(m_objSelectReward, false);
        SetActiveEx(m_objSelectedInfo, true);
        const auto hero = KestrelData::GetTableData(UserManager::PushRewardSelectedKestrelId());
        if (!hero)
            return;
        if (m_compPieceItemIcon)
            m_compPieceItemIcon->InitItemData(hero->pieceItemID(), 0);
        if (m_txtReceivePieceAmount && !m_eventData.dropItemList.IsEmpty())
            m_txtReceivePieceAmount->text(StringData::FormatItemCount(UserManager::PushRewardSelectedRewardCount()));
    }
    // The delay of zero fills the times right away, and the test prevents a second timer when the
    // popup is filled again.
    if (!IsInvoking(&UIPopupPushReward::RefreshEventRemainTime))
        InvokeRepeating(&UIPopupPushReward::RefreshEventRemainTime, 0.0f, 1.0f);
}

void UIPopupPushReward::InitKestrelSelectTicket(int iItemId)
{
    eMode = MODE::Kestrel_Select_Ticket;
    ClearPopup();
    ticketItemData = ItemData::GetTableData(iItemId);
    if (!ticketItemData || !ticketItemData->isKestrelSelectTicket() ||
        ticketItemData->GetKestrelSelectTicketPieceCount() == 0)
        return;
    SetTextEx(m_txtTitle, StringData::GetLocalizedString(ticketItemData->m_szName));
    // This mode starts no countdown, so the line for the event's time carries the ticket's
    // description.
    SetTextEx(m_txtEventTime, StringData::GetLocalizedString(ticketItemData->m_szDesc));
    SetActiveEx(m_objClose, true);
    ShowSelection();
}

// ---- The list ----

int UIPopupPushReward::PieceCountOf(const Character& hero) const
{
    // A ticket gives the same number of pieces for each hero, while the event's number depends on
    // the hero's grade. A missing ticket or hero row gives 0.
    if (eMode == MODE::Kestrel_Select_Ticket)
        return ticketItemData ? ticketItemData->GetKestrelSelectTicketPieceCount() : 0;
    const auto& row = hero.m_kestrelData();
    return row ? m_eventData.GetPushRewardItemCount(row->m_iGrade) : 0;
}

void UIPopupPushReward::InitList()
{
    // Stops the earlier run, so that after a quick change of order its pending scroll reset
    // doesn't act on the new list.
    coCreateKestrelList.Stop();
    coCreateKestrelList = StartRoutine(CreateKestrelIconList());
}

Routine UIPopupPushReward::CreateKestrelIconList()
{
    // Raises the waiting count under a name; the matching call below must use the same name and
    // amount.
    GlobalTopUI::IncWaiting(1, WaitName);
    if (m_gridItemRoot) {
        m_gridItemRoot->ClearItems();
        for (const Ref<Character>& hero : m_lstCharKestrel) {
            const auto card = hero ? m_gridItemRoot->CreateItem<UIKestrelIcon>(true) : nullptr;
            if (!card)
                continue;
            card->propertyBGPath = CardBackgroundPath;
            card->InitKestrel(hero);
            if (hero->m_kestrelData())
                card->SetPushRewardCount(PieceCountOf(*hero));
            // Heroes the player lacks are shown at level 1 and greyed as disabled, with their
            // piece information marked as not owned.
            const bool owned = UserManager::userKestrels().ContainsKey(hero->UID());
            if (!owned) {
                card->SetLevel(1);
                card->SetDisable(true);
            }
            if (hero->m_kestrelData())
                card->SetPieceInfo(hero->m_kestrelData(), owned);
        }
    }
    // The count is lowered before the first wait. The routine can be stopped while it waits, and a
    // count still raised at that point would never come down.
    GlobalTopUI::DecWaiting(1, WaitName);
    co_await NextFrame();
    co_await NextFrame();
    // Set two frames after the cards were made, so each new order starts from the same scroll
    // position.
    if (m_scrollBar)
        m_scrollBar->verticalPosition(1);
}

// ---- Sorting ----

void UIPopupPushReward::ChangeSort(ENUM_SORT_TYPE eSortType)
{
    // Choosing the present order again would only rebuild the same cards.
    if (eSortType == m_eCurrentSortType)
        return;
    m_eCurrentSortType = eSortType;
    // Sorts the list itself with the comparison of the hero selection popup; the cards are then
    // made anew in that order.
    m_lstCharKestrel.Sort([eSortType](const Ref<Character>& a, const Ref<Character>& b) {
        return UIPopupKestrelSelect::Compare(eSortType, a, b);
    });
    InitList();
}

// Hands both directions of a key to the shared tap logic together with the present order. The
// result comes back through ChangeSort, the one place that sorts and rebuilds.
void UIPopupPushReward::SortBy(ENUM_SORT_TYPE eDescending, ENUM_SORT_TYPE eAscending,
                               const Handle<UISortConditionIcon>& icon)
{
    UIPopupKestrelSelect::TapSortKey(icon, m_eCurrentSortType, eDescending, eAscending,
                                     {this, &UIPopupPushReward::ChangeSort});
}

void UIPopupPushReward::OnClickSortPower()
{
    SortBy(SORT::POWER_DESC, SORT::POWER_ASC, m_compSortByPower);
}

void UIPopupPushReward::OnClickSortLevel()
{
    SortBy(SORT::LEVEL_DESC, SORT::LEVEL_ASC, m_compSortByLevel);
}

void UIPopupPushReward::OnClickSortGrade()
{
    SortBy(SORT::GRADE_DESC, SORT::GRADE_ASC, m_compSortByGrade);
}

void UIPopupPushReward::OnClickSortSeries()
{
    SortBy(SORT::SERIES_DESC, SORT::SERIES_ASC, m_compSortBySeries);
}

// ---- Choosing and receiving ----

void UIPopupPushReward::OnClickKestrel(int64_t lKestrelUID)
{
    // An id of 0 means that nothing is chosen, and locks the Choose button again.
    m_lSelectedKestrelId = lKestrelUID;
    SetActiveEx(m_objDisableSelectButton, lKestrelUID == 0);
}

void UIPopupPushReward::OnClickSelect()
{
    if (m_lSelectedKestrelId <= 0)
        return;
    // The id received from the card is used as the key of the hero table, both here and in the
    // request.
    const auto hero = KestrelData::GetTableData(int(m_lSelectedKestrelId));
    if (!hero)
        return;
    int count = 0;
    if (eMode == MODE::Kestrel_Select_Ticket) {
        if (!ticketItemData)
            return;
        count = ticketItemData->GetKestrelSelectTicketPieceCount();
    } else {
        // The same rule as on the cards, so the question names the number of pieces that the card
        // showed.
        count = m_eventData.GetPushRewardItemCount(hero->m_iGrade);
    }
    // The popup's callback takes no arguments, so the number waits here until the player confirms.
    m_iConfirmCount = count;
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString("STRING_CODE_SELECT_KESTREL_CONFIRM",
                                                              StringData::GetLocalizedString(hero->m_szName), count)),
        {this, &UIPopupPushReward::OnConfirmSelect});
}

void UIPopupPushReward::OnConfirmSelect()
{
    ConfirmSelect(m_iConfirmCount);
}

// The mode picks the request: the event's carries the number of pieces, the ticket's carries the
// ticket's own id instead. Without a network object the confirmation has no effect.
void UIPopupPushReward::ConfirmSelect(int iCount)
{
    if (!OrvexRPGNetwork::IsInstantiated())
        return;
    const auto network = OrvexRPGNetwork::Instance();
    if (eMode == MODE::Push_Event)
        network->SEND_P_PUSH_REWARD_EVENT_SELECT_REQ(UserManager::UserNo(), int(m_lSelectedKestrelId), iCount);
    else if (ticketItemData)
        network->SEND_P_ITEM_USE_KESTREL_SELECT_TICKET_REQ(UserManager::UserNo(), int(m_lSelectedKestrelId),
                                                           ticketItemData->TID);
}

void UIPopupPushReward::OnClickReceive()
{
    // Needs a chosen hero and at least one piece to receive.
    if (UserManager::PushRewardSelectedKestrelId() < 1 || UserManager::PushRewardSelectedRewardCount() < 1 ||
        !OrvexRPGNetwork::IsInstantiated())
        return;
    OrvexRPGNetwork::Instance()->SEND_P_PUSH_REWARD_EVENT_RECV_REQ(UserManager::UserNo(),
                                                                   UserManager::PushRewardSelectedKestrelId());
}

// Called by the timer. The upper part writes the time left for choosing, the lower part the wait
// until the next reward can be received.
void UIPopupPushReward::RefreshEventRemainTime()
{
    if (m_txtEventTime) {
        if (eMode == MODE::Kestrel_Select_Ticket) {
            m_txtEventTime->text("");
            return;
        }
        // The grace period is taken off the time to the event's end. With 8 days left, 691200 -
        // 604800 leaves 86400 seconds, one day to choose; with 7 days or less the result is below
        // 1 and the text is blank.
        const int choosing =
            int(std::floor(VornDefines::GetRemainTime(m_eventData.endTime, ServerClock::currentServerTime))) -
            GraceSeconds;
        m_txtEventTime->text(choosing < 1
                                 ? std::string()
                                 : StringData::FormatLocalizedString(
                                       "STRING_CODE_GUILD_N_REMAIN",
                                       StringData::FormatTimeCount(choosing, StringData::TIME_FORMAT::DD_HH_MM_SS)));
    }
    // With a choice still open the receive view is hidden, so its texts need no update.
    if (UserManager::IsPushRewardNeedSelect() && !UserManager::IsPushRewardOnGracePeriod())
        return;
    // Rounded down, so 59.9 seconds show as 59. From the last fraction of a second the value is 0,
    // which brings up the guide text and the receive button together.
    const int seconds = int(std::floor(UserManager::PushRewardRemainSeconds()));
    if (m_txtReceiveCoolTime) {
        m_txtReceiveCoolTime->text(seconds < 1
                                       ? StringData::GetLocalizedString("STRING_CODE_UI_PUSH_REWARD_RECEIVE_GUIDE")
                                       : StringData::FormatLocalizedString(
                                             "STRING_CODE_PUSH_EVENT_COOL_REMAIN_TIME",
                                             StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS)));
    }
    SetActiveEx(m_objReceiveButton, seconds == 0);
}

void UIPopupPushReward::OnClickClose()
{
    if (!MustChoose())
        UIFocusWindow::OnClickClose();
}

void UIPopupPushReward::OnEventEscape()
{
    // Escape follows the same rule as the close button, or it would be a way past a choice that is
    // due.
    if (!MustChoose())
        UIFocusWindow::OnEventEscape();
}

void UIPopupPushReward::OnDisable()
{
    UIPopupWindowBase::OnDisable();
    // The static event outlives this window, so the handler must go when the window is disabled.
    UIKestrelIcon::s_onSelectKestrel.RemoveAll(this);
    // The selection is shared as well, and would otherwise stay highlighted on other screens with
    // hero icons.
    UIKestrelIcon::ClearSelectedKestrel();
    coCreateKestrelList.Stop();
    CancelInvoke(&UIPopupPushReward::RefreshEventRemainTime);
}

} // namespace orvex
