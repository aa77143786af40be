// The set-ups of the team screen for the modes other than missions.
#include "screens/team/UIPanelTeamSet.h"
#include "assets/DeckSaveData.h"
#include "features/pvp/DimRiftDeck.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/UIPanelDimWarTeam.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "lobby/hub/HubServices.h"
#include "modes/EventDungeonManager.h"
#include "modes/SeasonTowerManager.h"
#include "modes/TowerManager.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Label.h"
#include "screens/heroes/UIScrollKestrelList.h"
#include "screens/team/UIKestrelDeck.h"
#include "state/AdventureDeck.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "state/guild/GuildManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/stages/EventDungeonEntryGroupData.h"
#include "tables/records/stages/EventDungeonMapListData.h"
#include "tables/records/stages/SeasonTowerData.h"
#include "tables/records/stages/SeasonTowerStageData.h"
#include "tables/records/stages/StageDailyDungeonData.h"
#include "tables/records/stages/TowerData.h"
#include "ui/GlobalTopUI.h"
#include "ui/widgets/UIAsyncSprite.h"
#include "ui/widgets/UICharacterModel.h"

namespace orvex {

namespace {

using SCROLL = UIScrollKestrelList::UI_SCROLL_TYPE;
using DECK_NO = AdventureDeck::DECK_NO;

constexpr float SecondsPerMinute = 60;

// Gives the key under which TowerManager's include list and the hero list's ignore list take a
// floor's entry rule. Null means that the type has no rule to filter by, and InitTowerTeamSet then
// sets neither list.
const char* EntryTypeWord(TowerData::ENTRY_TYPE eType)
{
    switch (eType) {
    case TowerData::ENTRY_TYPE::SERIES: return "series";
    case TowerData::ENTRY_TYPE::COLOR: return "color";
    case TowerData::ENTRY_TYPE::POSITION: return "position";
    case TowerData::ENTRY_TYPE::PROPERTY: return "property";
    default: return nullptr;
    }
}

// Sends a corrected team if CreateSaveData returned one. A null deck or a null result sends
// nothing, so the set-ups can pass both on unchecked. The deck widget is not touched here, which
// is why the callers follow up with OnChangedDeck.
void ApplyRepair(const Ref<AdventureDeck>& deck, const Ref<DeckSaveData>& repaired)
{
    if (deck && repaired)
        deck->RequestEditDeck(repaired);
}

} // namespace

// Needs dowMapData, which InitTeamSet loads first. OnUpdateInGameEvent runs it again on a filled
// screen without ClearTeamSetUI, so each step has to bear being repeated.
void UIPanelTeamSet::InitDailyTeamSet()
{
    if (!dowMapData)
        return;
    m_objDailyStart->SetActive(true);
    SetMaskWidth(REDUCED_MASK_SIZE);
    // m_ePlayMode must already be DAY_OF_WEEK here, because RefreshEntryCount picks its label by
    // it.
    RefreshEntryCount(UserManager::GetDowEntryCount(dowMapData->m_eDailyNo), VornDefines::GetDOWMaxEntryCount());

    // Daily teams are stored by m_eDailyNo. EnterDOW looks the deck up by the same key, so the
    // team edited here is the one that starts.
    const Ref<AdventureDeck> deck = AdventureDeck::GetDowDeck(int(dowMapData->m_eDailyNo));
    // The repair comes before the widget gets the deck. It uses the same property list as the
    // limit set below, so the stored team and the choice of heroes follow one rule.
    ApplyRepair(deck, DeckSaveData::CreateSaveData(deck, dowMapData->listEntryProperties()));
    m_kestrelDeck->SetKestrelListType(int(SCROLL::ALL_KESTRELS));
    m_kestrelDeck->SetEntryPropertyLimit(true);
    m_kestrelDeck->SetEntryPropertyLimitList(dowMapData->listEntryProperties());
    m_kestrelDeck->ShowDisabledPropertyIcon(true);
    m_kestrelDeck->SetDisableBySavedHP(false);
    m_kestrelDeck->OnChangedDeck(deck);
    m_eTeamSetMode = ETeamSetMode::DOW;
    m_txtRecommendPower->text(std::to_string(dowMapData->m_iRecommendedPower));
    m_objRecommendPower->SetActive(true);
}

// Reads m_ePlayMode and towerMapData, so InitTeamSet has to store both before InitTowerTeamSet
// calls this. In other modes it returns without touching a label.
void UIPanelTeamSet::RefreshText()
{
    if (m_ePlayMode != PLAY_MODE::TOWER || !towerMapData)
        return;
    // Rounds to the nearest minute, halves upward: 90 seconds is 1.5 and shows 2, 80 seconds is
    // 1.33 and shows 1, and a limit under 30 seconds shows 0.
    const int minutes = int(std::lround(towerMapData->m_fLimitTime / SecondsPerMinute));
    switch (towerMapData->m_eClearType) {
    case CLEAR_TYPE::DEFENSE:
        m_txtMissionDesc->text(StringData::FormatLocalizedString("STRING_CODE_TOWER_MISSION_TYPE_DEFENSE", minutes));
        break;
    case CLEAR_TYPE::ENDURE:
        m_txtMissionDesc->text(StringData::FormatLocalizedString("STRING_CODE_TOWER_MISSION_TYPE_ENDURE", minutes));
        break;
    case CLEAR_TYPE::NORMAL:
        m_txtMissionDesc->text(StringData::FormatLocalizedString("STRING_CODE_TOWER_MISSION_TYPE_OFFENSE", minutes));
        break;
    }
    if (const auto tower = TowerManager::Instance())
        m_txtMissionCondition->text(tower->GetEntryConditionText());
    m_txtTowerUseStamina->text(std::to_string(towerMapData->m_iUseStamina));
}

// Hands the floor's entry rule to two places: the hero list, which filters the choice, and
// TowerManager, whose verdict on each hero IsEnoughCondition asks for at the start.
void UIPanelTeamSet::InitTowerTeamSet()
{
    if (!towerMapData)
        return;
    m_objExplorerStart->SetActive(true);
    SetMaskWidth(REDUCED_MASK_SIZE);
    RefreshText();

    const auto tower = TowerManager::Instance();
    if (m_kestrelDeck->scrollKestrel() && tower) {
        // Cleared before the entry type is looked at, so that a floor without a rule does not keep
        // the list of an earlier floor.
        tower->ClearIncludeList();
        List<int> values;
        for (const int value :
             {towerMapData->m_iEntryValue01, towerMapData->m_iEntryValue02, towerMapData->m_iEntryValue03}) {
            // Negative entry values are left out, while 0 counts as a value: 2, 0 and -1 give the
            // list 2, 0.
            if (value >= 0)
                values.Add(value);
        }
        if (const char* word = EntryTypeWord(towerMapData->m_eEntryType)) {
            tower->SetIncludeList(word, values);
            m_kestrelDeck->scrollKestrel()->SetIgnoreList(word, std::make_shared<List<int>>(values), false);
            // A property rule goes to the deck widget as well. That takes CHARACTER_PROPERTY
            // values, so the plain numbers are converted one by one.
            if (towerMapData->m_eEntryType == TowerData::ENTRY_TYPE::PROPERTY) {
                m_kestrelDeck->SetEntryPropertyLimit(true);
                m_kestrelDeck->SetEntryPropertyLimitList(
                    values.Map([](int value) { return CHARACTER_PROPERTY(value); }));
                m_kestrelDeck->ShowDisabledPropertyIcon(true);
            }
        }
    }
    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck(DECK_NO::TOWER);
    ApplyRepair(deck, DeckSaveData::CreateSaveData(deck, towerMapData));
    m_kestrelDeck->SetDisableBySavedHP(false);
    m_kestrelDeck->OnChangedDeck(deck);
    m_eTeamSetMode = ETeamSetMode::TOWER;
}

// mapData gives the rule for the repair, while the deck is found through the manager's current
// map. InitTeamSet looks mapData up from that same map, so the two agree; another caller would
// have to keep them in step.
void UIPanelTeamSet::InitEventDungeonTeamSet(const Ref<const EventDungeonMapListData>& mapData)
{
    const auto dungeon = EventDungeonManager::Instance();
    if (!mapData || !dungeon || !dungeon->CurrentMapData())
        return;
    SetMaskWidth(REDUCED_MASK_SIZE);
    m_btnStartEventDungeon->SetActive(true);
    m_txtEventDungeonEntryCount->text(dungeon->GetEntryCountText());
    m_objEventDungeon->SetActive(true);
    m_txtEventDungeonLimit->text("");

    const bool onlyNewHero = dungeon->IsOnlyNewKestrelTeamSet();
    m_kestrelDeck->SetAllIgnore(onlyNewHero);
    m_kestrelDeck->SetKestrelGradeLimit(0);
    m_kestrelDeck->SetKestrelListType(int(SCROLL::EVENT_DUNGEON));
    // The new hero is shown in the friend's place, so its hero id is taken out of the list to keep
    // it from being picked for the team too.
    if (const auto& newHero = dungeon->NewKestrelCharacter(); newHero && m_kestrelDeck->scrollKestrel())
        m_kestrelDeck->scrollKestrel()->SetIgnoreKestrelList({newHero->charID()});

    const Ref<AdventureDeck> deck = AdventureDeck::GetEventDungeonDeck(dungeon->CurrentMapData()->TID);
    if (deck && onlyNewHero) {
        // The new hero fights alone; the stored team is not touched.
        for (int slot = 0; slot < AdventureDeck::SIZE; ++slot)
            deck->SetCharacter(slot, 0);
    }
    ApplyRepair(deck, DeckSaveData::CreateSaveData(deck, mapData));
    m_kestrelDeck->SetDisableBySavedHP(false);
    // Bound before OnChangedDeck, so that a change reported during that call already reaches the
    // handler.
    m_kestrelDeck->onCompleteChangedDeck = {this, &UIPanelTeamSet::OnEventDungeonDeckChanged};
    m_kestrelDeck->OnChangedDeck(deck);
    RefreshEventDungeonNewKestrel();
    m_eTeamSetMode = ETeamSetMode::EVENT_DUNGEON;
}

// Shows the cover over the start button while the team is too small. With a minimum of 3, two uids
// above 0 leave it on and three take it off. A uid of 0 does not count as a hero, and a null deck
// counts as 0 heroes. EnterEventDungeon tests the number again at the tap.
void UIPanelTeamSet::OnEventDungeonDeckChanged(const Ref<IDeck>& deckData)
{
    const auto dungeon = EventDungeonManager::Instance();
    const int count = deckData ? deckData->charUIDs().CountIf([](int64_t uid) { return uid > 0; }) : 0;
    m_objDisableStartEventDungeon->SetActive(dungeon && count < dungeon->GetEntryMinCount());
}

// Lends the friend's place to the dungeon's new hero, or locks it when there is none.
void UIPanelTeamSet::RefreshEventDungeonNewKestrel()
{
    const auto dungeon = EventDungeonManager::Instance();
    const Ref<Character> newHero = dungeon ? dungeon->NewKestrelCharacter() : nullptr;
    // Besides locking the place, this turns the combat power back on, which the branch for a lone
    // new hero turns off.
    if (!newHero) {
        ClearFriendSlot();
        m_kestrelDeck->ShowCombatPower(true);
        return;
    }
    if (dungeon->IsOnlyNewKestrelTeamSet()) {
        // Hides the player's own places up to PLAYER_COUNT. ClearTeamSetUI enables the placements
        // again up to MAX, so the next mode does not inherit the hidden ones.
        for (int i = 0; i < int(EPlayerPlacement::PLAYER_COUNT); ++i)
            EnablePlayerPlacement(i, false);
        m_kestrelDeck->ShowCombatPower(false);
    }
    ShowFriendHero(newHero, StringData::GetLocalizedString(newHero->name()));
    // ShowFriendHero leaves the two friend buttons alone, so they are switched off here: this
    // place is filled by the dungeon and not by the player's choice.
    m_objSelectFriendButton->SetActive(false);
    m_objChangeFriendButton->SetActive(false);
    for (const auto& item : m_arFriendObjectItems)
        SetActiveEx(item, true);
}

// Shares the start panel and the stamina label with the normal tower. The two mission texts are
// blanked, as RefreshText fills them for PLAY_MODE::TOWER alone.
void UIPanelTeamSet::InitSeasonTowerTeamSet()
{
    if (!seasonTowerInfo)
        return;
    m_objExplorerStart->SetActive(true);
    SetMaskWidth(REDUCED_MASK_SIZE);
    m_txtMissionDesc->text("");
    m_txtMissionCondition->text("");
    const Ref<const SeasonTowerData>& towerData = seasonTowerInfo->TowerData();
    // The floor to play is the last cleared one plus one: after floor 4 this asks for stage 5.
    // EnterSeasonTower uses the same sum. Without such a stage the set-up stops before it names
    // its mode, and OnClickTowerStart then does nothing.
    const auto stage = towerData ? towerData->GetStageData(seasonTowerInfo->LastClearFloor() + 1) : nullptr;
    if (!stage)
        return;
    m_txtTowerUseStamina->text(std::to_string(stage->m_iUseStamina));

    // m_iEntryTableId serves twice: as the key of the stored deck and, below, as the key of the
    // group of heroes that may enter.
    const Ref<AdventureDeck> deck = AdventureDeck::GetSeasonTowerDeck(towerData->m_iEntryTableId);
    ApplyRepair(deck, DeckSaveData::CreateSaveData(deck, towerData));
    const auto group = EventDungeonEntryGroupData::GetTableData(towerData->m_iEntryTableId);
    if (m_kestrelDeck->scrollKestrel() && group) {
        // The group says who may enter, but the hero list wants those who may not, so the rest of
        // the hero table is collected. With heroes 1 to 5 and a group of 2 and 4, this holds 1, 3
        // and 5.
        List<int> outside;
        for (const auto& row : KestrelData::GetEnumerator()) {
            if (!group->IsContainKestrel(row->TID))
                outside.Add(row->TID);
        }
        m_kestrelDeck->SetKestrelListType(int(SCROLL::ALL_KESTRELS));
        m_kestrelDeck->scrollKestrel()->SetIgnoreKestrelList(outside);
    }
    m_kestrelDeck->SetDisableBySavedHP(false);
    m_kestrelDeck->OnChangedDeck(deck);
    m_eTeamSetMode = ETeamSetMode::SEASON_TOWER;
}

// Does its own reset instead of going through InitTeamSet, so m_ePlayMode stays NONE and code for
// this mode has to test m_eTeamSetMode.
void UIPanelTeamSet::InitDimWarTeamSet(DECK_KIND eKind, int iEnemyNo)
{
    ClearTeamSetUI();
    // The league's part switches between the two teams, so it shows for both; the start is the attack's.
    m_objDimWar->SetActive(true);
    m_compDimWarTeam->InitDimWarTeam(eKind, iEnemyNo);
    if (eKind == DECK_KIND::DEFENCE) {
        HubServices::SetPanelTitle("방어팀 설정");
    } else {
        HubServices::SetPanelTitle("공격팀 설정");
        m_objDimWarStart->SetActive(true);
        SetMaskWidth(REDUCED_MASK_SIZE);
    }
    m_kestrelDeck->SetEntryPropertyLimit(false);
    m_kestrelDeck->SetDisableBySavedHP(false);
    // Set for both kinds, so that going from the attack team to the defence team turns the choice
    // off again.
    m_kestrelDeck->SetSpecialSkillSelect(eKind == DECK_KIND::ATTACK);
    m_eTeamSetMode = ETeamSetMode::DIM_WAR;
}

// ClearTeamSetUI shows the combo part again, so this takes effect only when it is called after a
// reset.
void UIPanelTeamSet::SetComboUIByDeckKind(DECK_KIND eKind)
{
    m_objCombo->SetActive(eKind != DECK_KIND::DEFENCE);
}

void UIPanelTeamSet::InitDImRiftTeamSet()
{
    // Tested before the reset, so a refusal leaves the screen's state as it was. The popup's
    // callback is OnClickClose, which still passes through LeaveAllowed.
    if (DimRiftManager::IsDimRiftWaitForInit()) {
        GlobalTopUI::OpenOkPopUp("STRING_ERROR_RC_DIM_RIFT_INIT_TIME", {this, &UIPanelTeamSet::OnClickClose});
        return;
    }
    // The reset has to come first, because it calls SetRiftDeck(false) and hides the panels that
    // are switched on below.
    ClearTeamSetUI();
    m_objTeamRoot->SetActive(true);
    m_objDimRiftReady->SetActive(true);
    m_kestrelDeck->SetDisableBySavedHP(false);
    m_kestrelDeck->SetRiftDeck(true);
    m_kestrelDeck->InitRiftDeck();
    m_kestrelDeck->SetSpecialSkillSelect(true);
    SetMaskWidth(REDUCED_MASK_SIZE);
    m_eTeamSetMode = ETeamSetMode::DIM_RIFT;
    // Applied here for a screen that already has the focus; OnFocused repeats it from the mode
    // named above.
    ShowWorldSpaceObject(true);
    HubServices::ShowDimRiftPoint(true);
}

void UIPanelTeamSet::InitRaidTeamSet(int iRaidSlot)
{
    ClearTeamSetUI();
    m_btnStartGuildRaid->SetActive(true);
    SetMaskWidth(REDUCED_MASK_SIZE);
    m_objGuildRaid->SetActive(true);
    // Loaded before anything reads it: the repair's test below and the count in InitReviveBtn both
    // go by savedGuildRaidHpRate.
    for (const auto& [uid, hero] : UserManager::DicUserCharacters())
        hero->LoadGuildRaidHP();

    const Ref<AdventureDeck> deck = AdventureDeck::GetDeck(DECK_NO::GUILD_RAID);
    // Admits a hero with some raid health left. A null hero or a rate of 0 fails, while a rate of
    // 0.01 passes.
    const DeckSaveData::CheckKestrel alive = [](const Ref<Character>& hero) {
        return hero && hero->savedGuildRaidHpRate() > 0;
    };
    ApplyRepair(deck, DeckSaveData::CreateSaveData(deck, alive));
    // The raid is the one mode that turns this on. The other set-ups pass false, so that health
    // lost in a raid does not count there.
    m_kestrelDeck->SetDisableBySavedHP(true);
    m_kestrelDeck->OnChangedDeck(deck);
    m_kestrelDeck->SetSpecialSkillSelect(true);
    InitReviveBtn();
    m_eTeamSetMode = ETeamSetMode::RAID;
    // ClearTeamSetUI puts the slot to -1, so it has to be stored after the reset.
    // OnClickStartGuildRaid sends it.
    m_iRaidSlot = iRaidSlot;
}

// Works out whether a revival is on offer and how many heroes are alive. The answer stays in
// _isReviveEnable, which OnClickMemberRevive reads at the tap, so this has to run again when
// health or revivals change.
void UIPanelTeamSet::InitReviveBtn()
{
    const auto guild = GuildManager::Instance();
    const bool free = guild && guild->isFreeRaidRevival();
    // A free revival is enough by itself; otherwise the paid count has to be 0 or less. Without a
    // guild manager both tests fail.
    _isReviveEnable = free || (guild && guild->RaidPaidRevivalCount() <= 0);
    int living = 0;
    const int owned = UserManager::DicUserCharacters().Count();
    for (const auto& [uid, hero] : UserManager::DicUserCharacters())
        living += hero->savedGuildRaidHpRate() > 0 ? 1 : 0;
    // With nobody to revive, even a free revival is turned off. An empty roster ends here too, as
    // 0 equals 0. With 38 of 40 alive the offer stands, and the label reads 38/40.
    if (living == owned)
        _isReviveEnable = false;
    // The countdown and its sign follow the free revival alone, not _isReviveEnable, so they can
    // show while the button is off.
    m_imgGuildRaidReviveRefresh->SetActive(!free);
    m_txtGuildRaidReviveTime->SetActive(!free);
    m_objDisableReviveBtn->SetActive(!_isReviveEnable);
    m_txtGuildRaidSurviveState->text(Format("{0}/{1}", living, owned));
}

} // namespace orvex
