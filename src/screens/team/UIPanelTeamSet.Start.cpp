// The start buttons of the team screen: the local checks of each mode, then its start request. The screen does not
// wait; the reply's handler enters the battle or shows the refusal.
#include "screens/team/UIPanelTeamSet.h"
#include "features/pvp/DimRiftDeck.h"
#include "features/pvp/DimRiftManager.h"
#include "foundation/StringData.h"
#include "modes/AutoMissionManager.h"
#include "modes/EventDungeonManager.h"
#include "modes/SeasonTowerManager.h"
#include "modes/TowerManager.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Format.h"
#include "screens/team/UIKestrelDeck.h"
#include "screens/team/UIPopupReadyFriend.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "tables/records/stages/SeasonTowerStageData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "tables/records/stages/TowerData.h"
#include "ui/EventSystemManager.h"
#include "ui/GlobalTopUI.h"
#include "ui/common/CommonUI.h"

namespace orvex {

namespace {

using DECK_NO = AdventureDeck::DECK_NO;

// A missing deck counts as empty, so the callers need no null test of their own before they refuse
// a start.
bool IsEmpty(const Ref<AdventureDeck>& deck)
{
    return !deck || deck->isEmptyDeck();
}

// A missing deck counts as 0 heroes, so a minimum above 0 refuses it.
int HeroCount(const Ref<AdventureDeck>& deck)
{
    return deck ? deck->DeckCharCount() : 0;
}

void SayNoTeam()
{
    GlobalTopUI::OpenOkPopUp("STRING_CODE_SELECT_KESTREL_TO_DECK");
}

// Gives the string key for the name of a broken rule; IsEnoughCondition localizes it before use.
// Properties fall under the default, so the caller has to sort out NONE first, or it would be
// named as a property.
const char* RuleWord(TowerData::ENTRY_TYPE eRule)
{
    switch (eRule) {
    case TowerData::ENTRY_TYPE::SERIES: return "STRING_CODE_KESTREL_SERIES";
    case TowerData::ENTRY_TYPE::COLOR: return "STRING_CODE_KESTREL_COLOR";
    case TowerData::ENTRY_TYPE::POSITION: return "STRING_CODE_KESTREL_POSITION";
    default: return "STRING_CODE_KESTREL_PROPERTY";
    }
}

} // namespace

void UIPanelTeamSet::OnClickStartMission()
{
    _EnterMission();
}

// Tests stamina, play mode and team in that order and stops at the first that fails, so a player
// sees one message at a time. The cost is _iEntryStamina, which InitMissionTeamSet stored when it
// showed it.
void UIPanelTeamSet::_EnterMission()
{
    // Having exactly the cost is enough: at a cost of 10, a player with 10 passes and one with 9
    // is stopped.
    if (UserManager::UserStamina() < _iEntryStamina) {
        // In auto mode the shortage is reported to AutoMissionManager in place of the popup.
        const auto autoMission = AutoMissionManager::Instance();
        if (UserManager::MissionAutoMode() && autoMission)
            autoMission->NotEnoughStamina(_iEntryStamina);
        else
            CommonUI::OpenNotEnoughPrice(PRICE_TYPE::STAMINA);
        return;
    }
    if (m_ePlayMode != PLAY_MODE::MISSION)
        return;
    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck();
    if (IsEmpty(deck)) {
        SayNoTeam();
        return;
    }
    // The deck number and the difficulty are cut to one byte, so both have to stay within 0 to
    // 255; 256 would be sent as 0. A friend of 0 stands for nobody chosen, as in
    // RefreshReadyFriend.
    if (_mapData)
        NetworkManager::RequestGameStart(_mapData->TID, uint8_t(AdventureDeck::CurrentDeckNo()), uint8_t(_eDifficulty),
                                         UIPopupReadyFriendItem::selectedFriend());
}

// InitDailyTeamSet names this mode once the team and its limits are in place, so a tap after a
// failed set-up sends nothing.
void UIPanelTeamSet::OnClickStartDOW()
{
    if (m_eTeamSetMode == ETeamSetMode::DOW)
        EnterDOW();
}

void UIPanelTeamSet::EnterDOW()
{
    if (!dowMapData)
        return;
    if (UserManager::UserStamina() < dowMapData->m_iUseStamina) {
        CommonUI::OpenNotEnoughPrice(PRICE_TYPE::STAMINA);
        return;
    }
    const Ref<AdventureDeck> deck = AdventureDeck::GetDowDeck(int(dowMapData->m_eDailyNo));
    if (IsEmpty(deck)) {
        SayNoTeam();
        return;
    }
    // Takes the deck itself, where the mission's request takes a deck number.
    NetworkManager::RequestDayGameStart(dowMapData->TID, deck, UIPopupReadyFriendItem::selectedFriend());
}

// Both towers share this button, and the mode decides between them. EnterSeasonTower tests and
// sends by itself, while the normal tower is tested by IsEnoughCondition and sent from here.
void UIPanelTeamSet::OnClickTowerStart()
{
    if (m_eTeamSetMode == ETeamSetMode::SEASON_TOWER)
        EnterSeasonTower();
    else if (m_eTeamSetMode == ETeamSetMode::TOWER && IsEnoughCondition())
        NetworkManager::RequestTowerStart(m_iTowerStageNo);
}

// More than a test: heroes that break the floor's rule are taken out of the deck and reported.
// Call it once for a tap, since a second call finds them gone and can return true.
bool UIPanelTeamSet::IsEnoughCondition()
{
    const auto tower = TowerManager::Instance();
    // The floor that the request carries, which for a replay is not the player's current one.
    const Ref<const TowerData> floor = tower ? tower->GetTowerData(m_iTowerStageNo) : nullptr;
    if (!floor)
        return false;
    if (UserManager::UserStamina() < floor->m_iUseStamina) {
        CommonUI::OpenNotEnoughPrice(PRICE_TYPE::STAMINA);
        return false;
    }
    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck(DECK_NO::TOWER);
    if (!deck)
        return false;
    // The maximum itself is allowed: with a limit of 3, three heroes pass and four are stopped.
    // This comes before the removal below, so a team that is too large gets this message and stays
    // unchanged.
    if (HeroCount(deck) > floor->m_iEntryMaxCount) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_TOWER_ERROR_LIMIT_COUNT");
        return false;
    }

