#pragma once

#include "foundation/Observable.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Label;
class Slider;
class UIGridRoot;
class UIKestrelIcon;

/// The player's own account: the leader hero, nickname, level and experience, and the highest hero level that the
/// account level allows. It offers the first nickname, the server change and the choice of a leader.
class UIPopupUserInfo final : public UIPopupWindowBase {
public:
    static constexpr auto KestrelBgPath = "010_Bundles/Icon/FaceKestrelBG/thumb_kestrel_bg";

    static void Describe(Type<UIPopupUserInfo>& type);

    void InitUserInfo();
    void OnChangedLeaderKestrel(int64_t leaderUID);
    void OnClickChangeNickname();
    void OpenInputNicknamePopup();
    void OnClickChangeServer();
    void OnClickSelectKestrel();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<UIKestrelIcon> m_compKestrelIcon;
    Handle<Label> m_txtUserUID;
    Handle<Label> m_txtNickName;
    Handle<Label> m_txtUserLevel;
    Handle<Label> m_txtUserExp;
    Handle<Slider> m_sliderUserExp;
    Handle<Label> m_txtKestrelMaxLevel;
    Handle<Node> m_objChangeButton;
};

/// Every owned hero as a card. A tap on a hero other than the leader asks the server to make it the leader.
class UIPopupUserInfoKestrels final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupUserInfoKestrels>& type);

    void InitUserKestrels(int64_t leaderUID);
    void OnSelectedKestrel(int64_t uid);
    void OnChangedLeaderKestrel(int64_t leaderUID);
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    Handle<UIGridRoot> m_compGridRoot;
};

} // namespace orvex
