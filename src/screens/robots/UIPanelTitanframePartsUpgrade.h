#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/Vector.h"
#include "state/TitanframeInfo.h"
#include "tables/records/characters/CharacterStats.h"
#include "ui/UIFocusWindow.h"

#include <array>

namespace orvex {

class Label;
class Slider;
class UIAsyncSprite;
class UIGridRoot;

/// One equipped part of one robot and its timed upgrade: the part's stats now and at the next level, the materials
/// that the next upgrade takes, the clock of a running upgrade, and one button that starts it, finishes it at once
/// for crystals or collects it. Tabs switch between the robot's parts, and the robot base's camera glides to each.
class UIPanelTitanframePartsUpgrade final : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelTitanframePartsUpgrade>& type);

    using PARTS_TYPE = TitanframeInfo::PARTS_TYPE;
    using PartsInfo = TitanframeInfo::PartsInfo;

    /// Where the camera looks at each part type, from `WEAPON` on.
    static const std::array<Vector3, 6> CAM_POSITION;
    static const std::array<Vector3, 6> CAM_ROTATION;

    /// Nothing but a cleared window without a robot.
    void InitWindow(const Ref<TitanframeInfo>& titanframeInfo, PARTS_TYPE ePartsType);
    void OnTitanframePartsChange(PARTS_TYPE ePartsType);
    void OnChangeTitanframePartsInfo();
    void OnClickEnchantStart();
    void OnClickResearchImmediately();
    void OnClickEnchantEnd();
    /// The server refused an end: collect may be pressed again.
    void OnRefusedEnchantEnd() { m_bOnClickResearchEnd = false; }
    void OnClickMaterialItem(int iItemId, int iNeedAmount);
    /// Crystals to end an upgrade now, in single precision as the server reckons it.
    static int GetPartsImmediatelyPrice(float fRemainSeconds, int iLevel);

    const Ref<TitanframeInfo>& titanframeInfo() const { return m_titanframeInfo; }
    PARTS_TYPE partsType() const { return m_ePartsType; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Draws the base's picture below the hub's top bar alone, once the frame's layout has placed the bar, with the
    /// part shown in the room between the panels.
    void KeepTheRobotBelowTheBar();
    /// On the screen: between the part's panel and the upgrade's, across the row where they stand side by side, and
    /// between them across the width where a tall screen stacks them; empty before the layout.
    Rect RoomBetweenThePanels() const;
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    void ClearUI();
    void TitanframeModelRotate() const;
    void RefreshTitanframeInfo();
    void RefreshTitanframePartsInfo();
    void InitNeedItem(int iPartsId, int iLevel);
    void SetPartsEnchantTime(const Ref<PartsInfo>& partsInfo);
    void RefreshResearchRemainTime();
    int ImmediatelyPrice() const;
    void RefreshPartsSlot();
    void RefreshEnchantButton();
    void ShowDisabledButton(const char* szTextId);
    void SetPartsStat(const Handle<UIGridRoot>& grid, const CharacterStats& current, const CharacterStats& previous);
    void OnEventEnchantStart();
    void OnEventImmediately();
    std::string LocalizedPartsName() const;

    Handle<Label> m_txtTitanframeName, m_txtTitanframeCombatPower;
    Handle<UIAsyncSprite> m_compSeriesIcon;
    Handle<Label> m_txtPartsName, m_txtPartsLevel;
    Handle<UIAsyncSprite> m_compPartsIcon;
    Handle<UIGridRoot> m_gridRootCurrStats, m_gridRootNextStats, m_gridRootNeedItem, m_gridRootPartsSlot;
    List<Handle<Node>> m_arNextStatObjects;
    Handle<Label> m_txtSliderRemainTime;
    Handle<Slider> m_sliderUpgradeTime;
    Handle<Label> m_txtPartsEnchantCount;
    Handle<Node> m_objBtnResearchNone;
    Handle<Label> m_txtBtnResearchNone;
    Handle<Node> m_objBtnResearchStart, m_objBtnResearching, m_objBtnResearchEnd;
    /// The crystals that finishing now costs, on the in-progress button.
    Handle<Label> m_txtBtnResearchingPrice;
    Handle<Node> m_trUICamera;
    /// The row of the part's panel and the upgrade's, whose room between them shows the part.
    Handle<Node> m_trPanels;

    Ref<TitanframeInfo> m_titanframeInfo;
    Ref<PartsInfo> m_partsInfo;
    bool m_bOnClickResearchEnd = false;
    DateTime m_dtStartTime, m_dtEndTime;
    PARTS_TYPE m_ePartsType = PARTS_TYPE::NONE;
};

} // namespace orvex
