/*
 * Runs the interface layer that holds the shared popups, the network wait indicator, the in-game
 * notice and the download panel. The popup openers lead to ShowPopup, which takes a template from
 * the layer and chooses the parent; shorter overloads fill in a name, title or button texts and
 * pass the rest on. IncWaiting and DecWaiting keep a shared count, which UpdateIndicator turns
 * into the visible indicator after giving up an overdue wait. Raises and drops must therefore pair
 * up, with the same amount and name.
 */
#include "ui/GlobalTopUI.h"

#include "foundation/Debug.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/TimeManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/GroupOpacity.h"
#include "startup/popups/UIPopupLogin.h"
#include "ui/UIPanelDownloading.h"
#include "ui/UIPopupNotice.h"
#include "ui/UIWindowManager.h"
#include "ui/common/CommonUI.h"

namespace orvex {

REFLECT(GlobalTopUI, Component)
{
    FIELDS(transformParentPanel, objIndicator, popupInGameNotice, panelDownloading, panelDownloadingAssets);
    FIELDS(tmplOkPopup, tmplYesNoPopup, tmplYesNoLinkPopup, tmpl3ButtonPopup, tmplTitanframeYesNoPopup, tmplLoginPopup);
}

namespace {

constexpr auto DefaultTitle = "알 림";
constexpr auto Ok = UIPopup::OkTextId;
constexpr auto Cancel = UIPopup::CancelTextId;

// The wait state is static and would outlive the layer that shows it, so it is cleared in the
// shutdown phase.
const FrameStep forgetWaits(Phase::Shutdown, "network waits", &GlobalTopUI::ForgetWaits);

} // namespace

Handle<UIPopup> GlobalTopUI::ShowPopup(PopupTemplate kind, Text popupName, bool bForceShowOnTopUI)
{
    const auto layer = Layer();
    // The kind is a pointer to a member, so this one method serves every template. It can only be
    // read through a layer, and without one no popup opens.
    const Ref<Template> tmpl = layer ? (*layer).*kind : nullptr;
    if (!tmpl)
        return nullptr;
    // A popup normally goes under the scene's own popup root. It goes under this layer's panel
    // when the caller forces it there or when the scene has no such root.
    const Handle<Node> sceneRoot = bForceShowOnTopUI ? nullptr : UIWindowManager::PopupRootTransform();
    return UIPopup::InitPopup(tmpl, popupName, sceneRoot ? sceneRoot : layer->transformParentPanel);
}

void GlobalTopUI::OpenOkPopUp(const PopupText& szContext, EventClick OkBtnFunc, bool bForceShowOnTopUI)
{
    OpenOkPopUp(DEFAULT_OK_POPUP_NAME, szContext, OkBtnFunc, bForceShowOnTopUI);
}

void GlobalTopUI::OpenOkPopUp(Text popupName, const PopupText& szContext, EventClick OkBtnFunc, bool bForceShowOnTopUI)
{
    OpenOkPopUp(popupName, DefaultTitle, szContext, OkBtnFunc, bForceShowOnTopUI);
}

void GlobalTopUI::OpenOkPopUp(Text popupName, const PopupText& title, const PopupText& szContext,
                              EventClick OnOkClickEvent, bool bForceShowOnTopUI)
{
    // Without a layer or a template the request is dropped silently, and OnOkClickEvent does not
    // run. Code that waits for the click must allow for that.
    if (const auto popup = ShowPopup(&GlobalTopUI::tmplOkPopup, popupName, bForceShowOnTopUI))
        popup->UIPopUpSetting(title, szContext, Ok, OnOkClickEvent);
}

void GlobalTopUI::OpenYesNoPopUp(const PopupText& szContext, EventClick YesBtnFunc, EventClick NoBtnFunc,
                                 bool bForceShowOnTopUI)
{
    OpenYesNoPopUp(DEFAULT_YES_NO_POPUP_NAME, szContext, YesBtnFunc, NoBtnFunc, bForceShowOnTopUI);
}

void GlobalTopUI::OpenYesNoPopUp(Text popupName, const PopupText& szContext, EventClick YesBtnFunc,
                                 EventClick NoBtnFunc, bool bForceShowOnTopUI)
{
    OpenYesNoPopUp(popupName, DefaultTitle, szContext, YesBtnFunc, NoBtnFunc, bForceShowOnTopUI);
}

void GlobalTopUI::OpenYesNoPopUp(Text popupName, const PopupText& title, const PopupText& szContext,
                                 EventClick OnYesClickEvent, EventClick OnNoClickEvent, bool bForceShowOnTopUI)
{
    OpenYesNoPopUp(popupName, title, szContext, Ok, Cancel, OnYesClickEvent, OnNoClickEvent, bForceShowOnTopUI);
}

void GlobalTopUI::OpenYesNoPopUp(Text popupName, const PopupText& title, const PopupText& szContext,
                                 const PopupText& btnYesTextId, const PopupText& btnNoTextId,
                                 EventClick OnYesClickEvent, EventClick OnNoClickEvent, bool bForceShowOnTopUI)
{
    if (const auto popup = ShowPopup(&GlobalTopUI::tmplYesNoPopup, popupName, bForceShowOnTopUI))
        popup->UIPopUpSetting(title, szContext, btnYesTextId, btnNoTextId, OnYesClickEvent, OnNoClickEvent);
}

void GlobalTopUI::OpenTitanframeYesNoPopUp(const PopupText& szContext, EventClick YesBtnFunc, EventClick NoBtnFunc,
                                           bool bForceShowOnTopUI)
{
    if (const auto popup =
            ShowPopup(&GlobalTopUI::tmplTitanframeYesNoPopup, DEFAULT_TITANFRAME_YES_NO_NAME, bForceShowOnTopUI))
        popup->UIPopUpSetting(DefaultTitle, szContext, Ok, Cancel, YesBtnFunc, NoBtnFunc);
}

void GlobalTopUI::OpenYesNoLinkPopup(const PopupText& szContext, const PopupText& szLinkText,
                                     EventClick OnYesClickEvent, EventClick OnNoClickEvent, EventClick OnLinKClick,
                                     bool bForceShowOnTopUI)
{
    if (const auto popup =
            ShowPopup(&GlobalTopUI::tmplYesNoLinkPopup, DEFAULT_YES_NO_LINK_POPUP_NAME, bForceShowOnTopUI))
        popup->UILinkPopUpSetting(DefaultTitle, szContext, szLinkText, Ok, Cancel, OnYesClickEvent, OnNoClickEvent,
                                  OnLinKClick);
}

void GlobalTopUI::Open3ButtonPopUp(const PopupText& szContext, const PopupText& btn1Text, const PopupText& btn2Text,
                                   const PopupText& btn3Text, EventClick On1stClickEvent, EventClick On2ndClickEvent,
                                   EventClick On3rdClickEvent, bool bForceShowOnTopUI)
{
    Open3ButtonPopUp(DEFAULT_3BTN_POPUP_NAME, DefaultTitle, szContext, btn1Text, btn2Text, btn3Text, On1stClickEvent,
                     On2ndClickEvent, On3rdClickEvent, bForceShowOnTopUI);
}

void GlobalTopUI::Open3ButtonPopUp(Text popupName, const PopupText& title, const PopupText& szContext,
                                   const PopupText& btn1Text, const PopupText& btn2Text, const PopupText& btn3Text,
                                   EventClick On1stClickEvent, EventClick On2ndClickEvent, EventClick On3rdClickEvent,
                                   bool bForceShowOnTopUI)
{
    if (const auto popup = ShowPopup(&GlobalTopUI::tmpl3ButtonPopup, popupName, bForceShowOnTopUI))
        popup->UIPopUpSetting(title, szContext, btn1Text, btn2Text, btn3Text, On1stClickEvent, On2ndClickEvent,
                              On3rdClickEvent);
}

void GlobalTopUI::OpenLoginPopup(PopupType ePopupType, bool bForceShowOnTopUI)
{
    // The type is set before ShowPopup, which builds the popup and hands back a plain UIPopup,
    // through which no type is passed.
    UIPopupLogin::SetPopupType(ePopupType);
    if (const auto popup = ShowPopup(&GlobalTopUI::tmplLoginPopup, DEFAULT_LOGIN_NAME, bForceShowOnTopUI))
        popup->UIPopUpSetting(DefaultTitle, "", Ok, nullptr);
}

void GlobalTopUI::OpenContentsUserLevelLimitPopup(int iOpenContentsUserLevel)
{
    OpenOkPopUp(PopupText::Finished(StringData::GetUserLevelLimit(iOpenContentsUserLevel)));
}

void GlobalTopUI::CloseOkPopup(Text szPopupName)
{
    // An empty name stands for the default one. A popup opened under its own name has to be closed
    // by that name.
    UIPopup::ClosePopup(szPopupName.empty() ? DEFAULT_OK_POPUP_NAME : szPopupName);
}

void GlobalTopUI::CloseYesNoPopup(Text szPopupName)
{
    UIPopup::ClosePopup(szPopupName.empty() ? DEFAULT_YES_NO_POPUP_NAME : szPopupName);
}

void GlobalTopUI::IncWaiting(int amount, Text name)
{
    // Add fails for a name already in the set, so a named wait counts once however often it is
    // raised, while unnamed waits add up. The amount is tested first, so that a refused call
    // leaves no name behind.
    if (amount < 1 || (!name.empty() && !s_waitingSet.Add(std::string(name))))
        return;
    s_waitingCount += amount;
    // There is one timer for all waits, so a new wait also extends the limit of the older ones.
    RestartWaitingTimer();
}

void GlobalTopUI::DecWaiting(int amount, Text name)
{
    // The name is tested last, because Remove changes the set and must not run for a call that is
    // refused anyway. Dropping the same name twice has no effect the second time, so it cannot
    // take the count of another wait.
    if (amount < 1 || !isWaiting() || (!name.empty() && !s_waitingSet.Remove(std::string(name))))
        return;
    s_waitingCount -= amount;
    // The waits that remain get the full time limit again, counted from this drop.
    if (isWaiting())
        RestartWaitingTimer();
    else
        ForgetWaits();
}

void GlobalTopUI::ForgetWaits()
{
    s_waitingCount = 0;
    // A start time of 0 means that no timer runs, which is what GiveUpOverdueWait tests.
    s_waitingStartTime = 0;
    // An unnamed drop may have taken a named wait's count. Its name must not block the next raise.
    s_waitingSet.Clear();
}

void GlobalTopUI::RestartWaitingTimer()
{
    // A clock that was only just made reads 0, which would mean no timer.
    const auto clock = TimeManager::Instance();
    // Without a clock the timer stays off, and the waits are not given up until a later raise or
    // drop starts it.
    s_waitingStartTime = clock ? std::max(clock->Time(), std::numeric_limits<float>::min()) : 0;
}

void GlobalTopUI::GiveUpOverdueWait()
{
    const auto clock = s_waitingStartTime > 0 ? TimeManager::Instance() : nullptr;
    if (!clock || clock->Time() <= s_waitingStartTime + MAX_WAITING_SEC)
        return;
    // This drops the default amount and does not clear everything. If waits are left, DecWaiting
    // has restarted the timer and they get another full limit, so the network error opens only
    // once none remains.
    DecWaiting();
    if (!isWaiting())
        CommonUI::OpenNetworkError();
}

void GlobalTopUI::UpdateIndicator()
{
    if (!objIndicator)
        return;
    // Comes before the comparison, so that giving up the last wait turns the indicator off in this
    // same call.
    GiveUpOverdueWait();
    // The object is touched only on a change, so isIndicating has to match its real state from the
    // start; OnStart sees to that.
    if (isIndicating != isWaiting()) {
        isIndicating = isWaiting();
        objIndicator->SetActive(isIndicating);
    }
}

bool GlobalTopUI::IsShowInGameNotice()
{
    const auto layer = Layer();
    return layer && layer->popupInGameNotice && layer->popupInGameNotice->activeSelf();
}

void GlobalTopUI::ShowInGameNotice(Text noticeText)
{
    // A notice that is still showing is not replaced, and the new text is dropped.
    if (const auto layer = Layer(); layer && layer->popupInGameNotice && !IsShowInGameNotice())
        layer->popupInGameNotice->ShowInGameNotice(noticeText);
}

void GlobalTopUI::ShowInGameDonwloading(bool enable)
{
    const auto layer = Layer();
    if (!layer || !layer->panelDownloading)
        return;
    // Counts the downloads that want the panel, so each enable needs its disable. After two
    // enables, the first disable leaves 1 and the panel stays; the second leaves 0 and hides it.
    layer->refInGameDownloadCount += enable ? 1 : -1;
    layer->panelDownloading->SetActive(layer->refInGameDownloadCount > 0);
}

void GlobalTopUI::SetInGameDownloading(Text messageText, Text remainText, float progress)
{
    const auto layer = Layer();
    if (!layer || !layer->panelDownloading)
        return;
    layer->panelDownloading->SetMessage(messageText);
    layer->panelDownloading->SetRemainText(remainText);
    layer->panelDownloading->SetProgress(progress);
}

void GlobalTopUI::SetVisibility(float alpha, float duration)
{
    if (m_objCanvasGroup)
        StartRoutine(CoFade(alpha, duration));
}

Routine GlobalTopUI::CoFade(float alpha, float duration)
{
    constexpr float Speed = 4;
    constexpr float ReturnSeconds = 0.1f;

    const float startTime = Time::time();
    while (m_objCanvasGroup->alpha() != alpha) {
        // Progress is not capped at 1. With a positive duration the blend keeps growing with it
        // until it is clamped to 1, where std::lerp returns the target exactly, as the loop's
        // exact comparison needs. At a frame time of 0.02 and a progress of 2 the blend is 0.02 *
        // 2 * 4 = 0.16.
        const float progress = duration > 0 ? (Time::time() - startTime) / duration : 1;
        const float blend = Math::Clamp01(TimeManager::Instance()->DeltaTime() * progress * Speed);
        m_objCanvasGroup->alpha(std::lerp(m_objCanvasGroup->alpha(), alpha, blend));
        co_await NextFrame();
    }
    SetVisibility(alpha == 0 ? 1 : 0, ReturnSeconds);
}

void GlobalTopUI::TestFunc()
{
    Debug::Log("1 clicked!!");
    // Yes leads back here and opens the popup again, while No only logs.
    OpenYesNoPopUp("공지", "공지", "Test", &TestFunc, &TestFunc2);
}

void GlobalTopUI::TestFunc2()
{
    Debug::Log("2 clicked!!");
}

void GlobalTopUI::OnAwake()
{
    // This stays null when no group is found, and SetVisibility then does nothing.
    m_objCanvasGroup = GetComponentInChildren<GroupOpacity>();
    // ShowInGameNotice refuses to show anything while the notice is active, so one left on in the
    // scene would block the first real text.
    SetActiveEx(popupInGameNotice, false);
    HideDownloadPanels();
}

void GlobalTopUI::OnStart()
{
    // Takes over the state the object starts with. The update that follows then corrects an
    // indicator that was left on, or shows it for waits raised before this layer started.
    isIndicating = objIndicator && objIndicator->activeSelf();
    UpdateIndicator();
}

void GlobalTopUI::OnQuit()
{
    UIPopup::ClearPopup();
    // Downloads cut off by quitting may not send their disable, and a count left above 0 would
    // keep the panel open later.
    refInGameDownloadCount = 0;
    HideDownloadPanels();
}

void GlobalTopUI::HideDownloadPanels()
{
    SetActiveEx(panelDownloading, false);
    SetActiveEx(panelDownloadingAssets, false);
}

} // namespace orvex
