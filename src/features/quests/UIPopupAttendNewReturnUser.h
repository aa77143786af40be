#pragma once

#include "foundation/Observable.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class AttendReturnData;
class Label;
class UICharacterModel;
class UIGridRoot;

/// A day of the newcomers' or the returning players' board.
class UIPopupAttendNewReturnUserItem final : public Component {
public:
    static void Describe(Type<UIPopupAttendNewReturnUserItem>& type);

    void InitItem(int iDay, int iGroupId, const Ref<const AttendReturnData>& attendData);
    void ShowModel(bool bShow);

private:
    void _OnChangedAttendDay(ObInt& attendDay);
    void ShowHero(const AttendReturnData& attendData);
    void ShowRewards(const AttendReturnData& attendData);

    Handle<Label> m_txtDay, m_txtCompleteDesc;
    Handle<UIGridRoot> m_gridRoot;
    Handle<Node> m_objTodayBorder, m_objAttendComplete;
    Handle<UICharacterModel> m_compKestrelModel;
    int _iDay = 0, _iAttendDay = 0, _iAttendTime = 0;
};

/// The attendance board of a newcomer or of a returning player: a fixed row of days.
class UIPopupAttendNewReturnUser final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupAttendNewReturnUser>& type);

    /// A group without rewards closes the popup.
    void InitPopup(int iGroupId);
    void ShowModel(bool bActive);

    void OnClickAttend();
    /// Takes today's reward rather than leave it behind.
    void OnEventEscape() override;
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    bool canAttend() const;
    void _OnChangedAttendTime();

    Handle<Node> m_objDisableAttendBtn;
    /// Slot i is day i + 1.
    List<Handle<UIPopupAttendNewReturnUserItem>> m_arrCompItems;
    int _iGroupId = 0, _iAttendDay = 0;
};

} // namespace orvex
