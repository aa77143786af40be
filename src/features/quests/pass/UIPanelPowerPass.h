#pragma once

#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "ui/UIFocusWindow.h"

namespace orvex {

class HelpInfoData;
class Label;
class PassItemController;
class PowerPassData;
class PowerPassTierData;
class ScrollView;
class Slider;
class Toggle;
class UIAsyncSprite;
class UIGridRoot;
class UIShopBMItem;

/// The season pass: its tiers and their rewards on both tracks, the pass products, and the questions about it.
class UIPanelPowerPass final : public UIFocusWindow {
public:
    ENUM(eToggleType, PASS, PURCHASE, FAQ);

    static constexpr float ScrollSeconds = 0.3f;

    static void Describe(Type<UIPanelPowerPass>& type);

    void InitPowerPass(eToggleType eType);
    void OnChangedPassToggle(bool bOn);
    void OnChangedPurchaseToggle(bool bOn);
    void OnChangedFAQToggle(bool bOn);
    void InitTab(eToggleType eType);
    void ShowCurrentPassInfo();
    void ShowPurchasePass();
    void ShowPassFAQ();
    Routine CoInitScroll(int iIndex);
    void UpdateRemainTime();
    void OnClickPurchaseMegaPowerPass();
    void OnClickFAQItem(Ref<const HelpInfoData> infoData);
    void OnFocused() override;

    /// Where the tier list scrolls: the tier, or the earliest tier with something to claim when that is lower.
    static int ScrollTarget(int tier, int receivableNormal, int receivableMega, bool haveMegaPass);

    eToggleType toggleType() const { return m_eToggleType; }

private:
    void OnCreate() override;
    void OnUpdate() override { UpdateRemainTime(); }

    List<Handle<Toggle>> m_arToggles;
    List<Handle<Node>> m_arTabObjects;
    Handle<PassItemController> m_compController;
    Handle<Label> m_txtPassName;
    Handle<UIAsyncSprite> m_sprPassImage;
    Handle<Label> m_txtCurrTier, m_txtNextTier;
    Handle<Label> m_txtTierPointProgress;
    Handle<Slider> m_sliderTierPoint;
    Handle<Label> m_txtRemainTime;
    Handle<Node> m_trsCurrTierInfo;
    Handle<Node> m_objNextTierInfo;
    Handle<ScrollView> m_scrollRectTierItem;
    Handle<UIAsyncSprite> m_sprNormalPassIcon, m_sprMegaPassIcon;
    Handle<Node> m_objDisableMegaPassItem;
    /// The button that leads to the premium pass's purchase, shown until it is owned.
    Handle<Node> m_objGetMegaPassButton;
    Handle<UIShopBMItem> m_compMegaPassBM, m_compTierPlus1BM, m_compTierPlus8BM;
    Handle<Node> m_objDisableMegaPassBM, m_objDisableTierPlus1BM, m_objDisableTierPlus8BM;
    Handle<UIGridRoot> m_gridFAQItemRoot;
    Handle<Label> m_txtFAQTitle, m_txtFAQDesc;
    Handle<Node> m_objFAQ;
    eToggleType m_eToggleType = eToggleType::PASS;
    Ref<const PowerPassData> m_PassData;
    float fOriginposX = 0;
    List<Ref<const PowerPassTierData>> lstTierInfo;
    RoutineHandle coScrollRect;
};

} // namespace orvex
