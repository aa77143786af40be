#pragma once

#include "platform/scene/Component.h"
#include "state/guild/GuildManager.h"

namespace orvex {

class Label;
class Slider;
class UIKestrelIcon;

/// A quest of the guild's period: in the period's list, or as the guild's current quest with its cancel countdown.
class UIGuildQuestItem final : public Component {
public:
    static void Describe(Type<UIGuildQuestItem>& type);

    /// `bIsList` for an entry of the period's list; otherwise the guild's current quest.
    void InitItem(const Ref<GuildManager::GuildQuestInfo>& questInfo, bool bIsList);
    void Clear();
    void SetQuestBlock(bool bActive);
    void SetQuestStart(bool bActive);
    void SetQuestComplete(bool bActive);
    void SetQuestCancle(bool bActive);
    void SetCurQuest(bool bActive);
    void OnClickStart();
    void UpdateRemainTime();

    int guildQuestId() const { return m_iGuildQuestId; }
    int subQuestId() const { return m_iSubQuestId; }

private:
    void OnDisable() override;
    void OnStartGuildQuest();

    Handle<Label> m_txtQuestTitle, m_txtQuestDesc, m_txtReward, m_txtRemainTime, m_txtProgress;
    Handle<Slider> m_sliderProgress;
    Handle<Node> m_objStartButton, m_objBlockQuest, m_objCancleButton, m_objCompleteButton, m_objCurrQuest;
    int m_iGuildQuestId = 0;
    int m_iSubQuestId = 0;
    Ref<const GuildQuestList> questData;
};

/// One member's contribution to the period: leader hero, level and name, grade, and points of the limit.
class UIGuildQuestMemberItem final : public Component {
public:
    static void Describe(Type<UIGuildQuestMemberItem>& type);

    /// Nothing for a negative user number.
    void InitItem(int64_t lGuid, int iPoint);

private:
    Handle<UIKestrelIcon> m_compKestrelIcon;
    Handle<Label> m_txtName, m_txtGrade, m_txtCount;
};

} // namespace orvex
