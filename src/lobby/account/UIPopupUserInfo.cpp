/*
 * Fills the account popup from UserManager and lets the player pick a leader hero in a second
 * popup. The account popup listens for leader and nickname changes from OnCreate to OnDestroy, the
 * hero list only while it has the focus. A tapped card raises the static event of UIKestrelIcon,
 * and OnSelectedKestrel turns it into a request to the server. The list does not change the leader
 * itself: both popups redraw when the observed leader uid changes.
 */
#include "lobby/account/UIPopupUserInfo.h"

#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/popups/UIPopupNickName.h"
#include "startup/popups/UIPopupServerSelect.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/account/UserExpData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIGridRoot.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIPopupUserInfo, UIPopupWindowBase)
{
    FIELDS(m_compKestrelIcon, m_txtUserUID, m_txtNickName, m_txtUserLevel, m_txtUserExp, m_sliderUserExp,
           m_txtKestrelMaxLevel, m_objChangeButton);
    METHODS(OnClickChangeNickname, OnClickChangeServer, OnClickSelectKestrel);
}

REFLECT(UIPopupUserInfoKestrels, UIPopupWindowBase)
{
    FIELDS(m_compGridRoot);
}

namespace {

constexpr auto NicknameNotAvailable = "STRING_CODE_CHANGE_NICKNAME_NOT_AVAILABLE";

void ShowOnCard(const Handle<UIKestrelIcon>& card, const Ref<Character>& hero)
{
    // The background path is set before InitKestrel, so it is in place when the card is filled.
    // Both popups use this helper and so show a hero alike.
    card->propertyBGPath = UIPopupUserInfo::KestrelBgPath;
    card->InitKestrel(hero);
}

} // namespace

// ---- The account ----

void UIPopupUserInfo::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    UserManager::LeaderKestrelUID().AddObserver({this, &UIPopupUserInfo::OnChangedLeaderKestrel}, true);
    UserManager::onNickName.Add(this, &UIPopupUserInfo::InitUserInfo);
}

void UIPopupUserInfo::OnDestroy()
{
    // The observer is removed by the same pair of object and method that added it, so the two must
    // stay alike.
    UserManager::LeaderKestrelUID().DelObserver({this, &UIPopupUserInfo::OnChangedLeaderKestrel});
    UserManager::onNickName.Remove(this, &UIPopupUserInfo::InitUserInfo);
    UIPopupWindowBase::OnDestroy();
}

void UIPopupUserInfo::InitUserInfo()
{
    m_txtUserUID->text("");
    m_txtNickName->playerName(UserManager::UserName());
    const int level = UserManager::UserLevel();
    m_txtUserLevel->text(ToText(level));
    int exp = 0;
    int expMax = 0;
    // GetUserExpRatio also fills exp and expMax, so it has to run before the progress text is made
    // from them.
    const float ratio = UserManager::GetUserExpRatio(exp, expMax);
    m_txtUserExp->text(StringData::FormatProgressCount(exp, expMax));
    m_sliderUserExp->value(ratio);
    // The two lines after the check run only if the table has a row for this level.
    const auto row = UserExpData::GetTableData(level);
    if (!row)
        return;
    m_txtKestrelMaxLevel->text(ToText(row->m_iMaxKestrelLevel));
    m_objChangeButton->SetActive(UserManager::IsNeedInitNick());
}

void UIPopupUserInfo::OnChangedLeaderKestrel(int64_t leaderUID)
{
    // A uid without a matching hero leaves the card as it was.
    if (const auto hero = UserManager::GetCharacter(leaderUID))
        ShowOnCard(m_compKestrelIcon, hero);
}

void UIPopupUserInfo::OnClickChangeNickname()
{
    // The condition is asked again at the click, as the button reflects only the moment when
    // InitUserInfo last ran.
    if (UserManager::IsNeedInitNick())
        OpenInputNicknamePopup();
    else
        GlobalTopUI::OpenOkPopUp(NicknameNotAvailable);
}

void UIPopupUserInfo::OpenInputNicknamePopup()
{
    if (const auto popup = UIWindowManager::Open<UIPopupNickName>(WindowNames::POPUP_INIT_NICKNAME_WINDOW_NAME))
        popup->InitNickname();
}

void UIPopupUserInfo::OnClickChangeServer()
{
    if (const auto servers = UIWindowManager::Open<UIPopupServerSelect>(WindowNames::SERVER_LIST))
        servers->InitServerSelect();
}

void UIPopupUserInfo::OnClickSelectKestrel()
{
    if (const auto list = UIWindowManager::Open<UIPopupUserInfoKestrels>(WindowNames::USER_INFO_KESTRELS_WINDOW_NAME))
        list->InitUserKestrels(UserManager::LeaderKestrelUID());
}

// ---- The choice of a leader ----

void UIPopupUserInfoKestrels::InitUserKestrels(int64_t leaderUID)
{
    // The list is rebuilt on each change of leader, so the old cards go first or every hero would
    // appear twice.
    m_compGridRoot->ClearItems();
    for (const auto& [uid, hero] : UserManager::userKestrels()) {
        if (!hero)
            continue;
        if (const auto card = m_compGridRoot->CreateItem<UIKestrelIcon>(true))
            ShowOnCard(card, hero);
    }
    // The selection is static, shared by the cards, and is set once they all exist.
    UIKestrelIcon::selectedKestrel(leaderUID);
}

void UIPopupUserInfoKestrels::OnSelectedKestrel(int64_t uid)
{
    // With leader 42, a tap on 42 or a uid of 0 ends here, while 57 is sent on.
    if (uid <= 0 || uid == UserManager::LeaderKestrelUID())
        return;
    NetworkManager::RequestChangeIcon(uid);
    OnClickClose();
}

void UIPopupUserInfoKestrels::OnChangedLeaderKestrel(int64_t leaderUID)
{
    InitUserKestrels(leaderUID);
}

void UIPopupUserInfoKestrels::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    UserManager::LeaderKestrelUID().AddObserver({this, &UIPopupUserInfoKestrels::OnChangedLeaderKestrel}, true);
    // The event is shared by all cards, so listening only with the focus keeps taps in other
    // windows from changing the leader.
    UIKestrelIcon::s_onSelectKestrel.Add(this, &UIPopupUserInfoKestrels::OnSelectedKestrel);
}

void UIPopupUserInfoKestrels::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
    UserManager::LeaderKestrelUID().DelObserver({this, &UIPopupUserInfoKestrels::OnChangedLeaderKestrel});
    // The handler is removed before the selection is cleared, so the clearing cannot reach
    // OnSelectedKestrel.
    UIKestrelIcon::s_onSelectKestrel.Remove(this, &UIPopupUserInfoKestrels::OnSelectedKestrel);
    UIKestrelIcon::ClearSelectedKestrel();
}

} // namespace orvex
