/*
 * Shows one guild member and offers the actions that the viewer's own grade allows on that member.
 * InitMemberInfo does the drawing: it remembers the member's number, fills the texts, then
 * compares the viewer's grade with the member's to choose the buttons and the grade list. While
 * the window has focus, a change in the guild's members runs it again with fresh data. The click
 * handlers send requests with the remembered number and do not change the shown grade themselves.
 */
#include "features/guild/members/UIPopupGuildMemberInfo.h"

#include "features/guild/members/UIPanelGuildMemberItem.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/ServerClock.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "net/OrvexRPGNetwork.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "state/UserManager.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIPopupGuildMemberInfo::MasterFuncButtonUI)
{
    FIELDS(button, objDisable);
}

REFLECT(UIPopupGuildMemberInfo, UIPopupWindowBase)
{
    FIELDS(m_compKestrelIcon, m_txtUserName, m_txtMemberGrade, m_dropMemberGrade, m_gridInfoItems, m_objGradeButton);
    FIELDS(m_entrustButton, m_kickButton);
    METHODS(OnClickEntrustMaster, OnClickKick, OnChangedGrade);
}

using enum EGuildMemberGrade;

namespace {

constexpr auto ShortDatePattern = "yyyy-MM-dd";

// Searches all levels below the node, but not the node itself, and goes on after a match, so
// several labels of the same name are all written. A child with the right name but no label is
// passed over, though its own children are still searched.
void SetNamedTexts(Node& node, std::string_view name, const std::function<void(const Handle<Label>&)>& write)
{
    for (int index = 0; index < node.childCount(); ++index) {
        const Handle<Node> child = node.GetChild(index);
        if (child->name() == name)
            if (const auto label = child->GetComponent<Label>())
                write(label);
        SetNamedTexts(*child, name, write);
    }
}

} // namespace

void UIPopupGuildMemberInfo::MasterFuncButtonUI::SetActive(bool bActive, bool bEnable) const
{
    if (!button)
        return;
    button->SetActive(bActive);
    // A hidden button keeps its old enabled state and mark; both are set when it is next shown.
    // With (true, false) the button is visible but cannot be pressed, and objDisable is on.
    if (!bActive)
        return;
    button->interactable(bEnable);
    SetActiveEx(objDisable, !bEnable);
}

void UIPopupGuildMemberInfo::SetSubInfo(const Handle<Node>& objInfo, std::string_view szSubjectID,
                                        std::string_view szDesc)
{
    if (!objInfo)
        return;
    SetNamedTexts(*objInfo, "text1", [&](const Handle<Label>& label) { TextEx::SetLocalizedText(label, szSubjectID); });
    SetNamedTexts(*objInfo, "text1_value", [&](const Handle<Label>& label) { label->text(std::string(szDesc)); });
}

