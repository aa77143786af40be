#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Ref.h"

namespace orvex {

class Character;
template <class>
class Type;

/// A small authored command that a script runs as one of its beats ends. Whatever it needs and does not find is
/// skipped.
struct ScenarioAction {
    ENUM(TYPE, NONE, USE_SKILL, SELECT_LEADER, MOVE_POSITION, SELECT_ENEMY, ALL_CONTROL, AUTO_SKILL, KILL_ACTOR,
         SUMMON_TITANFRAME, NEXT_TUTORIAL, SHOW_MAP_EFFECT,

         LOBBY_HOME_SHOP_BUTTON = 11, LOBBY_SHOP_CHEST_BUTTON, LOBBY_SHOP_CHEST_GOLD_BUTTON,
         LOBBY_SHOP_CHEST_RESULT_CLOSE, LOBBY_SHOP_CLOSE, LOBBY_HOME_KESTREL_BUTTON, LOBBY_KESTREL_SELECT_BUTTON,
         LOBBY_KESTREL_EQUIP_BUTTON, LOBBY_KESTREL_EQUIP_UPGRADE_BUTTON, LOBBY_KESTREL_EQUIP_CLOSE_BUTTON,
         LOBBY_KESTREL_INFO_CLOSE, LOBBY_KESTREL_INVEN_CLOSE, LOBBY_SHOP_CHEST_CRYSTAL_BUTTON,
         LOBBY_KESTREL_SUMMON_BUTTON, LOBBY_HOME_MISSION_BUTTON, LOBBY_MISSION_MAP_SELECT_BUTTON,
         LOBBY_MISSION_READY_KESTREL_SELECT_BUTTON, LOBBY_MISSION_READY_KESTREL_DECK_BUTTON,
         LOBBY_MISSION_READY_START_BUTTON, LOBBY_MISSION_READY_SHOP_START_BUTTON, LOBBY_HOME_QUEST_BUTTON,
         LOBBY_QUEST_ACHIEVEMENT_BUTTON, LOBBY_QUEST_REQUEST_REWARD_BUTTON, LOBBY_REWARD_CLOSE_BUTTON,
         LOBBY_QUEST_CLOSE_BUTTON, LOBBY_KESTREL_UPGRADE_BUTTON, LOBBY_KESTREL_UPGRADE_CLOSE_BUTTON,
         LOBBY_SHOP_CHEST_SINGLE_OPEN_BUTTON,

         EXIT_TO_LOBBY = 100, UNSUMMON_TITANFRAME, STRATEGY_TIME,

         LOBBY_SHOW_ATTEND_REWARD_INFO = 200, LOBBY_VS_MODE_BUTTON, LOBBY_VS_DWAR_BUTTON, LOBBY_VS_DOW_BUTTON,
         LOBBY_VS_CWAR_BUTTON, LOBBY_VS_RR_BUTTON, LOBBY_VS_DOW_SELECT_BUTTON, LOBBY_VS_CWAR_UPGRADE_BUTTON,
         LOBBY_VS_CWAR_UPGRADE_SLOT_BUTTON, LOBBY_VS_RR_SELECT_BUTTON, LOBBY_VS_CWAR_UPGRADE_CLOSE_BUTTON,
         LOBBY_MISSION_HARD_BUTTON, LOBBY_MISSION_HARD_MAP_SELECT_BUTTON, LOBBY_VS_DWAR_MATCHING_TAB_BUTTON,
         LOBBY_MISSION_TEAM_SETTING_OPEN, LOBBY_MISSION_TEAM_SETTING_CLOSE, LOBBY_TUTORIAL_END_DIVIDE_POINT,
         LOBBY_OPEN_3D_LOBBY,

         SCENARIO_PARTY_FORMATION = 500,

         GROWTH_ENEMY = 600, RESET_SKILL_COOL, ENABLE_SKILL_BLOCKSCREEN, LOBBY_VS_TOWER_BUTTON,
         LOBBY_VS_DWAR_SELECT_REWARD, LOBBY_TITANFRAME_BUTTON, LOBBY_RESEARCH_BUTTON, LOBBY_RESEARCH_SLOT_BUTTON,
         LOBBY_GUIDEQUEST_BUTTON, LOBBY_GUILD_BUTTON, LOBBY_KESTREL_LEVEL_BUTTON, LOBBY_KESTREL_LEVEL_UP_BUTTON,
         LOBBY_KESTREL_REFINERY_START_BUTTON, LOBBY_KESTREL_EQUIP_EVO_BUTTON, LOBBY_KESTREL_LEVELUP_CONFIRM_BUTTON,
         LOBBY_MISSION_SCROLL_SELECT_MAP, LOBBY_SPECIAL_SHOP_BUTTON, LOBBY_KESTREL_REFINERY_CLOSE_BUTTON,
         SKILL_DRAG_START, USE_SKILL_END_CAST, ENABLE_PROPERTY_INFO, TIME_STOP, TIME_STOP_RELEASE,
         ENABLE_TUTORIAL_SKIP_BUTTON, LOBBY_SCROLL_SELECT, LOBBY_SCROLL_RELEASE, SKIP_CHECK_SKILL_CAST,
         LOBBY_TITANMISSION_BUTTON, LOBBY_TITANMISSION_MAP_SELECT_BUTTON, LOBBY_TITANMISSION_TEAM_SETTING_BUTTON,
         LOBBY_KESTREL_ORB_MANAGE_BUTTON, LOBBY_DRIFT_BUTTON, LOBBY_DRIFT_SELET_BUTTON, DRIFT_SELECT,
         ENABLE_TUTORIAL_GUIDE_MOVING, MOVE_SELECTED_KESTREL, ENABLE_AUTO_PLAY, ENABLE_PARTY_TARGET_EFFECT,
         SKILL_DRAG_START_CANCEL, USE_SKILL_CANCEL, LOBBY_EDG_BUTTON, ENABLE_SPEED_UP, LOBBY_SEASONTOWER_BUTTON,
         LOBBY_SEASONTOWER_SELECT_BUTTON, GUIDE_QUEST_MISSION_BUTTON, TITANFRAME_SUMMON_BLOCK,
         TITANFRAME_SUMMON_UNBLOCK, ORB_MISSION_SUMMON_TITANFRAME, LOBBY_TITANFRAME_HANGER_BUTTON,
         LOBBY_TITANFRAME_HANGER_PARTS_UPGRADE, LOBBY_TITANFRAME_HANGER_ICON, LOBBY_TITANFRAME_PARTS_UPGRADE,
         LOBBY_BACK_BUTTON, LOBBY_MISSION_EPIC_BUTTON, LOBBY_MISSION_EPIC_TEAM_SETTING_OPEN);

