/*
 * Declares the window that prepares a team for one of eight battle modes and then offers that
 * mode's start. Public set-up methods take what identifies the fight: a play mode, map and
 * difficulty, a deck kind with an enemy number, or a raid slot. What they settle on lives in
 * shared members: the mode, the table records and the entry cost, next to handles for the nodes of
 * the different modes. The click handlers take no arguments, so a start depends on what the last
 * set-up left in those members.
 */
#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "tables/records/Vocabulary.h"
#include "tables/records/stages/MapAdventureData.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

// Names are enough for types used through Ref and Handle. A source file that reaches into one of
// them has to include its header itself.
class EventDungeonMapListData;
class IDeck;
class Image;
class Label;
class MapInfo;
class SeasonTowerInfo;
class StageDailyDungeonData;
class TowerData;
class UIAsyncSprite;
class UICharacterModel;
class UIPanelDimWarTeam;
class UIKestrelDeck;

/// The screen before a battle: the deck editor, five places and a friend's, and the start panel of the mode. Each
/// set-up picks the mode's deck, applies its entry rules to the editor and the hero list, repairs the stored deck
/// where the rules bar a hero, and shows the mode's panel.
class UIPanelTeamSet final : public UIFocusWindow {
public:
    ENUM(ETeamSetMode, NONE, MISSION, DIM_WAR, TOWER, DOW, RAID, EVENT_DUNGEON, DIM_RIFT, SEASON_TOWER);
    // The five players take 0 to 4, so PLAYER_COUNT is 5. FRIEND reuses that 5 as its own index,
    // and MAX follows as 6. A player added before PLAYER_COUNT moves FRIEND and MAX up by one.
    ENUM(EPlayerPlacement, PLAYER_1, PLAYER_2, PLAYER_3, PLAYER_4, PLAYER_5, PLAYER_COUNT, FRIEND = PLAYER_COUNT, MAX);
    ENUM(DECK_KIND, ATTACK, DEFENCE);

    /// Four objects of one place, switched together.
    struct PlayerPlacementObject {
        static void Describe(Type<PlayerPlacementObject>& type);
        void SetEnable(bool bEnable) const;

        Handle<Node> m_objEmptyPlayerBG, m_objPlayerModel, m_objPlayerSettingBG, m_objArrow;
    };

    static constexpr float ORIGINAL_MASK_SIZE = 1280.0f;
    // The series screen gives its own mask the same width, in SeriesMaskWidth; the two constants
    // are not linked.
    static constexpr float REDUCED_MASK_SIZE = 1140.0f;
    static constexpr int RaidRevivePriceList = 42;

    static void Describe(Type<UIPanelTeamSet>& type);

    // Entries
    void InitTeamSet(PLAY_MODE ePlayMode, int iMapId, DIFFICULTY eDifficulty);
    void InitDimWarTeamSet(DECK_KIND eKind, int iEnemyNo);
    void InitDImRiftTeamSet();
    void InitRaidTeamSet(int iRaidSlot);
    void SetComboUIByDeckKind(DECK_KIND eKind);

    void SetKestrelModelActive(bool bActive);
    void RefreshEntryCount(int iClearCountToday, int iEntryLimitCount);
    void RefreshReadyFriend(int64_t lFriendGuid);
    void OnMapInfo(const Ref<MapInfo>& mapInfo);
    void OnUpdateInGameEvent();
    void OnEventDungeonDeckChanged(const Ref<IDeck>& deckData);
    void ShowWorldSpaceObject(bool bActive);

    // Buttons
    void OnClickStartMission();
    void OnClickStartDOW();
    void OnClickTowerStart();
    void OnClickEventDungeon();
    void OnClickStartGuildRaid();
    void OnClickMemberRevive();
    void OnClickDimRiftDeckReady();
    void OnClickSelectFriend();
    void OnClickAuto();
    void OnClickComboInfo() {}

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;
    void OnEventEscape() override;
    void OnClickClose() override;

