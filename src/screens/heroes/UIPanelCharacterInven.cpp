/*
 * Shows the player's heroes as a list narrowed by a position filter and a property filter, and
 * opens the related screens. The panel keeps both filters itself, and RefreshInven copies them
 * into the scroll list before the list refreshes. Filter clicks, data events and a return of focus
 * lead there. Updates are judged by time: the stamp of the last refresh is compared with the user
 * data's stamp when the panel gets focus.
 */
#include "screens/heroes/UIPanelCharacterInven.h"

#include "foundation/ExtensionMethods.h"
#include "lobby/hub/HubServices.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "screens/heroes/UIPanelExpRefinery.h"
#include "screens/heroes/UIPanelKestrelBook.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "state/IDeck.h"
#include "state/UserManager.h"
#include "tables/records/characters/PropertyData.h"
#include "ui/Places.h"
#include "ui/UINewIcon.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(UIPanelCharacterInven, UIFocusWindow)
{
    FIELDS(m_scrollKestrel, m_newKestrelBook, m_newExpRefinery, m_arrDisableUIForVisitOtherUser);
    METHODS(OnClickAll, OnClickTanker, OnClickDealer, OnClickSupporter, OnClickPropertyType, OnClickPropertyInfo,
            OnClickFilter, OnClickKestrelBook, OnClickExpRefinery, OnClickTeamSetting);
}

namespace {

/// The local word for the heroes.
constexpr auto PanelTitle = "캐릭터";

} // namespace

// ---- Filters ----

void UIPanelCharacterInven::SetPosition(KESTREL_POSITION ePosition)
{
    // Choosing the current position again returns here, so the list is not rebuilt for nothing.
    if (ePosition == m_ePositionFilter)
        return;
    m_ePositionFilter = ePosition;
    RefreshInven(nullptr, true);
}

void UIPanelCharacterInven::OnClickAll()
{
    // Clears the position only; a chosen property goes on narrowing the list.
    SetPosition(KESTREL_POSITION::NONE);
}

void UIPanelCharacterInven::OnClickTanker()
{
    SetPosition(KESTREL_POSITION::TANKER);
}

void UIPanelCharacterInven::OnClickDealer()
{
    SetPosition(KESTREL_POSITION::DEALER);
}

void UIPanelCharacterInven::OnClickSupporter()
{
    SetPosition(KESTREL_POSITION::SUPPORTER);
}

void UIPanelCharacterInven::OnClickPropertyType(int iProperty)
{
    const CHARACTER_PROPERTY eProperty = PropertyData::GetProperty(iProperty);
    if (eProperty == m_ePropertyFilter)
        return;
    m_ePropertyFilter = eProperty;
    RefreshInven(nullptr, true);
}

void UIPanelCharacterInven::OnClickPropertyInfo()
{
    CommonUI::OpenPropertyInfoPopup(CHARACTER_PROPERTY::NONE);
}

void UIPanelCharacterInven::OnClickFilter(int iFilter)
{
    // The cast does not check the number, so iFilter must be a valid KESTREL_FILTER value. The
    // choice goes straight to the list and leaves m_fInvenUpdatedTime as it was.
    m_scrollKestrel->SetKestrelFilter(UIScrollKestrelList::KESTREL_FILTER(iFilter), true);
}

void UIPanelCharacterInven::RefreshInven(const Ref<IDeck>& deckData, bool bUpdateList)
{
    m_fInvenUpdatedTime = Time::time();
    // Both filters must be set before RefreshList so that it works with the current choice.
    m_scrollKestrel->m_ePositionFilter = m_ePositionFilter;
    m_scrollKestrel->m_ePropertyFilter = m_ePropertyFilter;
    m_scrollKestrel->RefreshList(deckData, bUpdateList);
}

// ---- Other screens ----

void UIPanelCharacterInven::OnClickKestrelBook()
{
    if (const auto book = UIWindowManager::Open<UIPanelKestrelBook>(WindowNames::KESTREL_BOOK_WINDOW_NAME))
        book->InitKestrelBook(1);
}