    /// The boss whose model keeps its size when the monsters grow.
    static constexpr auto GROWTH_SKIP_NAME = "monolith";

    static void Describe(Type<ScenarioAction>& type);

    void DoAction();
    /// The types that press the lobby's buttons for the player and open its windows.
    static bool IsLobbyGuideAction(TYPE type);

    TYPE m_eType = TYPE::NONE;
    /// What the two mean depends on the type. An id in one must stay below 16,777,216.
    float m_fValue1 = 0;
    float m_fValue2 = 0;

private:
    bool isOn() const { return m_fValue1 > 0; }

    // Actors and the map
    void UseSkill() const;
    void SelectLeader() const;
    void MovePosition() const;
    void SelectEnemy() const;
    void AllControl() const;
    void AutoSkill() const;
    void KillActor() const;
    void LendAndSummonRobot() const;
    void ShowMapEffect() const;
    void GrowthEnemy() const;
    void ResetSkillCool() const;
    void MoveSelectedKestrel() const;

    // The battle's switches
    void StopTime() const;
    void EnableAutoPlay() const;
    void EnableSpeedUp() const;
    void EnablePartyTargetEffect() const;
    void BlockRobotButton(bool isBlocked) const;
    void EnablePropertyInfo() const;

    // The tutorial and its overlay
    void NextTutorial() const;
    void EnableSkillBlockScreen() const;
    void EnableTutorialSkipButton() const;
    void EnableTutorialGuideMoving() const;
    void SkipCheckSkillCast() const;

    // Aiming
    /// The overlay's next press shows the aim, and its release goes on to the next dialog.
    void SkillDragStart() const;
    /// Every press shows the aim, and only a drag that ends on the cancel mark goes on.
    void SkillDragStartCancel() const;
    void UseSkillEndcast() const;
    void UseSkillCancel() const;

    // The lobby's guide
    struct LobbyGuideRow {
        TYPE type;
        void (*step)(ScenarioAction& row);
    };
    static const LobbyGuideRow s_lobbyGuideRows[];

    void DoLobbyGuideAction();
    /// The tutorial's hero, else the first value.
    int GuideHeroId() const;
    /// The player's hero of that id.
    Ref<Character> GuideHero() const;
    void RequestGuideEquipUpgrade() const;
    void PutGuideHeroInDeck() const;
    void OpenTodaysDungeon() const;
    void ClaimLeagueReward() const;
    /// Ends the tutorial for half of the players, by their user number.
    void SplitTheGuide();
    void RequestGuideRobotPartEnchant() const;
    void OpenEpicTeam() const;
};

} // namespace orvex
