#pragma once

#include "platform/runtime/Geometry.h"

#include "foundation/Observable.h"
#include "platform/runtime/Vector.h"
#include "state/TitanframeInfo.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class ActorObject;
class Label;
class SeriesData;
class TitanframeData;
class UIAsyncSprite;
class UIGridRoot;
class UITitanframeItem;

/// Every robot of the game with the player's progress on it, and the selected one: name, story, series, stats, the
/// heroes that unlock it and its model, which a drag turns. The same window shows a visited user's robots, read-only.
class UIPanelTitanframe final : public UIFocusWindow {
public:
    static void Describe(Type<UIPanelTitanframe>& type);

    void InitTitanframeList();
    void ShowTitanframeInfo(int iTitanframeId);
    void RefreshTitanframeItems();
    void RefreshEnchantItem();
    void OnClickPrevButton();
    void OnClickNextButton();
    void OnClickSummon();
    void OnClickEquip();
    void OnClickNeedItem(int iItemId, int iNeedAmount);
    void OnPointerDown();
    void OnPointerUp();
    int GetTitanframeListCount() const { return m_lstTitanframes.Count(); }
    void SetupVisitOtherUser(bool bVisit);
    /// After the first robot's cut scene: the model again, then once per user the rating prompt.
    static void OnCutSceneFinished();
    static void OnClickCheckAppRateYes();
    static void OnClickMoveAppRateYes();
    static void OnClickAppRateNo();
    /// This window upgrades nothing; the reply handler calls it all the same.
    void OnEnchantTitanframe() {}

    // The upgrade area of the window is never shown.
    void SetEnchantButton() {}
    void SetEnchantItem() {}
    void OnClickUpgrade() {}
    void RefreshEnchantPrice(ObInt&) {}
    bool CheckEnchantPrice() const { return true; }

    int SelectedTitanframeId() const { return m_iSelectedTitanframeId; }
    const List<Handle<UITitanframeItem>>& Items() const { return m_lstTitanframes; }
    const Handle<ActorObject>& model() const { return m_TitanframeActorObject; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    void ShowStats();
    void ShowSeriesHeroes();
    void LoadModel();
    void FitModelToStage();
    /// The scale at which the model stands on the stage at its least height, from `origin` in `room` as the stage is
    /// now at `share` of its given height: 0 on a stage at its given height or above.
    float ScaleAtTheLeastStage(const Rect& room, Vector2 origin, float share) const;
    /// How far the model's stand rises on a stage of `room` from `origin` at `scale`: at least `leastRise`, and as far
    /// as stands the robot as it waits midway up the stage while the top of its strike keeps below the stage's top.
    float StandingRise(const Rect& room, Vector2 origin, float scale, float leastRise) const;
    void RotateByDrag();
    void SelectEntry(int index);
    int SelectedIndex() const;
    void AskToObtain();
    void ObtainForFree();

    Handle<Label> m_txtTitanframeLevel;
    Handle<Label> m_txtTitanframeName;
    Handle<Label> m_txtTitanframeDesc;
    Handle<UIAsyncSprite> m_sprSeriesIcon;
    Handle<Node> m_transTitanframeRoot;
    /// The stage that the model stands on: the model grows and shrinks with the stage's height, and is drawn no larger
    /// than keeps it whole on the stage.
    Handle<Node> m_rectStage;
    /// The stage's height at which the model is drawn at its full scale, as it is on a 16:9 screen.
    float m_fStageHeight = 0;
    /// What the model fills as it waits and through its idle strike, at the stage's given height, measured from its
    /// root: what it is kept whole on the stage by.
    std::optional<Bounds> m_modelBox;
    /// What it fills as it waits alone, measured so: how it stands between its strikes, midway up the stage.
    std::optional<Bounds> m_waitingBox;
    /// Where the template puts the model's stand, which rises from there in a stage with room to spare above it.
    Vector2 m_vStandAt;
    float m_fTitanframeScale = 1;
    Vector3 m_vTitanframeRotation;
    Vector2 m_vIdleMotionInterval{1, 1};
    Handle<ActorObject> m_TitanframeActorObject;
    float m_fNextIdleMotion = 0;
    Handle<Label> m_txtAttack;
    Handle<Label> m_txtDefense;
    Handle<Label> m_txtHp;
    Handle<Label> m_txtSpeed;
    Handle<Label> m_txtCurrLevel;
    Handle<Label> m_txtCurrAtk;
    Handle<Label> m_txtCurrDef;
    Handle<Label> m_txtCurrHp;
    Handle<Label> m_txtCurrSpd;
    Handle<Label> m_txtNextLevel;
    Handle<Label> m_txtNextAtk;
    Handle<Label> m_txtNextDef;
    Handle<Label> m_txtNextHp;
    Handle<Label> m_txtNextSpd;
    Handle<Node> m_fxUpgradeInstance;
    Handle<Node> m_rootKestrels;
    Handle<UIGridRoot> m_needKestrelList;
    Handle<Node> m_objSummonButton;
    Handle<Node> m_objSummonNew;
    /// Shown only for an owned robot that is not the one in use, the only robot that it equips.
    Handle<Node> m_objEquipButton;
    Handle<Node> m_rootEnchant;
    Handle<Node> m_objUpgradeInfo;
    Handle<Node> m_objEquipped;
    Handle<UIGridRoot> m_gridItemRoot;
    List<Handle<Node>> m_arrDisableUIForVisitOtherUser;

    int m_iSelectedTitanframeId = 0;
    Ref<TitanframeInfo> m_SelectedTitanframeInfo;
    Ref<const TitanframeData> m_SelectedTitanframeData;
    Ref<const SeriesData> m_SelectedTitanframeSeriesData;
    List<Handle<UITitanframeItem>> m_lstTitanframes;
    bool m_bNeedUpdate = false;
    bool m_bIsSameTitanframe = false;
    bool m_bIsPressed = false;
    Vector3 m_vecStartPoint;
};

} // namespace orvex
