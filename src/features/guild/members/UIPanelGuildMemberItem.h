/*
 * Ties one list row to a member by guid, so that a click can be acted on without holding the
 * record.
 */
#pragma once

#include "platform/scene/Component.h"
#include "state/guild/GuildMember.h"

namespace orvex {

class Label;
class Toggle;
class UIKestrelIcon;

/// One member or applicant of a guild list: number, leader hero, level and name, grade and last login.
class UIPanelGuildMemberItem final : public Component {
public:
    static void Describe(Type<UIPanelGuildMemberItem>& type);

    using EventOnToggleSelect = Callback<void(int64_t, bool)>;

    static constexpr auto LevelColor = "#0078ffff";

    void InitMemberInfo(int iNo, const Ref<GuildMember>& memberInfo, EventOnToggleSelect fnToggleSelect,
                        bool bSelected);
    void SetSelected(bool bSelected);
    int64_t lMemberGuid() const { return m_lMemberGuid; }

    void OnClickDetail();
    void OnClickToggleSelect(bool isOn);
    void OnClickAcceptWaiting();
    void OnClickCancelWaiting();

private:
    Handle<Toggle> m_toggle;
    Handle<Label> m_txtNo, m_txtName, m_txtGrade, m_txtLoginPastTime, m_txtValue;
    Handle<UIKestrelIcon> m_iconKestrel;
    // 0 until a member is set, and again after InitMemberInfo gets a null one.
    int64_t m_lMemberGuid = 0;
    // May be empty, in which case toggling the row reports to no one.
    EventOnToggleSelect onToggleSelect;
};

} // namespace orvex
