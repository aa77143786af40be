#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/runtime/Geometry.h"
#include "platform/scene/Component.h"

namespace orvex {

class Label;
class LineRenderer;
class UITitanframeIcon;

/// What every kind of battle shows: the option buttons, the robot's name, and the marks under heroes and their targets.
class UIIngameHUD final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    ENUM(TYPE, MISSION, ARENA, ARENA_POSITIONING);
    using OnActorController = Event<Handle<IActorController>>;

    /// The marks of one party member: under it, under its target, between the two, and where it is sent.
    class TargetEffect {
    public:
        static constexpr auto PATH_PICK_PLAYER_EFFECT_RES = "010_Bundles/Effect/Etc/fx_pick_MyTeam.prefab";
        static constexpr auto PATH_PICK_ENEMY_EFFECT_RES = "010_Bundles/Effect/Etc/fx_pick_Enemy.prefab";
        static constexpr auto PATH_LINE_CHASING_EFFECT_RES = "010_Bundles/Effect/Etc/LineChasing.prefab";
        static constexpr auto PATH_MOVE_DESTINATION_EFFECT_RES =
            "010_Bundles/Effect/Etc/fx_pick_target_move_Color.prefab";
        static constexpr float ALPHA_START = 0;
        static constexpr float ALPHA_END = 0.5f;

        TargetEffect(Handle<ActorController> actorCtrl, Handle<Node> parent);

        void Update();
        void Clear();
        void ActivePickEffect(bool bActive);

    private:
        bool isControlled() const;
        void UpdateTarget();

        Handle<Node> m_objControl;
        Handle<Node> m_objTarget;
        Handle<LineRenderer> m_lineChasing;
        Handle<Node> m_objDestination;
        Handle<ActorController> m_actorCtrl;
        Handle<IActorController> m_targetCtrl;
    };

    /// A party member has a new target.
    static inline OnActorController onTargetChanged;

    static void Describe(Type<UIIngameHUD>& type);

    static Handle<UIIngameHUD> currentHUD() { return s_currentHUD; }
    /// Whether a blocker over the whole HUD takes every tap, as while a hero's skill holds time still.
    bool isBlockingButtons() const { return m_objAllBlockButton && m_objAllBlockButton->activeSelf(); }
    /// Whether the block over the heroes' skills shows, which takes their presses.
    bool isBlockingSkills() const { return m_objBlockAlphaAllSkill && m_objBlockAlphaAllSkill->activeSelf(); }
    /// The pause button, where it is shown.
    Handle<Node> pauseButton() const
    {
        return m_objOptionButton && m_objOptionButton->activeInHierarchy() ? m_objOptionButton : nullptr;
    }
    /// Does nothing without a current HUD.
    static void SetVisible(bool bVisible);
    /// Suppresses the rings under the heroes, also in later battles.
    static void DisablePartyTargetEffects(bool bDisable) { s_bForceDisable = bDisable; }

    void InitIngameHUD(TYPE eType);
    void Show(bool bShow);
    /// To the layout of the robot's duel in a hell mission.
    void ChangeUI();
    void SetKestrelUI(bool bShow);
    /// Takes a text id. In the first combat the monsters are hidden meanwhile.
    void ShowTitanframeName(std::string_view szText);
    void HideTitanframeName();
    void ShowDisabledAllSkill(bool bShow);
    void SetBlockAllButton(bool bBlock);
    void SetChatButton(bool bShow);
    void SetTitanframeIconBlock(bool bBlock);
    void ShowOption(bool bShow);
    void OnChangedAutoRepeat(bool bOn);
    void ShowAutoSkillTweening(std::string_view /*szText*/) {}
    /// Where the current HUD's top row stands on the screen, one rectangle for each of its shown parts; none without a
    /// HUD. What floats over the field keeps below them.
    static List<Rect> TopRowsOnScreen();
    /// The same, with what else the bars over the field keep below: the damage meter's button below the stage's panel.
    static List<Rect> BarCeilingsOnScreen();
    /// Where the current HUD's pieces along the bottom stand on the screen: the party's strip and the buttons that
    /// steer it, one rectangle for each shown part; none without a HUD. A close-up keeps its hero above them.
    static List<Rect> FloorsOnScreen();
    /// The same, a row or column of buttons taken as its shown buttons, so that what floats over the field may stand
    /// in the room that a row's shorter piece leaves beside it, as left of the special skill's button.
    static List<Rect> FloorPiecesOnScreen();
    /// The same three, filled into lists that the caller keeps, which are cleared first, so that a view that asks each
    /// frame allocates nothing once they have grown.
    static void TopRowsOnScreen(List<Rect>& rows);
    static void BarCeilingsOnScreen(List<Rect>& rows);
    static void FloorsOnScreen(List<Rect>& floors);
    /// The top of the current HUD's strip of cards where it names one that shows, as a league's and a rift's do; else
    /// 0.
    static float StripTop();

    void InitPartyTargetEffects();
    void ClearPartyTargetEffects();
    void UpdateTargetEffect();

    void OnClickOption();
    void OnClickChat();
    void OnClickProperty();
    void OnClickAutoPlayText();

private:
    void OnCreate() override;
    void OnUpdate() override { UpdateTargetEffect(); }
    void OnDestroy() override;

    static inline Handle<UIIngameHUD> s_currentHUD;
    static inline bool s_bForceDisable = false;

    Handle<Node> m_objOptionButton, m_objChatButton, m_objCameraButton, m_objPropertyButton;
    Handle<Node> m_objTotalControlButton;
    Handle<Node> m_objHide;
    Handle<Node> m_objTitanframeName;
    Handle<Label> m_txtTitanframeName;
    Handle<Node> m_objAllBlockButton;
    Handle<Node> m_objAutoRepeat;
    Handle<Node> m_objAutoSkillEffect;
    Handle<Node> m_objBlockAlphaAllSkill;
    Handle<UITitanframeIcon> m_compTitanframeIcon;
    Handle<Node> m_objMissionUI, m_objHellMissionUI;
    /// The parts of the top row: the stage or the players' names, the clock, the boss's gauge and the buttons.
    List<Handle<Node>> m_arTopRows;
    /// What else the bars keep below, which the lessons' boxes may cover: the damage meter's button, the lit event
    /// buffs.
    List<Handle<Node>> m_arBarCeilings;
    /// The party's strip and the steering buttons.
    List<Handle<Node>> m_arFloors;
    /// Of those, the strip of the party's cards, which walls the room above it across the window.
    Handle<Node> m_objStrip;
    List<TargetEffect> m_lstTargetEffect;
};

} // namespace orvex
