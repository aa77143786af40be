#pragma once

#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class RewardItem;
class UIGridRoot;
class UIItemIcon;

/// A day of the monthly board.
class UIPopupAttendRewardItem final : public Component {
public:
    static void Describe(Type<UIPopupAttendRewardItem>& type);

    void InitAttendReward(int iDayNo, const Ref<const RewardItem>& rewardData);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnChangedAttendCount();

    Handle<Label> m_txtDays;
    Handle<UIItemIcon> m_compIcon;
    Handle<Node> m_objRewarded, m_objToday;
    int m_iDay = 0;
};

/// The monthly attendance board. Its days are taken in order, one on each day that the player comes.
class UIPopupAttendReward final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupAttendReward>& type);

    void SetAttenReward();
    void OnClickReward();
    /// Takes today's reward rather than leave it behind.
    void OnEventEscape() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void StopListening();
    void OnUpdateInGameEvent();
    void OnChangedAttendTime();
    void _RefreshAttend();

    Handle<UIGridRoot> m_gridDays;
    Handle<Node> m_objRewardLock, m_objEventBonus;
    bool _isRefreshed = false;
};

} // namespace orvex
