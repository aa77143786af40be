#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class Button;
class Label;
class Toggle;
class UIAsyncSprite;
class UIGridRoot;

/// A tab of the shop panel or the special shop: its toggle in the tab bar, its page, its list, and the countdown and
/// buttons of its refresh. Any of these may be missing on a given tab.
class UIShopTabBase : public Component {
public:
    static void Describe(Type<UIShopTabBase>& type);

    virtual bool isEnableToggle() const { return true; }
    virtual bool useRefreshNew() const { return false; }
    /// Seconds until the next free refresh; -1 for a tab without one.
    virtual float shopGroupRemainTime() const { return -1; }
    virtual int shopGroupID() const { return 0; }
    virtual int shopRefreshCount() const { return 0; }
    virtual void InitItemList(int iShopGroupID) { (void)iShopGroupID; }
    virtual void onTabOn() { InitItemList(shopGroupID()); }
    /// Bound to the toggle's change; also called by `ShowShopTab`.
    virtual void OnClickTab(bool isOn);

    bool isTabVisible() const;
    /// Makes this the selected tab, showing its toggle if it was hidden.
    void ShowShopTab();
    void OnChangedShopGroupID(int iShopGroupID);
    void InitToggleNewMark();
    /// The mark is never shown, whatever is asked.
    void SetToggleNewMark(bool bShow);
    void UpdateRefreshTime();
    void SetNewItemExistObj(bool bShow);

    Handle<Toggle> toggleTab() const { return m_toggleTab; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    Handle<Toggle> m_toggleTab;
    Handle<Node> m_objToggleNewMark, m_objTabRoot, m_objRefreshNew, m_objNewItemExist;
    Handle<UIGridRoot> m_gridRoot;
    Handle<Label> m_txtRefreshTime;
    Handle<UIAsyncSprite> m_sprPriceIcon;
    Handle<Button> m_btnRefreshFree, m_btnRefreshNow;
    /// The whole seconds last shown, so that the countdown redraws only when they change.
    int m_iLastRefreshRemainTime = -1;
};

} // namespace orvex
