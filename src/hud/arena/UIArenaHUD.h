#pragma once

#include "battle/actors/ActorTypes.h"
#include "modes/pvp/ArenaScene.h"
#include "platform/runtime/Color.h"
#include "platform/scene/Component.h"

namespace orvex {

class ActorObject;
class Label;
class MapArena;
class PointerEntries;
struct PointerEvent;
class UIGridRoot;
class UIIngameHUD;
class UISpecialSkillIcon;

/// The HUD of a battle between recorded teams: the names, the clock, the heroes' cards and the special skill. Before
/// the fight the player drags heroes to places on the grid and starts it, in the league within 30 seconds; during it
/// touches become orders. It follows the arena's events by itself.
class UIArenaHUD final : public Component {
public:
    using PLAY_MODE = ArenaScene::PLAY_MODE;
    using PLAY_STATUS = ArenaScene::PLAY_STATUS;

    static constexpr auto TEST_OBJECT_SCT_HIDE = "TEST_OBJECT_SCT_HIDE";
    static constexpr auto TEST_OBJECT_EFFECT_HIDE = "TEST_OBJECT_EFFECT_HIDE";
    static constexpr auto TEST_OBJECT_BG_HIDE = "TEST_OBJECT_BG_HIDE";

    static void Describe(Type<UIArenaHUD>& type);

    void OnInitArena();
    void OnInitSpecialSkill(int iSkillId);
    void OnPlayStatus(PLAY_STATUS eStatus);
    void OnApplyTimePenalty();
    void OnChangedSpeedUp(bool bSpeedUp);
    void OnChangedAutoPlay(bool bAutoPlay);

    void OnClickStart();
    void OnClickGuide();
    void OnClickSpeedUp();
    void OnClickAutoPlay();
    void TEST_ON_CLICK_SCT_HIDE();
    void TEST_ON_CLICK_EFFECT_HIDE();
    void TEST_ON_CLICK_MAP_HIDE();

    /// The ground's touches, each with its finger.
    void OnPointDownBackground(const PointerEvent& event);
    void OnClickBackground(const PointerEvent& event);
    void OnDragBegein(const PointerEvent& event);
    void OnDragBackground(const PointerEvent& event);
    void OnDragEnd(const PointerEvent& event);

    /// Gives the enemy that a tap on this screen point picked, after ordering the party to it or to the ground.
    static Handle<ActorObject> ClickToControl(Vector2 posClick, bool& isBackgroundClick);
    static void MoveToPosition(Vector3 targetPos);
    static void SelectTarget(Handle<ActorController> targetCtrl, bool bStopMoving);
    static bool IsCharacterSelectable();
    static bool IsCharacterMoveable();

    bool isInitialized() const { return m_bInitialized; }
    bool isPositioning() const { return m_isPositioning; }
    Handle<ActorController> positioningActor() const { return m_ctrlPositioning; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void ShowKestrelUIGrid(bool bShow);
    void ShowStartCount();
    void UpdatePlayTime();
    void UpdateBackKey();
    void ClickToControlPositioning(Vector2 posClick);
    void ShowTestMarks();

    Handle<Node> m_objArenaRoot;
    Handle<UIIngameHUD> m_compIngameHUD;
    Handle<Label> m_txtPlayerName;
    Handle<Label> m_txtEnemyName;
    Handle<Label> m_txtPlayTime;
    Handle<Node> m_objStartCount;
    Handle<Node> m_objSpeedUpMark, m_objLockSpeedUpButton;
    Handle<Node> m_objAutoPlayMark, m_objLockAutoPlayButton;
    Handle<UISpecialSkillIcon> m_compSpecialSkillIcon;
    Handle<UIGridRoot> m_gridParty;
    Handle<UIGridRoot> m_gridEnemy;
    Handle<Node> m_objBGParty, m_objBGEnemy;
    Handle<Node> m_objTotalControl;
    Handle<Node> m_objTimeOverGuide;
    Color m_colorPenaltyTime = Color::red;
    bool m_bInitialized = false;
    Handle<Node> m_objGuide;
    Handle<Node> m_objStartButton;
    Handle<ActorController> m_ctrlPositioning;
    Handle<PointerEntries> m_trigger;
    List<Handle<Node>> m_arrPositioningObjects;
    Handle<Label> m_txtPositioningCount;
    float m_fPositioningTime = 30;
    float m_fPositioningEndTime = 0;
    Handle<MapArena> m_mapArena;
    bool m_isPositioning = false;
    bool m_bBackgroundClicked = false;
    // The developer toggles' marks, each shown while its hiding is off.
    Handle<Node> m_objTestSctHide, m_objTestEffectHide, m_objTestBgHide;
};

} // namespace orvex