void UIPopupGuildMemberInfo::InitMemberInfo(const Ref<GuildMember>& memberInfo)
{
    // Null means the member is no longer in the guild's list. The number is cleared, while the
    // texts and buttons stay as they were.
    if (!memberInfo) {
        m_lMemberGuid = 0;
        return;
    }
    m_lMemberGuid = memberInfo->Guid();
    m_eGradeDropStart = memberInfo->GuildMemberGrade();
    if (m_compKestrelIcon)
        m_compKestrelIcon->InitKestrel(memberInfo->leaderKestrel());
    SetNameTextEx(m_txtUserName, StringData::FormatUserLevelName(memberInfo->userLevel(), memberInfo->name()));
    TextEx::SetLocalizedText(m_txtMemberGrade, StringData::GetTextIDGuildMemberGrade(memberInfo->GuildMemberGrade()));

    if (m_gridInfoItems) {
        m_gridInfoItems->ClearItems();
        // Measured against the server's clock, as a wrong clock on the device would distort the
        // time since the last login.
        const int past = int((ServerClock::currentServerTime - memberInfo->lastLoginDate()).totalSeconds());
        SetSubInfo(m_gridInfoItems->CreateItem(), "STRING_CODE_GUILD_SUBINFO_JOIN_DATE",
                   memberInfo->dateJoin().ToString(ShortDatePattern));
        SetSubInfo(m_gridInfoItems->CreateItem(), "STRING_CODE_GUILD_SUBINFO_LAST_LOGIN",
                   StringData::FormatTimePast(past));
    }

    const auto guild = GuildManager::IsInstantiated() ? GuildManager::Instance() : nullptr;
    const auto viewer = guild ? guild->GetGuildMemberMine() : nullptr;
    // A lower number is a higher grade, so "target > x" below reads as "ranks under x".
    const int target = int(memberInfo->GuildMemberGrade());
    bool showsEntrust = false, showsKick = false, isEnabled = false, showsGrade = false;
    // Nobody gets actions on their own entry; without a guild or an own entry the flags stay false
    // too.
    if (viewer && viewer->Guid() != memberInfo->Guid()) {
        if (viewer->GuildMemberGrade() == GUILD_SUB_MASTER) {
            m_eGradeDropStart = GUILD_ELITE_MEMBER;
            // A sub-master can act on members ranked below sub-master, and can give grades from
            // elite member downwards.
            showsKick = showsGrade = target > int(GUILD_SUB_MASTER);
            isEnabled = true;
        } else if (viewer->GuildMemberGrade() == GUILD_MASTER) {
            m_eGradeDropStart = GUILD_SUB_MASTER;
            // The master can hand over to any other member. During an impeachment vote the
            // hand-over and expulsion buttons stay visible but disabled, and the grade change is
            // hidden.
            showsEntrust = true;
            showsKick = target > int(GUILD_MASTER);
            isEnabled = !guild->isMasterImpeachVote();
            showsGrade = isEnabled && showsKick;
        }
    }
    m_entrustButton.SetActive(showsEntrust, isEnabled);
    m_kickButton.SetActive(showsKick, isEnabled);
    SetActiveEx(m_objGradeButton, showsGrade);
    if (!showsGrade || !m_dropMemberGrade)
        return;
    List<std::string> options;
    for (int grade = int(m_eGradeDropStart); grade <= int(GUILD_MEMBER); ++grade)
        options.Add(StringData::GetTextGuildMemberGrade(EGuildMemberGrade(grade)));
    m_dropMemberGrade->options(options);
    // The list begins at m_eGradeDropStart, so the position is the distance from it: a sub-master
    // seen by the master is at 0. Setting it without notice keeps OnChangedGrade from taking this
    // for a choice by the viewer.
    m_dropMemberGrade->SetWithoutNotify(target - int(m_eGradeDropStart));
}

void UIPopupGuildMemberInfo::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    // Paired with the removal in OnUnfocused, so a window in the background is not redrawn.
    if (GuildManager::IsInstantiated())
        GuildManager::Instance()->onGuildMembers.Add(this, &UIPopupGuildMemberInfo::OnChangedGuildMembers);
}

void UIPopupGuildMemberInfo::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    if (GuildManager::IsInstantiated())
        GuildManager::Instance()->onGuildMembers.Remove(this, &UIPopupGuildMemberInfo::OnChangedGuildMembers);
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
}

void UIPopupGuildMemberInfo::OnChangedGuildMembers(const GuildManager::Members& dicMembers)
{
    // The member is looked up again by number, as the new list may hold a new record or none at
    // all.
    InitMemberInfo(GuildManager::GetGuildMember(dicMembers, m_lMemberGuid));
}

void UIPopupGuildMemberInfo::OnChangedGrade(int iValue)
{
    if (!GuildManager::IsInstantiated())
        return;
    // Turns the list position back into a grade, the reverse of the sum in InitMemberInfo.
    // Position 0 with a start of GUILD_ELITE_MEMBER gives GUILD_ELITE_MEMBER.
    const auto eGrade = EGuildMemberGrade(iValue + int(m_eGradeDropStart));
    const auto member = GuildManager::Instance()->GetGuildMember(m_lMemberGuid);
    // Choosing the grade the member already has sends nothing.
    if (!member || member->GuildMemberGrade() == eGrade)
        return;
    OrvexRPGNetwork::Instance()->SEND_P_GUILD_CHANGE_GRADE_REQ(UserManager::UserNo(), m_lMemberGuid,
                                                               GuildManager::GuildGuid, eGrade);
}

void UIPopupGuildMemberInfo::OnClickEntrustMaster()
{
    OrvexRPGNetwork::Instance()->SEND_P_GUILD_MASTER_GIVE_REQ(UserManager::UserNo(), m_lMemberGuid,
                                                              GuildManager::GuildGuid);
}

void UIPopupGuildMemberInfo::OnClickKick()
{
    NetworkManager::RequestGuildMemberKick(m_lMemberGuid);
    // Calls the base class directly and so passes by this class's OnClickClose; m_lMemberGuid
    // keeps its value.
    UIPopupWindowBase::OnClickClose();
}

void UIPopupGuildMemberInfo::OnClickClose()
{
    m_lMemberGuid = 0;
    UIPopupWindowBase::OnClickClose();
}

} // namespace orvex
