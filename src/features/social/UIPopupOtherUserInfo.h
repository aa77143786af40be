#pragma once

#include "features/pvp/UIPopupOtherUserInfoContentDwar.h"
#include "state/social/GameUser.h"
#include "ui/Places.h"
#include "ui/UIFocusWindow.h"

#include <map>

namespace orvex {

class Button;
class Dropdown;
class GuildMember;
class Label;
class Toggle;
class UIKestrelIcon;
class UIPopupOtherUserInfoContentItem;
enum class EGuildMemberGrade : int32_t;
enum class EGuildMemberStatisticsAction : int32_t;

/// The guild page of another player's profile. Its rows are made and filled by the profile itself.
class UIPopupOtherUserInfoContentGuildActivity final : public Component {
public:
    static void Describe(Type<UIPopupOtherUserInfoContentGuildActivity>& type);
};

/// Another player's profile: the leader, level, nickname and guild, with pages of general, league and guild records,
/// and the actions that the player may take on that player.
class UIPopupOtherUserInfo final : public UIFocusWindow {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    static void Describe(Type<UIPopupOtherUserInfo>& type);

    using EToggleType = PROFILE_PAGE;

    struct GuildMemeberStatistics {
        EGuildMemberStatisticsAction action{};
        int weekNo = 0, weekCount = 0, totalCount = 0;
    };

    struct VisitGuildInfo {
        int currWeekNo = -1;
        std::optional<Dictionary<EGuildMemberStatisticsAction, GuildMemeberStatistics>> statistics;

        void Clear()
        {
            currWeekNo = -1;
            statistics.reset();
        }
    };

    /// The player whose profile was asked for, and the page to open it on, until the reply opens it.
    static inline Ref<IUser> LastRequestUserInfo;
    static inline EToggleType ReservedToggleType = EToggleType::INFO;

    /// `iFloor` is -1 when the tower reply named none.
    void InitOtherUserInfo(const Ref<IUser>& userInfo, EToggleType eToggleType, int iFloor);
    /// Fills the league section and shows it.
    void SetOtherUserDimWarInfo(const UIPopupOtherUserInfoContentDwar::UserInfoDimWar& record);
    void SetOtherUserGuildInfo(int iCurrWeekNo,
                               const Dictionary<EGuildMemberStatisticsAction, GuildMemeberStatistics>& statistics);

    void OnInfoToggleValueChanged(bool isOn);
    void OnDwarToggleValueChanged(bool isOn);
    void OnGuildToggleValueChanged(bool isOn);
    void OnClickAskFriend();
    void OnClickInviteGuild();
    void OnClickVisitUser();
    void OnClickDelegateMaster();
    void OnClickGuildKickOut();
    void OnDropDownValueChanged(int index);
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    const Ref<IUser>& userInfo() const { return m_userInfo; }
    EGuildMemberGrade newGuildGrade() const { return eNewGuildGrade; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void RefreshAll();
    void RefreshBasicInfo();
    void RefreshButtons();
    void RefreshContents(EToggleType eType);
    void ClearContentRows();
    void AddRow(const Handle<UIPopupOtherUserInfoContentItem>& rowTemplate,
                List<Handle<UIPopupOtherUserInfoContentItem>>& rows, std::string_view name, std::string_view value);
    void ShowInfoContents();
    void ShowGuildContents();
    bool CanInviteGuild() const;
    void RebuildGradeDropdown(EGuildMemberGrade myGrade, EGuildMemberGrade memberGrade);
    int IndexOfGrade(EGuildMemberGrade eGrade) const;
    EGuildMemberGrade GradeName(int index) const;
    /// The request's own guild, for the guild actions.
    static int MyGuildGuid();

    void OnGuildInvite(int64_t lGuid);
    void OnFriendsUpdate();
    void OnGuildMemeberLeave(int64_t lGuid);
    void OnGuildMemeberChangeGrade(const Dictionary<int64_t, Ref<GuildMember>>& members);

    Handle<UIKestrelIcon> m_iconKestrel;
    Handle<Label> m_txtName, m_txtGuildName, m_txtGuildMemberTitle;
    /// The guild's icon, name and grade; hidden for a player without a guild.
    Handle<Node> m_objGuildLine;
    List<Handle<Toggle>> m_Toggle;
    List<Handle<Node>> m_Contents;
    Handle<UIPopupOtherUserInfoContentItem> m_contentInfoItem, m_contentGuildItem;
    Handle<UIPopupOtherUserInfoContentDwar> m_contentDwar;
    Handle<Node> m_objGuildManage;
    Handle<Dropdown> m_dropdownChangeGuildGrade;
    Handle<Button> m_btnDelegateMaster, m_btnGuildKickOut, m_btnAskFriend, m_btnInviteGuild, m_btnVisitUser;
    Handle<Button> m_btnAskFriendDisable, m_btnInviteGuildDisable, m_btnVisitUserDisable;

    List<Handle<UIPopupOtherUserInfoContentItem>> m_contentInfoItemList, m_contentGuildItemList;
    Ref<IUser> m_userInfo;
    EToggleType m_eToggleType = EToggleType::MAX;
    int m_iLastFloor = -1;
    bool isRequriedVisitGuildInfo = true;
    VisitGuildInfo m_visitGuildInfo;
    Dictionary<EGuildMemberStatisticsAction, std::string> dicGuildMemeberStatisticsActionStringCode;
    EGuildMemberGrade eCurGuildGrade{}, eNewGuildGrade{};
    std::map<int, EGuildMemberGrade> dicGuildMemeberGradeDropDownIndex;
    /// This popup asked for a grade change or a hand-over, whose reply is still to come.
    bool m_bWaitingGradeReply = false;
};

} // namespace orvex
