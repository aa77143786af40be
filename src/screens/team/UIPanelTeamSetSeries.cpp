/*
 * Lets the player pick a series, shows its heroes and robot, and starts the robot mission with
 * them. InitTeamSet loads the map's records and cost, builds the list and selects a first series.
 * That selection, like a tap on an item, goes through RefreshSeriesData, which replaces the
 * running routine with one that fills the places over several frames and writes the mission's
 * deck. The routine sets currentSeriesData and titanframeData, which StartTitanframeMission later
 * sends, and raises the event that moves the mark in the list. OnClickStart checks stamina and orb
 * space before that request.
 */
#include "screens/team/UIPanelTeamSetSeries.h"

#include "assets/DeckSaveData.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "lobby/hub/HubServices.h"
#include "modes/AutoMissionManager.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "screens/team/UIKestrelDeck.h"
#include "state/AdventureDeck.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/events/InGameEventManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelComboData.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/common/CommonUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

namespace {

using DECK_NO = AdventureDeck::DECK_NO;

// The first placeholder takes the colour and the second the number, so a cost of 12 becomes
// <color=#FFFFFFFF>12</color>.
constexpr auto EventNumberFormat = "<color={0}>{1}</color>";
constexpr auto EventNumberColor = "#FFFFFFFF";
constexpr float EventOutline = 2;
constexpr int NoExtraOrbs = 0;

// A robot the user has no record of counts as not ready, and the second check is then not made.
bool IsReady(int iTitanframeId)
{
    const Ref<TitanframeInfo> robot = UserManager::GetUserTitanframeInfo(iTitanframeId);
    return robot && UserManager::CheckUserTitanframeReady(iTitanframeId);
}

} // namespace

REFLECT(UIPanelWithTitanframeMissionStamina, UIFocusWindow) {}

// ---- A place ----

REFLECT(UIPanelTeamSetSeries::KestrelSlot)
{
    // m_lCharacterUID is not listed, since it is run-time state written by Clear and by the
    // InitKestrel overload for an owned hero.
    FIELDS(m_bKeepModelScale, m_compModel, m_compIcon, m_objLevelGrade);
}

void UIPanelTeamSetSeries::KestrelSlot::Clear()
{
    m_lCharacterUID = 0;
    if (m_compModel) {
        m_compModel->ShowModel(false);
        m_compModel->ClearModel();
    }
    if (m_compIcon)
        m_compIcon->ClearKestrel();
    SetActiveEx(m_objLevelGrade, false);
}

void UIPanelTeamSetSeries::KestrelSlot::InitKestrel(const Ref<Character>& character, bool isAvailable)
{
    if (character)
        m_lCharacterUID = character->UID();
    if (m_compModel) {
        m_compModel->InitCharacter(character, isAvailable, {}, true);
        m_compModel->SetAvailableState(isAvailable);
        m_compModel->ShowModel(true);
    }
    if (m_compIcon)
        m_compIcon->InitKestrel(character);
    SetActiveEx(m_objLevelGrade, isAvailable);
}

void UIPanelTeamSetSeries::KestrelSlot::InitKestrel(const Ref<const KestrelData>& kestrelData, bool isAvailable)
{
    InitKestrel(kestrelData, isAvailable, isAvailable);
}

// Shows a hero from its table row and leaves m_lCharacterUID as it was. The place must therefore
// be cleared first if it held an owned hero, which RefreshSeriesData does through ClearSlots.
void UIPanelTeamSetSeries::KestrelSlot::InitKestrel(const Ref<const KestrelData>& kestrelData, bool isAvailable,
                                                    bool isIdle)
{
    if (m_compModel) {
        m_compModel->InitKestrel(kestrelData, isIdle, true);
        m_compModel->SetAvailableState(isAvailable);
        m_compModel->ShowModel(true);
    }
    if (m_compIcon)
        m_compIcon->InitKestrelData(kestrelData, 0, 0);
    SetActiveEx(m_objLevelGrade, isAvailable);
}

void UIPanelTeamSetSeries::KestrelSlot::InitTitanframe(const Ref<const TitanframeData>& titanframeData,
                                                       bool isAvailable)
{
    InitTitanframe(titanframeData, isAvailable, isAvailable);
}

// Without a row the model stays untouched, but the level and grade are hidden either way. A robot
// never shows them here, even when available, unlike a hero.
void UIPanelTeamSetSeries::KestrelSlot::InitTitanframe(const Ref<const TitanframeData>& titanframeData,
                                                       bool isAvailable, bool isIdle)
{
    if (m_compModel && titanframeData) {
        if (!m_bKeepModelScale)
            m_compModel->modelScale = TitanframeModelScale;
        m_compModel->InitTitanframe(titanframeData->TID, isIdle, true);
        m_compModel->SetAvailableState(isAvailable);
        m_compModel->ShowModel(true);
    }
    SetActiveEx(m_objLevelGrade, false);
}