void UIPanelCharacterInven::OnClickExpRefinery()
{
    if (const auto refinery = UIWindowManager::Open<UIPanelExpRefinery>(WindowNames::EXP_REFINERY_WINDOW_NAME))
        refinery->InitWindow(nullptr);
}

void UIPanelCharacterInven::OnClickTeamSetting()
{
    Places::OpenTeamSet(PLAY_MODE::NONE, 0, DIFFICULTY::NORMAL);
}

// ---- Visits ----

void UIPanelCharacterInven::SetupVisitOtherUser(bool isVisitOtherUser)
{
    for (const Handle<Node>& obj : m_arrDisableUIForVisitOtherUser)
        obj->SetActive(!isVisitOtherUser);
    if (!isVisitOtherUser)
        return;
    // The search goes through SceneManager, so it is not limited to this panel's own marks.
    // Passing false returns above and does not switch marks back on.
    for (const auto& mark : SceneManager::FindComponents<UINewIcon>(true))
        mark->node()->SetActive(false);
}

// ---- Events ----

bool UIPanelCharacterInven::IsToRefreshNow()
{
    // The handlers stay subscribed while the panel is disabled, so events for a hidden panel stop
    // here, before CheckWaitUpdate is called.
    if (!isActiveAndEnabled())
        return false;
    return !CheckWaitUpdate();
}

void UIPanelCharacterInven::OnUpdatedKestrel()
{
    if (!IsToRefreshNow())
        return;
    // Equal stamps mean heroes and items changed together. OnUpdatedItem rebuilds without this
    // test, so when both events arrive the list is rebuilt once, not twice.
    if (UserManager::userKestrelUpdatedTime() != UserManager::userItemUpdatedTime())
        RefreshInven(nullptr, true);
}

void UIPanelCharacterInven::OnUpdatedItem()
{
    if (IsToRefreshNow())
        RefreshInven(nullptr, true);
}

// ---- Lifecycle ----

void UIPanelCharacterInven::OnStart()
{
    UIFocusWindow::OnStart();
    m_bStarted = true;
    UserManager::onItemUpdated.Add(this, &UIPanelCharacterInven::OnUpdatedItem);
    UserManager::onKestrelUpdated.Add(this, &UIPanelCharacterInven::OnUpdatedKestrel);
}

void UIPanelCharacterInven::OnDestroy()
{
    // Undoes the subscriptions from OnStart, so that no event reaches a destroyed panel.
    UserManager::onItemUpdated.RemoveAll(this);
    UserManager::onKestrelUpdated.RemoveAll(this);
    UIFocusWindow::OnDestroy();
}

void UIPanelCharacterInven::OnDisable()
{
    UIFocusWindow::OnDisable();
    // Drops a postponed rebuild; the next focus then decides by the time stamps.
    m_bWaitUpdateUntilFocus = false;
}

void UIPanelCharacterInven::OnFocused()
{
    UIFocusWindow::OnFocused();
    HubServices::SetPanelTitle(PanelTitle);
    if (UserManager::IsVisitOtherUser()) {
        SetupVisitOtherUser(true);
        return;
    }
    if (m_bWaitUpdateUntilFocus) {
        m_bWaitUpdateUntilFocus = false;
        RefreshInven(nullptr, true);
        return;
    }
    // With a last refresh at 10, a hero stamp of 12 refreshes the list, while 8 only replaces the
    // 10. Before OnStart has run, even a newer stamp is just taken over, and the same stamp causes
    // no refresh at a later focus.
    if (UserManager::userKestrelUpdatedTime() > m_fInvenUpdatedTime && m_bStarted)
        RefreshInven(nullptr, false);
    else
        m_fInvenUpdatedTime = UserManager::userKestrelUpdatedTime();
    m_newKestrelBook->RefreshKestrelBookNew();
}

} // namespace orvex