    // Collects the barred heroes in slot order, a bracketed name to a line: A and B give [A], a
    // line break and [B].
    std::string names;
    const char* rule = nullptr;
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot) {
        const Ref<Character> hero = deck->GetCharacter(slot);
        if (!hero)
            continue;
        const TowerData::ENTRY_TYPE verdict = tower->IsEntryLimitKestrel(hero->m_kestrelData());
        if (verdict == TowerData::ENTRY_TYPE::NONE)
            continue;
        // Overwritten at each barred hero, so the message names the rule of the last one. It is
        // also the mark that something was removed: still null after the loop means that the team
        // may enter.
        rule = RuleWord(verdict);
        const std::string name = StringData::GetLocalizedString(hero->name());
        names = names.empty() ? Format("[{0}]", name) : Format("{0}\n[{1}]", names, name);
        deck->SetCharacter(slot, 0);
    }
    if (!rule)
        return true;
    // The start is refused although the barred heroes are already out, so the player can look at
    // the smaller team before tapping again. Finished wraps text that is already put together,
    // where the plain popups here pass a string key.
    GlobalTopUI::OpenOkPopUp(PopupText::Finished(StringData::FormatLocalizedString(
        "STRING_CODE_TOWER_ERROR_LIMIT", StringData::GetLocalizedString(rule), names)));
    return false;
}

void UIPanelTeamSet::EnterSeasonTower()
{
    if (!seasonTowerInfo || !seasonTowerInfo->TowerData())
        return;
    // The same sum as in InitSeasonTowerTeamSet, but read anew at the tap. The stamina test and
    // the request both use this value, so they cannot speak of different floors.
    const int floor = seasonTowerInfo->LastClearFloor() + 1;
    const auto stage = seasonTowerInfo->TowerData()->GetStageData(floor);
    if (!stage)
        return;
    if (UserManager::UserStamina() < stage->m_iUseStamina) {
        CommonUI::OpenNotEnoughPrice(PRICE_TYPE::STAMINA);
        return;
    }
    const Ref<AdventureDeck> deck = AdventureDeck::GetSeasonTowerDeck(seasonTowerInfo->TowerData()->m_iEntryTableId);
    if (IsEmpty(deck)) {
        SayNoTeam();
        return;
    }
    // A start tapped twice paid the floor twice and entered it twice, and so lost the battle's scene, as the tower's.
    if (!EventSystemManager::Instance()->IsAllowInput())
        return;
    // Empty slots keep their place as 0, so a position in the list is the slot number: heroes in
    // slots 0 and 2 make it begin with an id, 0 and an id.
    List<int> heroes;
    for (int slot = 0; slot < AdventureDeck::SIZE; ++slot) {
        const Ref<Character> hero = deck->GetCharacter(slot);
        heroes.Add(hero ? hero->charID() : 0);
    }
    OrvexRPGNetwork::Instance()->SEND_P_SEASON_TOWER_START_REQ(UserManager::UserNo(), seasonTowerInfo->SeasonId(),
                                                               floor, heroes);
}