void UIPanelTeamSetSeries::KestrelSlot::RefreshAvailableState() const
{
    if (m_compModel)
        m_compModel->ForceRefreshAvailableState();
}

void UIPanelTeamSetSeries::KestrelSlot::SetCharacterColorActive(bool bActive) const
{
    if (m_compModel)
        m_compModel->SetActiveColor(bActive);
}

// ---- A series of the list ----

REFLECT(UIPanelTeamSetSeriesItem, Component)
{
    FIELDS(m_imgIcon, m_txtName, m_objDisable, m_objSelect);
    METHODS(OnClickItem);
}

void UIPanelTeamSetSeriesItem::Init(const Handle<UIPanelTeamSetSeries>& parent, const Ref<const SeriesData>& seriesData)
{
    m_parent = parent;
    m_seriesData = seriesData;
    if (!seriesData)
        return;
    m_imgIcon->SetSpriteAsync(seriesData->m_szIconPath);
    TextEx::SetLocalizedText(m_txtName, seriesData->m_szName);
}

void UIPanelTeamSetSeriesItem::SetEnabled(bool isEnable)
{
    SetActiveEx(m_objDisable, !isEnable);
}

// The item does not mark itself. The screen starts the refresh, whose event comes back to
// SelecteItem on each item in the list.
void UIPanelTeamSetSeriesItem::OnClickItem()
{
    if (m_parent)
        m_parent->RefreshSeriesData(m_seriesData);
}

// An item whose series was not the one raised switches its mark off, so nobody has to remember the
// previous selection.
void UIPanelTeamSetSeriesItem::SelecteItem(const Ref<const SeriesData>& seriesData)
{
    m_objSelect->SetActive(seriesData == m_seriesData);
}

// ---- The screen ----

REFLECT(UIPanelTeamSetSeries, UIPanelWithTitanframeMissionStamina)
{
    FIELDS(m_arrKestrelSlot, m_titanframeSlot, m_objTeamModelRoot, m_txtCombatPower, m_gridCombo, m_gridSeries,
           m_rectMask, m_txtEntryCount, m_txtUseStamina);
    METHODS(OnClickStart);
}

void UIPanelTeamSetSeries::InitTeamSet(int iMapId, DIFFICULTY eDiff)
{
    mapID = iMapId;
    eDifficulty = eDiff;
    mapData = MapAdventureData::GetTableData(iMapId);
    if (!mapData)
        return;
    mapDiffInfo = mapData->GetMapDiffInfo(eDiff);
    if (!mapDiffInfo)
        return;
    entryTitanframeStamina = mapDiffInfo->GetEntryStamina(mapData->MissionType());

    const auto events = InGameEventManager::Instance();
    // The event changes only the outline and colour here; both branches print the same cost. With
    // no event manager the plain look is used.
    const bool bEvent = events && events->HasInGameEvent(EInGameEventType::EET_TITANFRAME_MISSION_STAMINA);
    m_txtUseStamina->outline(bEvent ? EventOutline : 0);
    const std::string cost = std::to_string(entryTitanframeStamina);
    m_txtUseStamina->text(bEvent ? Format(EventNumberFormat, EventNumberColor, cost) : cost);
    RefreshEntryCount(UserManager::GetMapClearCountToday(iMapId, int(eDiff)), mapDiffInfo->m_iEntryLimitCount);

    // Rows with a negative m_iNo are kept out of the list.
    List<Ref<const SeriesData>> series = SeriesData::FindAll([](const SeriesData& row) { return row.m_iNo >= 0; });
    if (series.IsEmpty())
        return;
    // Holds the series of the robots that are ready. Two robots of one series add its id twice,
    // which does not matter because the list is only asked whether it contains an id.
    List<int> ready;
    for (const auto& [id, robot] : UserManager::UserTitanframeInfo()) {
        const auto row = TitanframeData::GetTableData(id);
        if (row && UserManager::CheckUserTitanframeReady(id) && SeriesData::GetTableData(row->m_iSeriesID))
            ready.Add(row->m_iSeriesID);
    }
    // Ready series come first, and within each group the lower m_iNo leads. With 1 not ready and 2
    // and 3 ready, the order is 2, 3, 1.
    series.Sort([&](const Ref<const SeriesData>& a, const Ref<const SeriesData>& b) {
        const bool aReady = ready.Contains(a->TID), bReady = ready.Contains(b->TID);
        if (aReady != bReady)
            return aReady ? -1 : 1;
        return a->m_iNo < b->m_iNo ? -1 : (a->m_iNo > b->m_iNo ? 1 : 0);
    });

    // A negative value means no saved choice. The first entry after sorting is then used, which is
    // a ready series if there is one.
    const int saved = Vorn5DataManager::lastSavedTitanframeMissionSeries();
    const Ref<const SeriesData> first = saved >= 0 ? SeriesData::GetTableData(saved) : series[0];
    if (!first)
        return;

    // Forgets the shown series, because RefreshSeriesData returns at once for the current one.
    // Without this, opening the screen again on the same series would leave the new items unmarked
    // and the places and deck not rebuilt.
    currentSeriesData = nullptr;
    SetWidth(m_rectMask, SeriesMaskWidth);
    m_gridSeries->ClearItems();
    // The old items' subscriptions go together with the items, so the event does not keep calling
    // handlers of a list that was replaced.
    onEventRefreshSeriesItem.Clear();
    for (const auto& each : series) {
        const auto item = m_gridSeries->CreateItem<UIPanelTeamSetSeriesItem>();
        if (!item)
            break;
        item->Init(this, each);
        item->SetEnabled(ready.Contains(each->TID));
        // Items subscribe before the refresh below, since the routine raises the event once near
        // its start and a later subscriber would miss its mark.
        onEventRefreshSeriesItem.Add(item, &UIPanelTeamSetSeriesItem::SelecteItem);
    }
    RefreshSeriesData(first);
}

