/*
 * Fills the hell deck from a chosen series, draws that series' heroes and robot, and starts the
 * mission or offers energy for it. InitTeamSet comes first, since starting needs its map. It and a
 * tap on a series both lead to RefreshSeriesData, which restarts one routine that fills the slots
 * over several frames and then draws the robot and the deck's figures. Taps on heroes edit the
 * deck and redraw only those figures. The methods that read or edit the deck fetch it anew from
 * AdventureDeck, while currentSeriesData and titanframeData carry the choice between calls.
 */
#include "screens/team/UIPanelHellModeTeamSet.h"

#include "assets/DeckSaveData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "modes/AutoMissionManager.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPopupReadyShop.h"
#include "state/AdventureDeck.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/rewards/PriceListData.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/filters/UISeriesIconItem.h"

namespace orvex {

namespace {

using DECK_NO = AdventureDeck::DECK_NO;

std::string Percent(int iValue)
{
    return Format("{0}%", iValue);
}

} // namespace

REFLECT(UIPanelHellModeTeamSet, UIFocusWindow)
{
    FIELDS(m_objTeamModelRoot, m_arrKestrelSlot, m_titanframeSlot, m_gridCombo, m_txtTitanframeCombatPower,
           m_txtCombatPower, m_txtChargePrice, m_txtEnergy, m_txtNeedEnergy, m_sliderEnergy, m_arrLowEnergy,
           m_compSeriesIcon);
    METHODS(OnClickSeries, OnClickKestrelSlot, OnClickStart, OnClickAuto, OnClickEnergyCharge);
}

void UIPanelHellModeTeamSet::OnEnable()
{
    UIFocusWindow::OnEnable();
    // Mended: shown under a popup and opened again, it listened twice, and its hiding left one listener behind.
    UserManager::onRefreshTitanframeEnergy.AddOnce(this, &UIPanelHellModeTeamSet::OnChangeTitanframeEnergy);
    UserManager::onKestrelUpdated.AddOnce(this, &UIPanelHellModeTeamSet::OnKestrelUpdated);
}

void UIPanelHellModeTeamSet::OnDisable()
{
    UIFocusWindow::OnDisable();
    UserManager::onRefreshTitanframeEnergy.Remove(this, &UIPanelHellModeTeamSet::OnChangeTitanframeEnergy);
    UserManager::onKestrelUpdated.Remove(this, &UIPanelHellModeTeamSet::OnKestrelUpdated);
    // Drops a redraw still held back for the next focus, so it does not outlive the hiding of the
    // screen.
    m_bWaitUpdateUntilFocus = false;
}

void UIPanelHellModeTeamSet::InitTeamSet(const Ref<const MapAdventureData>& mapData)
{
    if (!mapData)
        return;
    _mapData = mapData;
    _mapDiffInfo = mapData->GetMapDiffInfo(_eDifficulty);

    // OnClickSeries keeps the last tapped series here by its TID. A value below 1 counts as
    // nothing saved and gives way to the user's default series.
    const int saved = Vorn5DataManager::lastSavedHellMissionSeries();
    const int shown = saved >= 1 ? saved : UserManager::GetDefaultHaveTitanframeSeriesID();

    m_dicUserSeriesData.Clear();
    List<int> ids;
    // Two kinds of key part here: the dictionary is keyed by the series' number, which a tap hands
    // back, while the icon list takes TIDs. The top number is included, numbers without a row are
    // skipped, and a series enters only when the user's robot for it is ready.
    for (int number = 0; number <= SeriesData::MAX_SERIES_APPEAR_NO(); ++number) {
        const auto series = SeriesData::GetSeries(number);
        if (series && UserManager::CheckUserTitanframeReadyBySeries(series->TID) &&
            !m_dicUserSeriesData.ContainsKey(number)) {
            m_dicUserSeriesData.Add(number, series);
            ids.Add(series->TID);
        }
    }
    // Only the series that is about to be shown is pre-selected, by its number; its pre-selection fills the deck
    // from that series, as a tap on it would.
    const auto shownRow = SeriesData::GetTableData(shown);
    const int preselected = shownRow ? shownRow->m_iNo : UISeriesIconItem::NoSeries;
    m_lstSeriesIcon =
        m_compSeriesIcon.InitSeriesIcon(ids, false, {this, &UIPanelHellModeTeamSet::OnClickSeries}, preselected);

    // Forgetting the shown series lets the unforced refresh below pass its same-series check, so a
    // screen set up again for the same series is still drawn anew.
    currentSeriesData = nullptr;
    RefreshSeriesData(shown, false);
    m_txtNeedEnergy->text(Percent(VornDefines::HELL_MISSION_ENTRY_LEAST_ENERGY));
    // With auto mode still on, the auto popup opens at once. This must follow the setting of
    // _mapData, without which OnClickAuto returns early.
    if (UserManager::MissionAutoMode())
        OnClickAuto();
}

void UIPanelHellModeTeamSet::ClearSlots()
{
    for (auto& slot : m_arrKestrelSlot)
        slot.Clear();
    m_titanframeSlot.Clear();
}

void UIPanelHellModeTeamSet::RefreshSeriesData(int iSeriesID, bool bForce)
{
    const auto series = SeriesData::GetTableData(iSeriesID);
    if (!series || (series == currentSeriesData && !bForce))
        return;
    RefreshSeriesIcon();
    // One filling routine may run at a time. It waits a frame between slots, so an older one left
    // running would go on writing its series' heroes among the new ones. The slots are emptied
    // too, because the stopped routine may have filled only some of them.
    if (m_bRefreshStarted) {
        coRefresh.Stop();
        ClearSlots();
    }
    m_bRefreshStarted = true;
    coRefresh = StartRoutine(CoRefreshSeriesData(series, bForce));
}

// Greys out the icons whose robot lacks energy, by matching each of the user's robots to an icon
// through its series. An icon that matches no robot keeps the state it had.
void UIPanelHellModeTeamSet::RefreshSeriesIcon()
{
    for (const auto& icon : m_lstSeriesIcon) {
        if (!icon || !icon->m_seriesData)
            continue;
        for (const auto& [id, robot] : UserManager::UserTitanframeInfo()) {
            const auto row = TitanframeData::GetTableData(id);
            if (row && row->m_iSeriesID == icon->m_seriesData->TID)
                icon->SetDisable(!UserManager::CheckTitanframeEnergy(id));
        }
    }
}

// Null until a refresh has found the series' robot, and for a series without one, so callers check
// it before use.
Ref<TitanframeInfo> UIPanelHellModeTeamSet::robotInfo() const
{
    return titanframeData ? UserManager::GetUserTitanframeInfo(titanframeData->TID) : nullptr;
}

// The raw energy doubles as the percentage, which holds only while MaxEnergy is 100: an energy of
// 40 stands at 40 of 100 on the slider and reads "40%".
void UIPanelHellModeTeamSet::ShowEnergy(int iEnergy)
{
    m_sliderEnergy->maxValue(MaxEnergy);
    m_sliderEnergy->value(float(iEnergy));
    m_txtEnergy->text(Percent(iEnergy));
}

// Takes the series by value, so the routine owns a reference over all the frames it waits; a
// reference parameter could dangle after the first wait.
Routine UIPanelHellModeTeamSet::CoRefreshSeriesData(Ref<const SeriesData> seriesData, bool bForce)
{
    if (!seriesData || (seriesData == currentSeriesData && !bForce))
        co_return;
    // Set before the first wait, so another unforced request for the same series is dropped while
    // this one is still filling.
    currentSeriesData = seriesData;
    co_await NextFrame();

    const List<int>& heroes = seriesData->listKestrels();
    for (int i = 0; i < m_arrKestrelSlot.Count(); ++i) {
        // With five slots and a series of three heroes, slots 3 and 4 are emptied here, without
        // spending a frame on them. A hero id without a table row is treated the same way.
        if (i >= heroes.Count() || !KestrelData::GetTableData(heroes[i])) {
            m_arrKestrelSlot[i].Clear();
            continue;
        }
        if (const Ref<Character> owned = UserManager::GetCharacterID(heroes[i]))
            m_arrKestrelSlot[i].InitKestrel(owned, true);
        else
            m_arrKestrelSlot[i].Clear();
        // Spreads the filling over frames, one slot in each, whether the hero is owned or not.
        co_await NextFrame();
    }

    titanframeData = TitanframeData::GetTableData(TitanframeData::GetSeriesTitanframeId(seriesData->TID));
    if (titanframeData) {
        m_titanframeSlot.InitTitanframe(titanframeData, UserManager::CheckUserTitanframeReady(titanframeData->TID),
                                        true);
        if (const Ref<TitanframeInfo> robot = robotInfo()) {
            ShowEnergy(robot->TitanframeEnergy());
            if (const Ref<Character> built =
                    Character::CreateTitanframe(robot->TitanframeId(), robot->EquipPartsTotalLevel()))
                m_txtTitanframeCombatPower->text(StringData::FormatNumberWithCommaString(int(built->combatPower())));
            SetLowEnergy(!UserManager::CheckTitanframeEnergy(robot->TitanframeId()));
            // The exchange clears the request that OnClickSeries left, so one tap opens the offer
            // once. A routine stopped before this point leaves the request for its successor. It
            // waits until here because the offer needs the new series' robot.
            if (std::exchange(bReserveChargeEnergyPopup, false))
                OnClickEnergyCharge();
        }
        RefreshChargePrice();
    } else {
        m_titanframeSlot.Clear();
    }
    co_await NextFrame();
    // Comes last because the colouring compares the deck with the hero uids that the slots
    // received above.
    RefreshKestrelDeckInfo();
}

void UIPanelHellModeTeamSet::RefreshKestrelDeckInfo()
{
    m_selectedDeck = AdventureDeck::GetDeck(DECK_NO::HELL);
    if (!m_selectedDeck)
        return;
    float power = 0;
    // Empty places hold 0 and uids without a hero add nothing. The sum stays a float, and its
    // fraction is cut once, when it is shown.
    for (const int64_t uid : m_selectedDeck->charUIDs()) {
        if (const Ref<Character> hero = UserManager::GetCharacter(uid))
            power += hero->combatPower();
    }
    // Emptied first, since each tap on a hero comes through here and would otherwise add the
    // combos again.
    m_gridCombo->ClearItems();
    for (const auto& combo : KestrelComboData::GetComboList(KestrelComboData::GetComboCount(m_selectedDeck.get()))) {
        if (!combo)
            continue;
        if (const auto item = m_gridCombo->CreateItem<UIKestrelDeckComboItem>())
            item->InitComboIcon(combo, m_selectedDeck);
    }
    for (const auto& slot : m_arrKestrelSlot)
        slot.SetCharacterColorActive(m_selectedDeck->IsCharacterInDeck(slot.m_lCharacterUID));
    m_txtCombatPower->text(StringData::FormatNumberWithCommaString(int(power)));
}

void UIPanelHellModeTeamSet::RefreshDeckSelectState()
{
    m_selectedDeck = AdventureDeck::GetDeck(DECK_NO::HELL);
    if (!m_selectedDeck)
        return;
    const bool anyOwned = m_selectedDeck->charUIDs().Exists(
        [](int64_t uid) { return uid > 0 && UserManager::GetCharacter(uid) != nullptr; });
    // A deck without a single owned hero leaves the slots' colours as they are instead of dimming
    // them all.
    if (!anyOwned)
        return;
    for (int i = 0; i < std::min(DeckSize, m_arrKestrelSlot.Count()); ++i)
        m_arrKestrelSlot[i].SetCharacterColorActive(
            m_selectedDeck->IsCharacterInDeck(m_arrKestrelSlot[i].m_lCharacterUID));
}

// Colours the slots again on showing and on hiding, from the deck as it stands at that moment.
void UIPanelHellModeTeamSet::SetKestrelModelActive(bool isActive)
{
    m_objTeamModelRoot->SetActive(isActive);
    RefreshDeckSelectState();
}

// Toggles a hero in the deck. The index is that of the slot on screen, not of a deck place. With a
// deck of 11, 0, 13, 14, 15, a tap on hero 12 finds four places taken and puts it in place 1; a
// second tap finds it there and writes 0 back.
void UIPanelHellModeTeamSet::OnClickKestrelSlot(int iIndex)
{
    if (!m_arrKestrelSlot.HasIndex(iIndex))
        return;
    const auto& slot = m_arrKestrelSlot[iIndex];
    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck(DECK_NO::HELL);
    // An empty slot has uid 0, which the search below would otherwise match with an empty deck
    // place.
    if (!deck || slot.m_lCharacterUID == 0)
        return;
    const int placed = deck->charUIDs().IndexOf(slot.m_lCharacterUID);
    if (placed >= 0) {
        slot.SetCharacterColorActive(false);
        deck->RequestEditDeck(DeckSaveData::CreateSaveData(deck, placed, 0));
    } else {
        if (deck->charUIDs().CountIf([](int64_t uid) { return uid > 0; }) > DeckSize - 1)
            return;
        const int free = deck->charUIDs().IndexOf(int64_t(0));
        if (free < 0)
            return;
        slot.SetCharacterColorActive(true);
        deck->RequestEditDeck(DeckSaveData::CreateSaveData(deck, free, slot.m_lCharacterUID));
    }
    // Colours all slots again from the deck, so what the deck holds overrides the colour just set
    // on the tapped one.
    RefreshKestrelDeckInfo();
}

// Takes the series' number, not its TID. The deck is rebuilt before the refresh, whose last step
// reads it.
void UIPanelHellModeTeamSet::OnClickSeries(int iSeriesNo)
{
    if (iSeriesNo < 0 || !m_dicUserSeriesData.ContainsKey(iSeriesNo))
        return;
    const Ref<const SeriesData> series = m_dicUserSeriesData.Get(iSeriesNo);
    m_selectedDeck = AdventureDeck::GetDeck(DECK_NO::HELL);
    if (m_selectedDeck)
        m_selectedDeck->RequestEditDeck(DeckSaveData::CreateHellModeSaveData(m_selectedDeck, series->TID));
    Vorn5DataManager::lastSavedHellMissionSeries(series->TID);
    // Only noted here: the popup names the robot of the new series, which the refresh has yet to
    // load.
    if (!UserManager::CheckHellMissionEntryAvailable(series->TID))
        bReserveChargeEnergyPopup = true;
    if (series == currentSeriesData) {
        // The series is shown already, so nothing is drawn anew: show the deck that was just rebuilt.
        RefreshKestrelDeckInfo();
        return;
    }
    RefreshSeriesData(series->TID, false);
}

void UIPanelHellModeTeamSet::OnClickStart()
{
    if (!_mapData || !titanframeData)
        return;
    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck(DECK_NO::HELL);
    if (!deck || deck->isEmptyDeck()) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_NO_KESTREL_ENTRY");
        return;
    }
    if (UserManager::CheckTitanframeEnergy(titanframeData->TID)) {
        NetworkManager::RequestHellMissionStart(_mapData->TID, titanframeData->TID);
        return;
    }
    // Short of energy, the tap does not start the mission: auto mode is switched off and the
    // charge offered. Accepting it asks only for energy, so the start must be pressed again.
    if (UserManager::MissionAutoMode()) {
        if (const auto autoMission = AutoMissionManager::Instance())
            autoMission->SetAutoMode(false);
    }
    OnClickEnergyCharge();
}

