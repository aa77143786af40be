#pragma once

#include "tables/records/shops/ShopBMData.h"
#include "ui/UIPopupWindowBase.h"
#include "ui/common/CommonUI.h"

namespace orvex {

class Toggle;
class UIPackGrowth;
class UIPackMonthly;
class UIEventAttend;
class UIShopAttendPack;

/// The packages that pay over time, one tab each: three monthly packages, two growth packages, the event attendance
/// and two attendance packages. A tab shows while its package can be bought or is held, and carries a mark while it
/// has something to collect.
class UIPopupEventPackage final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupEventPackage>& type);

    using EVENT_POPUP_CONTENT = orvex::EVENT_POPUP_CONTENT;

    /// Switches on the first available tab from `eContent` on; none when no later one is available.
    void InitWindow(EVENT_POPUP_CONTENT eContent);
    /// The rewards that may be collected now, of the eight packages.
    static int iNewEventPackageCount();

    bool IsMonthPackAvailable();
    bool IsGoldMonthPackAvailable();
    bool IsPowerTokenMonthPackAvailable();
    bool IsLevelGrowthPackAvailable() const;
    bool IsMissionGrowthPackAvailable() const;
    bool IsEventAttendAvailable() const;
    bool IsAttendPack1Available() const;
    bool IsAttendPack2Available() const;
    bool IsAvailable(EVENT_POPUP_CONTENT eContent);

    void RefreshEventAttend();
    void OnChangedIngameEvent();
    void OnUpdatedMonthPackInfo();
    void OnUpdatedGoldMonthPackInfo();
    void OnUpdatedPowerTokenMonthPackInfo();
    void OnUpdatedGrowthPackInfo(int iShopBMId);
    void OnUpdatedAttendPackInfo(int iShopBMId);
    void RefreshNewMark();

    void OnFocused() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the tab's button while it is available, and hides its page when not. True when it is available.
    bool KeepTab(const Handle<Node>& button, const Handle<Node>& content, bool isAvailable);
    /// Fills the page of every available tab, shown or not, as choosing its tab does.
    void FillEveryPage();
    bool IsMonthlyAvailable(const Handle<UIPackMonthly>& content, ShopBMData::EVENT_PACKAGE_KIND kind, int& cachedId,
                            bool (*isHeld)());

    Handle<UIPackMonthly> m_compPowerTokenMonthPack, m_compMonthPack, m_compGoldMonthPack;
    Handle<UIPackGrowth> m_compLevelGrowthPack, m_compMissionGrowthPack;
    Handle<UIShopAttendPack> m_compAttendPack_1, m_compAttendPack_2;
    Handle<UIEventAttend> m_compEventAttend;
    Handle<Node> m_objPowerTokenMonthPackButton, m_objMonthPackButton, m_objGoldMonthPackButton,
        m_objLevelGrowthPackButton, m_objMissionGrowthPackButton, m_objEventAttendButton, m_objAttendPackButton_1,
        m_objAttendPackButton_2;
    Handle<Node> m_objPowerTokenMonthPackNewMark, m_objMonthPackNewMark, m_objGoldMonthPackNewMark,
        m_objLevelGrowthPackNewMark, m_objMissionGrowthPackNewMark, m_objEventAttendNewMark, m_objAttendPackNewMark_1,
        m_objAttendPackNewMark_2;
    List<Handle<Toggle>> m_toggleButtons;
    int m_iMonthPackId = 0, m_iGoldMonthPackId = 0, m_iPowerTokenMonthPackId = 0;
};

} // namespace orvex