    ETeamSetMode teamSetMode() const { return m_eTeamSetMode; }
    PLAY_MODE playMode() const { return m_ePlayMode; }
    // Returns a reference to the panel's own member, so a caller that may outlive the panel has to
    // copy the handle.
    const Handle<UIKestrelDeck>& kestrelDeck() const { return m_kestrelDeck; }
    /// The tower floor that the start sends; the tower screen writes it after the set-up.
    int m_iTowerStageNo = 1;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Routine CoSwitchCanvas(bool bActive);
    void ClearTeamSetUI();
    void ClearFriendSlot();
    void EnablePlayerPlacement(int iIndex, bool bEnable);
    void SetMaskWidth(float fWidth);
    // The set-ups below without parameters can be told nothing by their caller, so the play mode,
    // map and difficulty they need must be in the members before the call. InitEventDungeonTeamSet
    // is handed its record instead.
    void InitMissionTeamSet();
    void InitFriend();
    void InitDailyTeamSet();
    void InitTowerTeamSet();
    void InitEventDungeonTeamSet(const Ref<const EventDungeonMapListData>& mapData);
    void InitSeasonTowerTeamSet();
    void RefreshEventDungeonNewKestrel();
    void InitReviveBtn();
    void RefreshText();
    void _OnChangedLanguage() { RefreshText(); }
    // Runs the whole raid set-up again with the stored slot, which is -1 until a slot has been
    // written.
    void _OnGuildRaidRevive() { InitRaidTeamSet(m_iRaidSlot); }
    void RunTutorialHook();
    bool LeaveAllowed();
    // Writing class inside the parameter also declares Character in this namespace, which is why
    // it is not in the list of forward declarations. The name is a view that owns no text, so the
    // caller's string must last for the whole call.
    void ShowFriendHero(const Ref<class Character>& hero, std::string_view szName);

    void _EnterMission();
    void EnterDOW();
    bool IsEnoughCondition();
    void EnterSeasonTower();
    void EnterEventDungeon();
    void _ConfirmRevive();

    PLAY_MODE m_ePlayMode = PLAY_MODE::NONE;
    int m_iMapId = 0;
    DIFFICULTY _eDifficulty = DIFFICULTY::NORMAL;
    Ref<const MapAdventureData> _mapData;
    // MapDiffInfo is nested in MapAdventureData and cannot be forward-declared from outside, so
    // this header includes the full record.
    Ref<const MapAdventureData::MapDiffInfo> _mapDiffInfo;
    int _iEntryStamina = 0;
    // There is one record member for each kind of stage, and each is null until a set-up fills it.
    // They are independent, so filling one does not empty another.
    Ref<const StageDailyDungeonData> dowMapData;
    Ref<const TowerData> towerMapData;
    Ref<const EventDungeonMapListData> eventDungeonStageData;
    Ref<SeasonTowerInfo> seasonTowerInfo;
    // Kept beside m_ePlayMode, which has a different type: this one names the panel's own mode and
    // stays NONE until a set-up chooses.
    ETeamSetMode m_eTeamSetMode = ETeamSetMode::NONE;
    int m_iRaidSlot = -1;
    bool _isReviveEnable = false;
    // Starts with six entries, so an EPlayerPlacement from PLAYER_1 to FRIEND is a valid index,
    // while MAX, 6, is one past the end.
    Array<PlayerPlacementObject> m_arPlayerPlacement = Array<PlayerPlacementObject>::Filled(int(EPlayerPlacement::MAX));

    Handle<Node> m_rectMask;
    Handle<UIKestrelDeck> m_kestrelDeck;
    Handle<Node> m_objTeamRoot;
    Handle<Node> m_objMissionStartButton;
    Handle<Label> m_txtUseStamina, m_txtMissionEntryCount;
    Handle<Node> m_objDailyStart;
    Handle<Label> m_txtDowEntryCount;
    Handle<Node> m_objRecommendPower;
    Handle<Label> m_txtRecommendPower;
    Handle<Node> m_objExplorerStart, m_objExplorer;
    Handle<Label> m_txtTowerUseStamina, m_txtMissionDesc, m_txtMissionCondition;
    Handle<Node> m_objEventDungeon, m_btnStartEventDungeon, m_objDisableStartEventDungeon;
    Handle<Label> m_txtEventDungeonEntryCount, m_txtEventDungeonLimit;
    Handle<Node> m_objDimWar, m_objDimWarStart;
    /// The league's part: its two teams, their places and the start.
    Handle<UIPanelDimWarTeam> m_compDimWarTeam;
    Handle<Node> m_objCombo;
    Handle<Node> m_btnStartGuildRaid, m_objGuildRaid;
    Handle<Label> m_txtGuildRaidSurviveState;
    Handle<Node> m_imgGuildRaidReviveRefresh;
    Handle<Label> m_txtGuildRaidReviveTime;
    Handle<Node> m_objDisableReviveBtn;
    Handle<Node> m_objDimRiftReady;
    Handle<UICharacterModel> m_compFriendKestrel;
    Handle<UIAsyncSprite> m_sprFriendKestrelClass;
    Handle<Label> m_txtFriendName;
    Handle<Node> m_objFriendInfo, m_objSelectFriendButton, m_objChangeFriendButton;
    /// Stands in the friend's place while it offers no friend and shows none, as in a weekday dungeon.
    Handle<Node> m_objFriendLock;
    Array<Handle<Node>> m_arFriendObjectItems;
    Array<Handle<Node>> m_arWorldSpaceObjects;
};

} // namespace orvex