void UIPanelHellModeTeamSet::OnClickEnergyCharge()
{
    const Ref<TitanframeInfo> robot = robotInfo();
    if (!robot)
        return;
    // Fault: a full robot was offered the charge, and only the server's refusal after Yes said it was full.
    if (robot->TitanframeEnergy() >= MaxEnergy) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_ENOUGH_TITANFRAME_ENERGY");
        return;
    }
    const auto prices = PriceListData::GetTableData(ChargePriceList);
    // The robot's charge count is checked against the price list before the same count picks the
    // price. A count that fails ends the tap without a popup.
    if (!prices || !prices->CheckCondition(robot->TitanframeChargeConut()))
        return;
    const PriceData price = prices->GetPrice(robot->TitanframeChargeConut());
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString(
            "STRING_CODE_TITANFRAME_HANGER_POPUP_CHARGE", StringData::GetLocalizedString(titanframeData->m_szName),
            StringData::FormatNumberWithCommaString(price.m_iAmount), ChargeAmount, robot->TitanframeChargeConut())),
        {this, &UIPanelHellModeTeamSet::RequestCharge});
}

void UIPanelHellModeTeamSet::RequestCharge()
{
    if (titanframeData)
        NetworkManager::RequestTitanframeCharge(titanframeData->TID);
}

