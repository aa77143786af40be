#pragma once

#include "platform/runtime/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class ExpRefineryData;
class Label;
class ScrollView;
class UIGridRoot;

/// One level of the refinery: what it gives and what it costs, covered while the refinery has yet to reach it.
class UIPopupExpRefineryUpgradeItem final : public Component {
public:
    static void Describe(Type<UIPopupExpRefineryUpgradeItem>& type);

    void InitItem(const Ref<const ExpRefineryData>& data);

private:
    Handle<Label> m_txtLevel;
    Handle<Label> m_txtDesc;
    Handle<Label> m_txtCost;
    Handle<Node> m_objCostIcon;
    Handle<Node> m_objDisable;
};

/// The refinery's levels, the current one in view, and the purchase of the next for crystals.
class UIPopupExpRefineryUpgrade final : public UIPopupWindowBase {
public:
    using DeleChangedRefineryLevel = Event<int>;
    /// Raised by the upgrade reply with the new level; nothing here listens, the popup follows the level itself.
    static inline DeleChangedRefineryLevel OnChangedRefineryLevel;

    static void Describe(Type<UIPopupExpRefineryUpgrade>& type);

    void InitWindow();
    void OnClickUpgrade();

    bool isMaxLevel() const { return _isMaxLevel; }
    int upgradeCost() const { return _iUpgradeCost; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void _OnChangedRefineryLevel(int iLevel);
    void SendUpgrade();
    Routine CoScrollToFocus();

    Handle<UIGridRoot> m_gridRoot;
    Handle<ScrollView> m_scrollBar;
    Handle<Label> m_txtUpgradeCost;
    Handle<Node> m_objUpgradeCostIcon;
    Handle<Node> m_objDisableUpgrade;

    Ref<const ExpRefineryData> _nextRefineryData;
    Handle<Node> _rectFocusObject;
    bool _isMaxLevel = false;
    int _iUpgradeCost = 0;
    RoutineHandle m_coScroll;
};

} // namespace orvex