// A limit of 0 or less hides the label. The remaining count stops at 0: limit 3 with 1 clear
// passes 2 and 3, and with 4 clears passes 0 and 3, not -1.
void UIPanelTeamSetSeries::RefreshEntryCount(int iClearCountToday, int iEntryLimitCount)
{
    m_txtEntryCount->SetActive(iEntryLimitCount > 0);
    m_txtEntryCount->text(
        StringData::FormatEntryCount(std::max(iEntryLimitCount - iClearCountToday, 0), iEntryLimitCount));
}

void UIPanelTeamSetSeries::ClearSlots()
{
    for (auto& slot : m_arrKestrelSlot)
        slot.Clear();
    m_titanframeSlot.Clear();
}

void UIPanelTeamSetSeries::RefreshSeriesData(const Ref<const SeriesData>& seriesData)
{
    if (seriesData == currentSeriesData)
        return;
    // Two routines must not fill the same places, so the earlier one is stopped and its
    // half-filled places are emptied. The flag stays true from the first refresh on and only
    // guards against stopping a handle that was never assigned.
    if (m_bRefreshStarted) {
        coRefresh.Stop();
        ClearSlots();
    }
    m_bRefreshStarted = true;
    coRefresh = StartRoutine(CoRefreshSeriesData(seriesData));
}

// The series is taken by value so that the coroutine keeps its own reference across the waits. The
// caller's reference may belong to a list item that is gone by the next frame.
Routine UIPanelTeamSetSeries::CoRefreshSeriesData(Ref<const SeriesData> seriesData)
{
    if (!seriesData || seriesData == currentSeriesData)
        co_return;
    currentSeriesData = seriesData;
    // Raised after currentSeriesData is set, so a handler that asks shownSeries gets the new
    // series.
    onEventRefreshSeriesItem.Raise(seriesData);

    const List<int>& heroes = seriesData->listKestrels();
    // Heroes beyond the number of places are neither shown nor counted in the power. With fewer
    // heroes than places, the remaining places stay empty.
    const int n = std::min(heroes.Count(), m_arrKestrelSlot.Count());
    // Only owned heroes add power. Fractions are summed before the cut to int: 100.6 and 200.6
    // show 301, while cutting each first would give 300.
    float power = 0;
    for (int i = 0; i < n; ++i) {
        if (const Ref<Character> owned = UserManager::GetCharacterID(heroes[i]))
            power += owned->combatPower();
    }
    m_txtCombatPower->text(StringData::FormatNumberWithCommaString(int(power)));
    // The waits spread the building of models and icons over frames. RefreshSeriesData can stop
    // the routine at any of them, so the code after a wait may not run.
    co_await NextFrame();

    for (int i = 0; i < n; ++i) {
        const auto row = KestrelData::GetTableData(heroes[i]);
        if (!row) {
            m_arrKestrelSlot[i].Clear();
            continue;
        }
        if (const Ref<Character> owned = UserManager::GetCharacterID(heroes[i]))
            m_arrKestrelSlot[i].InitKestrel(owned, true);
        else
            m_arrKestrelSlot[i].InitKestrel(row, false);
        co_await NextFrame();
    }

    // Kept in a member because the start request sends this robot's TID. A robot that is not ready
    // is still shown, marked unavailable.
    titanframeData = TitanframeData::GetTableData(TitanframeData::GetSeriesTitanframeId(seriesData->TID));
    if (titanframeData)
        m_titanframeSlot.InitTitanframe(titanframeData, IsReady(titanframeData->TID));
    else
        m_titanframeSlot.Clear();
    co_await NextFrame();

    m_txtCombatPower->text(StringData::FormatNumberWithCommaString(int(power)));
    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck(DECK_NO::TITANFRAME_MISSION);
    if (!deck)
        co_return;
    // The deck has to hold the new series before the next line, which counts the combos from it.
    // RequestEditDeck is left until the start.
    deck->SetDeck(DeckSaveData::CreateSaveData(deck, seriesData));
    const auto combos = KestrelComboData::GetComboList(KestrelComboData::GetComboCount(deck.get()));
    m_gridCombo->ClearItems();
    for (const auto& combo : combos) {
        if (!combo)
            continue;
        if (const auto item = m_gridCombo->CreateItem<UIKestrelDeckComboItem>())
            item->InitComboIcon(combo, deck);
        co_await NextFrame();
    }
}

