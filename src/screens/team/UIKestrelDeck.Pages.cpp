// The team pages of the deck editor, and the purchase of the second and third mission decks.
#include "screens/team/UIKestrelDeck.h"
#include "features/pvp/DimRiftDeck.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/ui/Toggle.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "tables/records/account/UserExpData.h"
#include "tables/records/rewards/PriceListData.h"
#include "ui/GlobalTopUI.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

constexpr auto LineBreak = "\n";

} // namespace

// The mission and rift flags are never both set by these two setters, and OnClickTeam uses them to
// choose which deck store to work on.
void UIKestrelDeck::SetMissionDeck()
{
    m_isMissionDeck = true;
    m_isRiftDeck = false;
}

// Passing false does not bring the mission mode back; until SetMissionDeck is called, neither mode
// may be on and team clicks do nothing.
void UIKestrelDeck::SetRiftDeck(bool bRift)
{
    m_isRiftDeck = bRift;
    if (bRift)
        m_isMissionDeck = false;
}

void UIKestrelDeck::ShowPageToggles(bool bShow)
{
    for (const auto& toggle : m_arrDeckToggles)
        SetActiveEx(toggle, bShow);
}

void UIKestrelDeck::InitMissionDeck()
{
    InitMissionDeck(AdventureDeck::CurrentDeckNo());
}

void UIKestrelDeck::InitMissionDeck(int iDeckNo)
{
    SetMissionDeck();
    // The mission mode is already set at this point, even if the page number turns out to be
    // unusable.
    if (iDeckNo < 0 || !m_arrDeckToggles.HasIndex(iDeckNo) || !m_arrDeckToggles[iDeckNo])
        return;
    OnMissionDeckCount();
    const Handle<Toggle>& toggle = m_arrDeckToggles[iDeckNo];
    if (!toggle->isOn()) {
        // Read before the toggle goes on, because OnClickTeam can change the current number. If
        // another page was selected, loading is left to OnClickTeam, which stores the new number
        // and comes back here with the toggle on.
        const int selected = AdventureDeck::CurrentDeckNo();
        toggle->isOn(true);
        if (iDeckNo != selected)
            return;
    }
    // Only page 0 has weekday decks. The page toggles are hidden there, as the day and not the
    // player picks the deck.
    if (iDeckNo == 0 && _ePlayMode == PLAY_MODE::DAY_OF_WEEK) {
        ShowPageToggles(false);
        // Sunday has no weekday deck of its own; Monday's serves, since every dungeon is open then.
        const int day = int(ServerClock::currentLocalTime().dayOfWeek());
        // Days count from Sunday as 0, so Sunday and Monday both ask for deck 1, and Saturday asks
        // for deck 6.
        OnChangedDeck(AdventureDeck::GetDowDeck(day == 0 ? 1 : day));
        return;
    }
    ShowPageToggles(true);
    OnChangedDeck(AdventureDeck::GetDeck(iDeckNo));
}

void UIKestrelDeck::InitRiftDeck()
{
    InitRiftDeck(DimRiftDeck::CurrentDeckNo());
}

void UIKestrelDeck::InitRiftDeck(int iDeckNo)
{
    // Turns the mission mode off but does not turn the rift mode on. SetRiftDeck(true) is needed
    // as well, or OnClickTeam will not lead back here.
    m_isMissionDeck = false;
    if (iDeckNo < 0 || !m_arrDeckToggles.HasIndex(iDeckNo) || !m_arrDeckToggles[iDeckNo])
        return;
    // Bought decks matter only for missions, so marks left by OnMissionDeckCount are all hidden.
    SetDeckToggleLock(false);
    const Handle<Toggle>& toggle = m_arrDeckToggles[iDeckNo];
    if (!toggle->isOn()) {
        const int selected = DimRiftDeck::CurrentDeckNo();
        toggle->isOn(true);
        if (iDeckNo != selected)
            return;
    }
    ShowPageToggles(true);
    OnChangedDeck(DimRiftDeck::GetDeck(iDeckNo));
}

