#pragma once

#include "tables/records/Vocabulary.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Image;
class Label;
class Toggle;
class UIGridRoot;
class UIPanelHellModeTeamSet;
class UIPanelTeamSet;
class UIPriceListData;

/// One product that the ready popup shows, with its price. The popup does not sell it.
class UIPopupReadyShopItem final : public Component {
public:
    static void Describe(Type<UIPopupReadyShopItem>& type);

    void InitReadyShopItem();
    void OnClickItem(bool bOn);

    int m_iShopID = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<Toggle> m_toggleItem;
    Handle<UIPriceListData> m_compPrice;
    Handle<Label> m_txtDesc;
    Handle<Node> m_objSelected;
    Handle<Node> m_objTicket;
    Handle<Label> m_txtTicket;
    std::string m_szDesc;
};

/// Before a stage: its name, a few products, the friends who can lend a helper, auto-repeat and start.
class UIPopupReadyShop final : public UIPopupWindowBase {
public:
    /// No screen opens it yet; the name is what its template is entered under.
    static constexpr auto WindowName = "MISSION_READY_SHOP";

    static void Describe(Type<UIPopupReadyShop>& type);

    void InitReadyShop(int iMapID, uint8_t byDifficulty, PLAY_MODE ePlayMode);
    void InitFriend();
    void ListFriends();
    void OnUpdatedFriendList() { ListFriends(); }
    void OnClickAuto();
    void OnClickStart();
    void OnClickFriend();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    Array<Handle<UIPopupReadyShopItem>> m_arCompItems;
    Handle<UIGridRoot> m_gridFriendRoot;
    Handle<Label> m_txtStageName;
    Handle<Node> m_objAutoButton;
    int m_iMapID = 0;
    uint8_t m_byDifficulty = 0;
    PLAY_MODE m_ePlayMode = PLAY_MODE::MISSION;
};

/// Counts five seconds down, then presses the start of the open team screen again, until the player cancels.
class UIPopupReadyShopAuto final : public UIPopupWindowBase {
public:
    static constexpr float CountSeconds = 5;

    static void Describe(Type<UIPopupReadyShopAuto>& type);

    void InitReadyShopAuto(DIFFICULTY eDifficulty);
    void _UpdateTimeCount(float fDeltaTime);
    void OnClickMissionStart();
    void OnClickCancelAuto();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;
    void OnEventEscape() override {}

    float remainTime() const { return _fStartRemainTime; }

private:
    void OnUpdate() override;

    Handle<Label> m_txtTimeCount;
    Handle<Image> m_imgButtonMask;
    float _fStartRemainTime = 0;
    DIFFICULTY m_eDifficulty = DIFFICULTY::NORMAL;
    Handle<UIPanelHellModeTeamSet> hellTeamSetWindow;
    Handle<UIPanelTeamSet> teamSetWindow;
};

} // namespace orvex