void UIPanelTeamSetSeries::OnClickStart()
{
    // Stamina equal to the cost is enough: with a cost of 10, 10 passes and 9 stops. In auto mode
    // the manager is told of the shortage instead of a pop-up, unless there is no manager.
    if (UserManager::UserTitanframeStamina() < entryTitanframeStamina) {
        const auto autoMission = AutoMissionManager::Instance();
        if (UserManager::MissionAutoMode() && autoMission)
            autoMission->NotEnoughStamina(entryTitanframeStamina);
        else
            CommonUI::OpenNotEnoughPrice(PRICE_TYPE::TITANFRAME_STAMINA);
        return;
    }
    // Auto mode skips the orb check altogether. Otherwise a false result ends this call, and the
    // mission can still start through the callback handed to the check.
    if (!UserManager::MissionAutoMode() && !CommonUI::CheckOrbInvenForTitanframeMission(
                                               NoExtraOrbs, true, {this, &UIPanelTeamSetSeries::StartTitanframeMission},
                                               {this, &UIPanelTeamSetSeries::OpenHeroes}, {}))
        return;
    StartTitanframeMission();
}

void UIPanelTeamSetSeries::OpenHeroes()
{
    UIWindowManager::Open<UIFocusWindow>(WindowNames::CHARACTER_INVEN_WINDOW_NAME);
}

// Runs straight from OnClickStart or later as the orb check's callback, so it tests the deck and
// the records itself instead of relying on its caller.
void UIPanelTeamSetSeries::StartTitanframeMission()
{
    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck(DECK_NO::TITANFRAME_MISSION);
    if (!deck || deck->isEmptyDeck()) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_SELECT_KESTREL_TO_DECK");
        return;
    }
    if (!mapData || !titanframeData || !currentSeriesData)
        return;
    // Remembered only once the checks above have passed; InitTeamSet opens on this series next
    // time.
    Vorn5DataManager::lastSavedTitanframeMissionSeries(currentSeriesData->TID);
    // The start request names the deck only by its number, so the edit carrying the chosen heroes
    // is sent first.
    deck->RequestEditDeck(DeckSaveData::CreateSaveData(deck, currentSeriesData));
    NetworkManager::RequestStartTitanframeMission(mapID, ToInt(DECK_NO::TITANFRAME_MISSION), uint8_t(eDifficulty),
                                                  titanframeData->TID);
}

// The slots reapply their availability after the root is switched, on hiding as well as on
// showing.
void UIPanelTeamSetSeries::SetKestrelModelActive(bool isActive)
{
    m_objTeamModelRoot->SetActive(isActive);
    for (const auto& slot : m_arrKestrelSlot)
        slot.RefreshAvailableState();
    m_titanframeSlot.RefreshAvailableState();
}

// Pairs with OnUnfocused: the models appear when this window gains the focus and are hidden when
// it passes to another. Both run the base class's handling first.
void UIPanelTeamSetSeries::OnFocused()
{
    UIPanelWithTitanframeMissionStamina::OnFocused();
    HubServices::IsBuyStamina(false);
    SetKestrelModelActive(true);
}

void UIPanelTeamSetSeries::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPanelWithTitanframeMissionStamina::OnUnfocused(gotFocusWindow);
    SetKestrelModelActive(false);
}

} // namespace orvex
