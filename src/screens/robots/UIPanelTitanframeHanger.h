#pragma once

#include <optional>

#include "platform/runtime/Color.h"
#include "platform/runtime/Vector.h"
#include "platform/scene/Routine.h"
#include "screens/robots/RobotBaseView.h"
#include "screens/robots/RobotEnergyText.h"
#include "screens/robots/RobotRestFrame.h"
#include "state/TitanframeInfo.h"
#include "tables/records/characters/CharacterStats.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class Animator;
class DepthOfField;
class Image;
class Label;
class ManagedObject;
class NarrowFold;
class UIAsyncSprite;
class UIGridRoot;
class UILobbyScene;
class UIRowClearOfPictureEdges;
class UITitanframeEnergy;
class UITitanframeHangerParts;

/// The hangar: one of the player's robots in the robot base, with its stats or skills, its energy and its six parts.
/// From here a part opens its upgrade, ended upgrades are collected together, the energy is refilled for a price, and
/// the robot button goes back to the robot lobby.
class UIPanelTitanframeHanger final : public UIFocusWindow {
public:
    static constexpr Vector3 CAM_POSITION = RobotBaseView::RestPosition;
    static constexpr Color COLOR_DURABILITY_GREEN{0.42f, 1, 0, 1};
    static constexpr Color COLOR_DURABILITY_YELLOW{1, 0.89f, 0, 1};
    static constexpr Color COLOR_DURABILITY_ORANGE{1, 0.54f, 0, 1};
    static constexpr Color COLOR_DURABILITY_RED{1, 0, 0, 1};
    static constexpr Color COLOR_DURABILITY_FONT_GREEN = RobotEnergyText::COLOR_DURABILITY_FONT_GREEN;
    static constexpr Color COLOR_DURABILITY_FONT_YELLOW = RobotEnergyText::COLOR_DURABILITY_FONT_YELLOW;
    static constexpr Color COLOR_DURABILITY_FONT_ORANGE = RobotEnergyText::COLOR_DURABILITY_FONT_ORANGE;
    static constexpr Color COLOR_DURABILITY_FONT_RED = RobotEnergyText::COLOR_DURABILITY_FONT_RED;
    /// The price list of a paid refill, by the refills bought today.
    static constexpr int EnergyChargePriceId = 20190603;
    /// The energy that a paid refill gives, as the confirmation says.
    static constexpr int EnergyChargeAmount = 50;

    static void Describe(Type<UIPanelTitanframeHanger>& type);

    /// Shows the robot held, or asks the server which robot to show.
    void InitWindow();
    /// None keeps the robot held.
    void InitWindow(const Ref<TitanframeInfo>& titanframeInfo);
    /// Without a robot, the first owned one in the player's order.
    void OnInitWindow(const Ref<TitanframeInfo>& titanframeInfo);
    void OnCreateTitanframeModel(int iTitanframeId, Handle<Node> root);
    void OnClickParts(int iPartsType);
    void OnClickTitanframeIcon();
    void OnClickEnergyCharge();
    void OnClickAllUpgrade();
    void OnChangedInfoStatToggle(bool bOn);
    void OnChangedInfoSkillToggle(bool bOn);
    void RefreshEnergyColor(int iEnergy);
    /// Each second while the energy is below full.
    void RefreshEnergy();

    const Ref<TitanframeInfo>& titanframeInfo() const { return m_titanframeInfo; }
    const Handle<ManagedObject>& model() const { return m_titanframeModel; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    /// Once the hub has laid its screens out at the window's shape: the rest view frames the robot in the room that
    /// the panels leave it.
    void FrameTheRobot();
    Handle<NarrowFold> PanelsFold() const;
    void FitTheWallsLamps(const UILobbyScene& hub);
    void FitTheEnergyGauge(bool folded);
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    void InitTitanframeInfo();
    void InitTitanframeSkills(const Ref<class Character>& robot);
    void InitTitanframeEnergy();
    void InitTitanframeParts();
    void SetTitanframeStat(const Handle<UIGridRoot>& grid, const CharacterStats& current,
                           const CharacterStats& previous);
    void OnChangedEnergy() { InitTitanframeEnergy(); }
    void OnChangeTitanframeParts();
    void OnEventEnergyCharge();
    void OnEventAllUpgrade();
    void InitTitanframeModelAniSpeed();

    Routine CrtTutorial();
    Routine CrtClickTitanframeIcon();
    Routine CrtChangeBgm();

    Handle<Label> m_txtTitanframeName;
    Handle<Label> m_txtTitanframeCombatPower;
    Handle<UIAsyncSprite> m_compTitanframeSeriesIcon;
    Handle<Node> m_objSelectStatInfo;
    Handle<Node> m_objTitanframeStatInfo;
    Handle<UIGridRoot> m_gridRootTitanframeStat;
    Handle<Node> m_objSelectSkillInfo;
    Handle<Node> m_objTitanframeSkillInfo;
    Handle<UIGridRoot> m_gridRootTitanframeSkill;
    Handle<Image> m_imgEnergy;
    Handle<Label> m_txtEnergy;
    Handle<Label> m_txtEnergyTime;
    Handle<Label> m_txtChargePrice;
    /// Cover over the refill button while the energy is full.
    Handle<Node> m_objEnergyChargeDisable;
    Handle<UITitanframeEnergy> m_compEnergy;
    Handle<Label> m_txtTitanframeUpgradeInfo;
    List<Handle<UITitanframeHangerParts>> m_partsObject;
    Handle<ManagedObject> m_titanframeModel;
    Handle<Node> m_objAllUpgradeDisable;
    Handle<Node> m_trUICamera;
    Handle<Animator> m_aniContainer;
    Ref<TitanframeInfo> m_titanframeInfo;
    Handle<DepthOfField> m_compDepthOfFiled;
    /// Where the rest view draws the robot between the folded panels, and the robot whose boxes it has gathered.
    RobotRestFrame m_restFrame;
    Handle<ManagedObject> m_restFrameModel;
    /// The lamps along the base's far wall, which follow the picture's framing.
    Handle<UIRowClearOfPictureEdges> m_wallLamps;
    /// The size that the layout gives the energy's cells, kept while a fold draws them small.
    std::optional<Vector2> m_energyCellsSize;
    /// The canvas width below which the parts stand in two lines, as the template gives it.
};

} // namespace orvex
