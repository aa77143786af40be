#pragma once

#include "foundation/SingletonComponent.h"
#include "ui/UIPopup.h"

namespace orvex {

class GroupOpacity;
class UIPanelDownloading;
class UIPopupNotice;

/// The layer above every scene: the standard popups, the network wait, server notices and download progress. The
/// start-up makes it once the tables are loaded; before that nothing shows.
///
///     GlobalTopUI::OpenYesNoPopUp("STRING_CODE_ASK_BUY_GOLD", {this, &UIShop::Buy});
class GlobalTopUI final : public SingletonComponent<GlobalTopUI> {
public:
    using EventClick = UIPopup::EventClick;
    using Text = std::string_view;
    /// What the login popup is for. Mapping an account offers no guest button.
    ENUM(PopupType, Login, Mapping);

    static constexpr auto DEFAULT_OK_POPUP_NAME = "defaultOkPopup";
    static constexpr auto DEFAULT_YES_NO_POPUP_NAME = "defaultYesNoPopup";
    static constexpr auto DEFAULT_YES_NO_LINK_POPUP_NAME = "defaultYesNoLinkPopup";
    static constexpr auto DEFAULT_3BTN_POPUP_NAME = "default3BtnPopup";
    static constexpr auto DEFAULT_TITANFRAME_YES_NO_NAME = "defaultTitanframeYesNoPopup";
    static constexpr auto DEFAULT_LOGIN_NAME = "defaultLoginPopup";
    static constexpr float MAX_WAITING_SEC = 120;

    static void Describe(Type<GlobalTopUI>& type);

    // The standard popups. They stand below the scene's popup root; with `bForceShowOnTopUI`, or in a scene without
    // one, they stand on this layer and outlast the scene. `szContext` is the message. Every text is a `PopupText`.

    static void OpenOkPopUp(const PopupText& szContext, EventClick OkBtnFunc = {}, bool bForceShowOnTopUI = false);
    static void OpenOkPopUp(Text popupName, const PopupText& szContext, EventClick OkBtnFunc,
                            bool bForceShowOnTopUI = false);
    static void OpenOkPopUp(Text popupName, const PopupText& title, const PopupText& szContext,
                            EventClick OnOkClickEvent, bool bForceShowOnTopUI = false);
    static void OpenYesNoPopUp(const PopupText& szContext, EventClick YesBtnFunc, EventClick NoBtnFunc = {},
                               bool bForceShowOnTopUI = false);
    static void OpenYesNoPopUp(Text popupName, const PopupText& szContext, EventClick YesBtnFunc, EventClick NoBtnFunc,
                               bool bForceShowOnTopUI = false);
    static void OpenYesNoPopUp(Text popupName, const PopupText& title, const PopupText& szContext,
                               EventClick OnYesClickEvent, EventClick OnNoClickEvent, bool bForceShowOnTopUI = false);
    static void OpenYesNoPopUp(Text popupName, const PopupText& title, const PopupText& szContext,
                               const PopupText& btnYesTextId, const PopupText& btnNoTextId, EventClick OnYesClickEvent,
                               EventClick OnNoClickEvent, bool bForceShowOnTopUI = false);
    static void OpenTitanframeYesNoPopUp(const PopupText& szContext, EventClick YesBtnFunc, EventClick NoBtnFunc = {},
                                         bool bForceShowOnTopUI = false);
    static void OpenYesNoLinkPopup(const PopupText& szContext, const PopupText& szLinkText, EventClick OnYesClickEvent,
                                   EventClick OnNoClickEvent, EventClick OnLinKClick, bool bForceShowOnTopUI = false);
    static void Open3ButtonPopUp(const PopupText& szContext, const PopupText& btn1Text, const PopupText& btn2Text,
                                 const PopupText& btn3Text, EventClick On1stClickEvent, EventClick On2ndClickEvent,
                                 EventClick On3rdClickEvent, bool bForceShowOnTopUI = false);
    static void Open3ButtonPopUp(Text popupName, const PopupText& title, const PopupText& szContext,
                                 const PopupText& btn1Text, const PopupText& btn2Text, const PopupText& btn3Text,
                                 EventClick On1stClickEvent, EventClick On2ndClickEvent, EventClick On3rdClickEvent,
                                 bool bForceShowOnTopUI = false);
    static void OpenLoginPopup(PopupType ePopupType, bool bForceShowOnTopUI = false);
    static void OpenContentsUserLevelLimitPopup(int iOpenContentsUserLevel);
    // No name means the default one.
    static void CloseOkPopup(Text szPopupName = {});
    static void CloseYesNoPopup(Text szPopupName = {});

    // The network wait, which covers the screen. A name is pending once at most. After `MAX_WAITING_SEC` without a
    // change one wait is given up, and the last one opens the network error.

    static void IncWaiting(int amount = 1, Text name = {});
    static void DecWaiting(int amount = 1, Text name = {});
    static bool isWaiting() { return s_waitingCount > 0; }
    /// Drops every wait. The engine's shutdown calls it.
    static void ForgetWaits();

    static bool IsShowInGameNotice();
    /// Dropped while another notice is shown.
    static void ShowInGameNotice(Text noticeText);
    /// The panel shows while more callers have asked for it than have given it up.
    static void ShowInGameDonwloading(bool enable);
    static void SetInGameDownloading(Text messageText, Text remainText, float progress);
    // Preloading has no panel of its own.
    static void ShowInGameDownloadingAssets(bool /*enable*/) {}
    static void SetInGameDownloadingAssets(Text /*messageText*/, Text /*remainText*/, float /*progress*/) {}

    /// Fades the layer to `alpha`, and from there back and forth for good.
    void SetVisibility(float alpha, float duration);

    // For trying the popups by hand.
    static void TestFunc();
    static void TestFunc2();

private:
    using PopupTemplate = Ref<Template> GlobalTopUI::*;

    /// Never makes one, which would take the place of the scene's.
    static Handle<GlobalTopUI> Layer() { return IsInstantiated() ? Instance() : nullptr; }
    static Handle<UIPopup> ShowPopup(PopupTemplate kind, Text popupName, bool bForceShowOnTopUI);
    static void RestartWaitingTimer();
    static void GiveUpOverdueWait();

    void OnAwake() override;
    void OnStart() override;
    void OnFixedUpdate() override { UpdateIndicator(); }
    void OnQuit() override;

    void UpdateIndicator();
    void HideDownloadPanels();
    Routine CoFade(float alpha, float duration);

    static inline int s_waitingCount = 0;
    /// 0 while no timer runs.
    static inline float s_waitingStartTime = 0;
    static inline HashSet<std::string> s_waitingSet;

    Handle<Node> transformParentPanel;
    Ref<Template> tmplOkPopup, tmplYesNoPopup, tmplYesNoLinkPopup, tmpl3ButtonPopup, tmplTitanframeYesNoPopup;
    Ref<Template> tmplLoginPopup;
    Handle<Node> objIndicator;
    Handle<UIPopupNotice> popupInGameNotice;
    Handle<UIPanelDownloading> panelDownloading, panelDownloadingAssets;

    bool isIndicating = false;
    Handle<GroupOpacity> m_objCanvasGroup;
    int refInGameDownloadCount = 0;
};

} // namespace orvex