void UIKestrelDeck::OnClickTeam(int iTeamIndex)
{
    // A call for a toggle that is off is ignored; otherwise the page being left could become the
    // current one again.
    if (iTeamIndex < 0 || !m_arrDeckToggles.HasIndex(iTeamIndex) || !m_arrDeckToggles[iTeamIndex] ||
        !m_arrDeckToggles[iTeamIndex]->isOn())
        return;
    if (m_isMissionDeck) {
        // Stored first, because the InitMissionDeck call without a number reads it back.
        AdventureDeck::CurrentDeckNo(iTeamIndex);
        InitMissionDeck();
    } else if (m_isRiftDeck) {
        DimRiftDeck::CurrentDeckNo(iTeamIndex);
        InitRiftDeck();
    }
}

// Loads the deck without moving the toggles or the stored page number.
void UIKestrelDeck::OnSelectedDeck(int iDeckNo)
{
    if (m_isMissionDeck)
        OnChangedDeck(AdventureDeck::GetDeck(iDeckNo));
}

void UIKestrelDeck::OnSelectedRiftDeck(int iDeckNo)
{
    if (m_isRiftDeck)
        OnChangedDeck(DimRiftDeck::GetDeck(iDeckNo));
}

void UIKestrelDeck::OnMissionDeckCount()
{
    const int count = UserManager::UserMissionDeckCount();
    // With a count of 1, mark 0 is hidden and every later mark stays visible.
    for (int i = 0; i < m_arrDeckLockMarks.Count(); ++i)
        SetActiveEx(m_arrDeckLockMarks[i], i >= count);
}

void UIKestrelDeck::SetDeckToggleLock(bool bLock)
{
    for (const auto& mark : m_arrDeckLockMarks)
        SetActiveEx(mark, bLock);
}

// Joins two paragraphs with a blank line between them: the level at which the deck opens by
// itself, and the price. Without a price list the price is left empty.
std::string UIKestrelDeck::DeckOffer(int iDecks, int iPriceList) const
{
    const auto prices = PriceListData::GetTableData(iPriceList);
    const std::string price = prices ? prices->GetPrice(0).ToString() : std::string();
    return StringData::FormatLocalizedString("STRING_CODE_BUY_DECK_AUTO_OPEN", int(UserManager::UserLevel()),
                                             UserExpData::GetDeckOpenLevel(iDecks)) +
           LineBreak + LineBreak + StringData::FormatLocalizedString("STRING_CODE_BUY_DECK_CONFIRM", price);
}

// The number here counts the decks on offer from 0, so 0 is the second deck and 1 the third.
// DeckOffer and BuyTeam use 2 and 3 for the same decks. Other numbers do nothing.
void UIKestrelDeck::OnClickBuyDeck(int iDeckNo)
{
    if (iDeckNo == 0) {
        GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(DeckOffer(2, SecondDeckPriceList)),
                                    {this, &UIKestrelDeck::OnClickBuyTeam2});
    } else if (iDeckNo == 1) {
        // The third deck can be bought only after the second. Until then the popup gives the level
        // that opens it for free and offers no purchase.
        if (UserManager::UserMissionDeckCount() == 0) {
            GlobalTopUI::OpenOkPopUp(PopupText::Finished(
                StringData::FormatLocalizedString("STRING_CODE_BUY_DECK_AUTO_OPEN", int(UserManager::UserLevel()),
                                                  UserExpData::GetDeckOpenLevel(3)) +
                LineBreak + LineBreak + StringData::GetLocalizedString("STRING_CODE_BUY_DECK_FAILED_BUY_2TEAM_FIRST")));
            return;
        }
        GlobalTopUI::OpenYesNoPopUp(PopupText::Finished(DeckOffer(3, ThirdDeckPriceList)),
                                    {this, &UIKestrelDeck::OnClickBuyTeam3});
    }
}

// Expects 2 or 3. Rift decks are not sold, so the rift mode stops here.
void UIKestrelDeck::BuyTeam(int iDeckNo)
{
    if (m_isRiftDeck)
        return;
    const auto prices = PriceListData::GetTableData(iDeckNo == 2 ? SecondDeckPriceList : ThirdDeckPriceList);
    if (prices && !CommonUI::CheckEnoughPrice(prices->GetPrices(0)))
        return;
    // The request names the user and the deck but no price. The lock marks are not changed here;
    // they follow the deck count at the next OnMissionDeckCount.
    OrvexRPGNetwork::Instance()->SEND_P_MISSION_DECK_BUY_REQ(UserManager::UserNo(), iDeckNo);
}

} // namespace orvex