// The price depends on how often the robot was charged, so it is read again after each energy
// change. Without a robot or a price list the old text stays.
void UIPanelHellModeTeamSet::RefreshChargePrice()
{
    const Ref<TitanframeInfo> robot = robotInfo();
    const auto prices = PriceListData::GetTableData(ChargePriceList);
    if (!robot || !prices)
        return;
    m_txtChargePrice->text(std::to_string(prices->GetPrice(robot->TitanframeChargeConut()).m_iAmount));
}

void UIPanelHellModeTeamSet::SetLowEnergy(bool bSet)
{
    for (const auto& mark : m_arrLowEnergy)
        SetActiveEx(mark, bSet);
}

// Updates the energy figures in place, without restarting the routine, so the hero slots are not
// emptied and filled again.
void UIPanelHellModeTeamSet::OnChangeTitanframeEnergy()
{
    const Ref<TitanframeInfo> robot = robotInfo();
    if (!robot)
        return;
    SetLowEnergy(!UserManager::CheckTitanframeEnergy(robot->TitanframeId()));
    RefreshSeriesIcon();
    RefreshChargePrice();
    ShowEnergy(robot->TitanframeEnergy());
}

void UIPanelHellModeTeamSet::OnKestrelUpdated()
{
    if (!node()->activeInHierarchy() || CheckWaitUpdate())
        return;
    // Forced, because the series is the same and only its heroes have changed; an unforced refresh
    // would return at once.
    if (currentSeriesData)
        RefreshSeriesData(currentSeriesData->TID, true);
}

void UIPanelHellModeTeamSet::OnClickAuto()
{
    if (!_mapData)
        return;
    if (const auto autoMission = AutoMissionManager::Instance())
        autoMission->InitMapInfo(_mapData->TID, uint8_t(DIFFICULTY::HELL));
    if (const auto popup =
            UIWindowManager::Open<UIPopupReadyShopAuto>(WindowNames::MISSION_AUTO_READY_SHOP_WINDOW_NAME))
        popup->InitReadyShopAuto(DIFFICULTY::HELL);
}

void UIPanelHellModeTeamSet::OnFocused()
{
    UIFocusWindow::OnFocused();
    SetKestrelModelActive(true);
    // Reading the flag also clears it, so an update held back while unfocused causes one redraw
    // and not one at each later focus.
    if (!std::exchange(m_bWaitUpdateUntilFocus, false)) {
        HubServices::SetPanelTitle("팀 설정");
        return;
    }
    if (currentSeriesData)
        RefreshSeriesData(currentSeriesData->TID, true);
}

void UIPanelHellModeTeamSet::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIFocusWindow::OnUnfocused(gotFocusWindow);
    SetKestrelModelActive(false);
}

} // namespace orvex