void UIPanelTeamSet::OnClickEventDungeon()
{
    if (m_eTeamSetMode == ETeamSetMode::EVENT_DUNGEON)
        EnterEventDungeon();
}

// Works on eventDungeonStageData, which InitTeamSet looked up from the manager's current map. Its
// TID finds the deck and, with its difficulty, goes into the request.
void UIPanelTeamSet::EnterEventDungeon()
{
    const auto dungeon = EventDungeonManager::Instance();
    if (!dungeon || !eventDungeonStageData)
        return;
    if (dungeon->GetRemainEntryCount() < 1) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_EVENT_DUNGEON_NOT_ENOUGH_ENTRY_COUNT");
        return;
    }
    const Ref<AdventureDeck> deck = AdventureDeck::GetEventDungeonDeck(eventDungeonStageData->TID);
    if (!deck) {
        SayNoTeam();
        return;
    }
    // Counts the heroes in the deck; the new hero in the friend's place is not one of them. The
    // same minimum drives the cover in OnEventDungeonDeckChanged.
    if (HeroCount(deck) < dungeon->GetEntryMinCount()) {
        GlobalTopUI::OpenOkPopUp(PopupText::Finished(StringData::FormatLocalizedString(
            "STRING_CODE_EVENT_DUNGEON_NOT_ENOUGH_MIN_RANGE_COUNT", dungeon->GetEntryMinCount())));
        return;
    }
    // The request takes the five slots as separate arguments, so this reads one slot at a time.
    // The new hero follows as an id of its own, with 0 for none.
    const auto id = [&](int slot) { return int(deck->GetCharacterId(slot)); };
    const Ref<Character>& newHero = dungeon->NewKestrelCharacter();
    NetworkManager::RequestEventDungeonStart(eventDungeonStageData->TID, eventDungeonStageData->m_iDifficulty, id(0),
                                             id(1), id(2), id(3), id(4), newHero ? newHero->charID() : 0);
}

// The mode also vouches for the slot: m_iRaidSlot is -1 after a reset and gets its value in
// InitRaidTeamSet, together with this mode.
void UIPanelTeamSet::OnClickStartGuildRaid()
{
    if (m_eTeamSetMode == ETeamSetMode::RAID)
        GuildManager::RequestRaidStart(m_iRaidSlot);
}

void UIPanelTeamSet::OnClickMemberRevive()
{
    if (m_eTeamSetMode != ETeamSetMode::RAID)
        return;
    if (!_isReviveEnable) {
        GlobalTopUI::OpenOkPopUp("STRING_CODE_RAID_REVIVE_COUNT_ERROR");
        return;
    }
    // _isReviveEnable does not tell a free revival from a paid one, so that is asked here. A free
    // one goes straight to _ConfirmRevive; a paid one reaches it through the purchase popup.
    if (const auto guild = GuildManager::Instance(); guild && guild->isFreeRaidRevival()) {
        _ConfirmRevive();
        return;
    }
    CommonUI::OpenConfirmBuy("STRING_CODE_RAID_REVIVE_CONFIRM", RaidRevivePriceList, 1,
                             {this, &UIPanelTeamSet::_ConfirmRevive});
}

void UIPanelTeamSet::_ConfirmRevive()
{
    NetworkManager::RequestGuildRaidRevive();
}

void UIPanelTeamSet::OnClickDimRiftDeckReady()
{
    const auto rift = DimRiftManager::Instance();
    if (!rift || !rift->IsInitialized())
        return;
    // The team has to have exactly this number. LeaveAllowed makes the same test for the rift, so
    // OnClickClose below is not held up by it.
    if (m_kestrelDeck->GetDeckKestrelCount() == DimRiftDeck::NEED_KESTREL_COUNT) {
        const Ref<DimRiftDeck> deck = DimRiftDeck::GetDeck();
        // Summed as a fraction and cut once at the end: 1000.6 and 2000.6 make 3001.2 and send
        // 3001, where cutting each hero first would send 3000. Empty slots add nothing, and a
        // missing deck sends 0.
        float power = 0;
        for (int slot = 0; deck && slot < DimRiftDeck::NEED_KESTREL_COUNT; ++slot) {
            if (const Ref<Character> hero = deck->GetCharacter(slot))
                power += hero->combatPower();
        }
        // The request goes out before the screen closes. Closing also refreshes the rift's lobby,
        // which LeaveAllowed does on the way out.
        rift->RequestEnemies(int(power));
        OnClickClose();
        return;
    }
    GlobalTopUI::OpenOkPopUp("STRING_CODE_RIFT_NOT_ENOUGH_DECK_KESTREL_COUNT");
}

} // namespace orvex
