#pragma once

#include "state/guild/GuildManager.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Button;
class Dropdown;
class Label;
class UIGridRoot;
class UIKestrelIcon;

/// One member, with the grade change, the expulsion and the hand-over that the viewer's grade allows.
class UIPopupGuildMemberInfo final : public UIPopupWindowBase {
public:
    static void Describe(Type<UIPopupGuildMemberInfo>& type);

    struct MasterFuncButtonUI {
        static void Describe(Type<MasterFuncButtonUI>& type);
        void SetActive(bool bActive, bool bEnable) const;

        Handle<Button> button;
        Handle<Node> objDisable;
    };

    void InitMemberInfo(const Ref<GuildMember>& memberInfo);
    /// Writes every text child named "text1" as the subject and every one named "text1_value" as the value.
    static void SetSubInfo(const Handle<Node>& objInfo, std::string_view szSubjectID, std::string_view szDesc);
    void OnChangedGuildMembers(const GuildManager::Members& dicMembers);
    void OnClickEntrustMaster();
    void OnClickKick();
    void OnChangedGrade(int iValue);
    void OnClickClose() override;
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

    int64_t memberGuid() const { return m_lMemberGuid; }
    EGuildMemberGrade gradeDropStart() const { return m_eGradeDropStart; }

private:
    Handle<UIKestrelIcon> m_compKestrelIcon;
    Handle<Label> m_txtUserName, m_txtMemberGrade;
    Handle<Dropdown> m_dropMemberGrade;
    Handle<UIGridRoot> m_gridInfoItems;
    Handle<Node> m_objGradeButton;
    MasterFuncButtonUI m_entrustButton, m_kickButton;
    int64_t m_lMemberGuid = 0;
    EGuildMemberGrade m_eGradeDropStart = EGuildMemberGrade::GUILD_MEMBER;
};

} // namespace orvex
