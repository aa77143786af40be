/*
 * Declares the hell team screen and the state that its taps, its refresh routine and the user's
 * energy and hero events share. Series reach it under two keys, the number that an icon reports
 * and the TID that the tables and requests use. The refresh routine sets the shown series and its
 * robot, and the handlers then work on these.
 */
#pragma once

#include "screens/team/UIPanelTeamSetSeries.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/filters/FilterIcons.h"

namespace orvex {

class AdventureDeck;
class Slider;
class TitanframeInfo;
class UISeriesIconItem;

/// The team screen of hell missions: a series whose robot is ready fills the hell deck with its owned heroes, taps on
/// the heroes take them in and out, and the robot needs energy for each entry.
class UIPanelHellModeTeamSet final : public UIFocusWindow {
public:
    static constexpr int ChargePriceList = 20190603;
    // Only fills in the popup's text: the charge request carries no amount.
    static constexpr int ChargeAmount = 50;
    static constexpr int MaxEnergy = 100;
    // A tap adds no hero once this many deck places are taken.
    static constexpr int DeckSize = 5;

    static void Describe(Type<UIPanelHellModeTeamSet>& type);

    void InitTeamSet(const Ref<const MapAdventureData>& mapData);
    // Takes a TID. With bForce the series already shown is drawn again, as a change to its heroes
    // requires.
    void RefreshSeriesData(int iSeriesID, bool bForce);
    void OnClickSeries(int iSeriesNo);
    void OnClickKestrelSlot(int iIndex);
    void OnClickStart();
    void OnClickAuto();
    void OnClickEnergyCharge();
    void SetKestrelModelActive(bool isActive);
    void OnChangeTitanframeEnergy();
    void OnKestrelUpdated();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    // Changes as the routine starts, so its slots may still be filling.
    const Ref<const SeriesData>& shownSeries() const { return currentSeriesData; }
    const List<Handle<UISeriesIconItem>>& seriesIcons() const { return m_lstSeriesIcon; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine CoRefreshSeriesData(Ref<const SeriesData> seriesData, bool bForce);
    void ClearSlots();
    void RefreshSeriesIcon();
    void SetLowEnergy(bool bSet);
    void RefreshChargePrice();
    void RefreshKestrelDeckInfo();
    void RefreshDeckSelectState();
    void ShowEnergy(int iEnergy);
    void RequestCharge();
    Ref<TitanframeInfo> robotInfo() const;

    Ref<const MapAdventureData> _mapData;
    Ref<const MapAdventureData::MapDiffInfo> _mapDiffInfo;
    const DIFFICULTY _eDifficulty = DIFFICULTY::HELL;
    Ref<const SeriesData> currentSeriesData;
    // Null for a series without a robot, and then OnClickStart does nothing.
    Ref<const TitanframeData> titanframeData;
    Ref<AdventureDeck> m_selectedDeck;
    // Keyed by series number, and also the gate for taps: a number missing here is ignored.
    Dictionary<int, Ref<const SeriesData>> m_dicUserSeriesData;
    List<Handle<UISeriesIconItem>> m_lstSeriesIcon;
    RoutineHandle coRefresh;
    // Stays true after the first refresh, so later ones also stop a routine that has already
    // ended.
    bool m_bRefreshStarted = false;
    bool bReserveChargeEnergyPopup = false;

    Handle<Node> m_objTeamModelRoot;
    Array<UIPanelTeamSetSeries::KestrelSlot> m_arrKestrelSlot;
    UIPanelTeamSetSeries::KestrelSlot m_titanframeSlot;
    Handle<UIGridRoot> m_gridCombo;
    Handle<Label> m_txtTitanframeCombatPower, m_txtCombatPower, m_txtChargePrice, m_txtEnergy, m_txtNeedEnergy;
    Handle<Slider> m_sliderEnergy;
    Array<Handle<Node>> m_arrLowEnergy;
    CommonUI::SeriesIcon m_compSeriesIcon;
};

} // namespace orvex
