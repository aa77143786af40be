#pragma once

#include "features/guild/UIPanelWithGuildCoin.h"
#include "features/guild/raid/UIGuildRaidContents.h"
#include "platform/runtime/DateTime.h"
#include "platform/scene/Routine.h"
#include "state/guild/GuildManager.h"
#include "ui/UIWindowManager.h"

namespace orvex {

class Button;
class Label;
class ScrollView;
class Slider;
class Toggle;
class UIGridRoot;
class UIGuildRaidRankItem;

/// The guild's own screen: its information with the master, attendance and impeachment, and the tabs of its members,
/// trade, raid, quest and buffs. A member's first day in the guild covers its content.
class UIPanelGuildLobby final : public UIPanelWithGuildCoin {
public:
    static void Describe(Type<UIPanelGuildLobby>& type);

    ENUM(EToggleType, INFO, MEMBER, TRADE, RAID, QUEST, BUFF, MAX);

    /// A button with the overlay that greys it.
    struct EditGuildInfoButtonUI {
        static void Describe(Type<EditGuildInfoButtonUI>& type);
        /// A hidden button leaves its overlay as it was.
        void SetActive(bool bActive, bool bDisable) const;

        Handle<Button> button;
        Handle<Node> objDisable;
    };

    struct ImpeachMasterVoteDoneUI {
        static void Describe(Type<ImpeachMasterVoteDoneUI>& type);

        Handle<Node> objRoot;
        Handle<Node> objCheck;
    };

    struct ImpeachMasterUI {
        static void Describe(Type<ImpeachMasterUI>& type);

        Handle<Node> objBtnImpeachReq;
        Handle<Node> objVoteProgress;
        ImpeachMasterVoteDoneUI voteDoneYes, voteDoneNo;
        Handle<Node> objVoteNotice;
        Handle<Label> txtVoteRemainTime, txtDescImmediately, txtDescTimeDone;
    };

    /// A week away makes a master impeachable.
    static constexpr int MasterAbsentSeconds = 604800;
    static constexpr float SecondsPerDay = 86400;

    /// For every opener, right after opening the window.
    void InitGuildLobby();
    void RefreshGuildMemeberCount();
    void RefreshGuildQuestNew();

    void OnToggleValueChange_Info(bool isOn);
    void OnToggleValueChange_Member(bool isOn);
    void OnToggleValueChange_Trade(bool isOn);
    void OnToggleValueChange_Raid(bool isOn);
    void OnToggleValueChange_Quest(bool isOn);
    void OnToggleValueChange_Buff(bool isOn);
    void OnClickMembers();
    void OnClickRaid();
    void SetToggleOn(EToggleType eToggleType, bool isOn);
    /// Opens the named window unless the lobby's content block holds.
    template <class T>
    Handle<T> OpenContentsPanelIfNotBlocked(const std::string& panelName)
    {
        return m_bBlockContents ? nullptr : UIWindowManager::Open<T>(panelName);
    }

    void OnClickEditGuildList();
    void OnClickEditSymbol();
    void OnClickEditGuildInfo();
    void OnClickGuildRequestList();
    void OnClickImpeachMasterReq();
    void OnClickImpeachMasterYes();
    void OnClickImpeachMasterNo();
    void OnClickShop();
    void OnClickAttendance();
    void OnClickAttendanceHelp();
    void OnClickReward();

    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    bool isBlockContents() const { return m_bBlockContents; }
    bool isMasterImpeachVoteProgress() const { return m_bMasterImpeachVoteProgress; }
    /// The master and the sub master manage the guild's applicants.
    static bool IsPossibleManagedGuild();
    /// Whole seconds from now until `date`, at least 0 and at most what 32 bits hold.
    static int SecondsUntil(DateTime date);
    /// Switches the raid tab of the open lobby, which is not opened for it, and returns the content's `T`.
    template <class T>
    static Handle<T> SelectGuildRaidContents(UIGuildRaidContents::EGuildRaidContentsType eType)
    {
        const Handle<Node> content = SelectGuildRaidContent(eType);
        return content ? content->GetComponent<T>() : nullptr;
    }
    static Handle<Node> SelectGuildRaidContent(UIGuildRaidContents::EGuildRaidContentsType eType);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void OnChangedGuildMember(const GuildManager::Members& dicMembers);
    void ApplyGuildMasterInfo(const Ref<GuildMember>& master, const Ref<GuildMember>& playerInfo);
    void ApplyPlayerGrade(EGuildMemberGrade eGrade);
    void RefreshMasterImpeach(bool bMasterImpeachEnableReq);
    void OnGuildMasterImpeachVoteStart();
    void OnGuildMasterImpeachMyVote(bool bVoteEnd, const Ref<GuildMember>& myInfo, const Ref<GuildMember>& masterOld,
                                    const Ref<GuildMember>& masterNew);
    void OnChangedAttendanceToday(ObInt& count);
    void OnChangedAttendanceYesterday(ObInt& count);
    void OnChangedRaidTopScore(ObInt& score);
    void _OnChangedRaidTopRank();
    void SetMyGuildRankItem();
    Routine CoScrollRankToTop();

    void UpdateBlockContents();
    void UpdateAttendanceCountDown();
    void UpdateImpeachCountDown();
    void ShowBlockOverlays(bool bBlock);
    void EnableToggleContent(EToggleType eType);

    EditGuildInfoButtonUI m_uiEditGuildListButton, m_uiEditSymbolButton, m_uiEditInfoButton;
    ImpeachMasterUI m_impeachMaster;
    Handle<Label> m_txtMasterName, m_txtMasterDate, m_txtGuildDate, m_txtGuildRaidTopScore;
    Handle<Label> m_txtAttendanceToday, m_txtAttendanceYesterday;
    Handle<Node> m_objAttendanceLock;
    Handle<Label> m_txtAttendanceInitTime;
    Handle<Slider> m_sliderAttendanceInitTime;
    List<Handle<Node>> m_arrObjBlockContents;
    List<Handle<Label>> m_arrTxtBlockRemainTime;
    Handle<Node> m_ObjNewContents;
    List<Handle<Toggle>> m_arrToggle;
    List<Handle<Node>> m_arrToggleContents;
    List<Handle<Label>> m_arrToggleText;
    Handle<UIGridRoot> m_rankGridRoot;
    Handle<ScrollView> m_rankScrollRect;
    Handle<UIGuildRaidRankItem> m_myGuildRankItem;
    Handle<UIGuildRaidContents> m_guildRaidContents;
    Handle<Node> m_btnRequestList;

    bool m_bAttendanceToday = false;
    int m_iLastAttendanceRemainSeconds = -1;
    DateTime m_dateOpenContents = DateTime::MaxValue;
    bool m_bBlockContents = false;
    int m_iLastBlockRemainTime = -1;
    bool m_bMasterImpeachVoteProgress = false;
    int m_iMasterImpeachVoteRemainSeconds = -1;
    bool m_bSubscribed = false;
};

} // namespace orvex
