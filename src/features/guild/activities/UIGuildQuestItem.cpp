/*
 * Fills one guild quest entry and one member's contribution row from the state held by
 * GuildManager. InitItem first resets the entry through Clear, then writes its texts and progress,
 * and last decides which of the start, block, cancel and complete objects are on. A current quest
 * whose cancel time still lies ahead also starts a repeating timer, which runs until the item is
 * disabled. Starting a quest goes through a yes/no question, and sending the request does not
 * itself alter the entry.
 */
#include "features/guild/activities/UIGuildQuestItem.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "net/NetworkManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tables/records/heroes/KestrelData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UILocalizedText.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIGuildQuestItem, Component)
{
    FIELDS(m_txtQuestTitle, m_txtQuestDesc, m_txtReward, m_txtRemainTime, m_sliderProgress, m_txtProgress);
    FIELDS(m_objStartButton, m_objBlockQuest, m_objCancleButton, m_objCompleteButton, m_objCurrQuest);
    METHODS(OnClickStart);
}

REFLECT(UIGuildQuestMemberItem, Component)
{
    FIELDS(m_compKestrelIcon, m_txtName, m_txtGrade, m_txtCount);
}

namespace {

// Seconds between two countdown ticks. The label shows whole seconds, so a faster tick would only
// rewrite the same text.
constexpr float CountdownSeconds = 1;

} // namespace

// ---- A quest ----

void UIGuildQuestItem::Clear()
{
    m_iGuildQuestId = m_iSubQuestId = 0;
    for (const auto& text : {m_txtQuestTitle, m_txtQuestDesc, m_txtReward, m_txtProgress})
        SetTextEx(text, "");
    // With both ends of the range at zero, the bar holds no trace of the quest shown before.
    if (m_sliderProgress) {
        m_sliderProgress->minValue(0);
        m_sliderProgress->maxValue(0);
        m_sliderProgress->value(0);
    }
    SetQuestBlock(false);
    SetQuestStart(false);
    SetQuestCancle(false);
    SetQuestComplete(false);
    SetCurQuest(false);
}

void UIGuildQuestItem::InitItem(const Ref<GuildManager::GuildQuestInfo>& questInfo, bool bIsList)
{
    // Everything is switched off first, because the branches below only turn on what their state
    // needs. A null quest, or one without table data, leaves the entry in this blank state.
    Clear();
    if (!questInfo || !questInfo->m_questData)
        return;
    questData = questInfo->m_questData;
    // One number carries both ids: the quotient is the guild quest and the remainder its place
    // within the period. An id of 2 * QuestsPerPeriod + 3 gives 2 and 3, provided QuestsPerPeriod
    // is greater than 3.
    m_iGuildQuestId = questInfo->m_iCurrQuestId / GuildManager::GuildQuestInfo::QuestsPerPeriod;
    m_iSubQuestId = questInfo->m_iCurrQuestId % GuildManager::GuildQuestInfo::QuestsPerPeriod;

    SetTextEx(m_txtQuestTitle, StringData::GetLocalizedString(questData->m_szQuestName));
    // The description gets the hero's name as a second argument only if the hero id is found in
    // the table; otherwise the count is its only argument.
    if (const auto hero = KestrelData::GetTableData(questData->m_iKestrelId))
        SetTextEx(m_txtQuestDesc, StringData::FormatLocalizedString(questData->m_szQuestDesc, questData->m_iQuestCount,
                                                                    StringData::GetLocalizedString(hero->m_szName)));
    else
        SetTextEx(m_txtQuestDesc,
                  StringData::FormatLocalizedString(questData->m_szQuestDesc, questData->m_iQuestCount));
    SetTextEx(m_txtReward, StringData::FormatLocalizedString("STRING_CODE_GUILD_QUEST_COMPLETE_REWARD_1",
                                                             questData->m_iRewardQpoint));
    if (m_sliderProgress) {
        m_sliderProgress->minValue(0);
        m_sliderProgress->maxValue(float(questData->m_iQuestCount));
        m_sliderProgress->value(float(questInfo->m_iCurrCount));
        // The text reads both numbers back from the slider, so the label and the bar agree.
        // Without a slider the progress text stays blank.
        SetTextEx(m_txtProgress, StringData::FormatProgressCount(Math::TruncateToInt(m_sliderProgress->value()),
                                                                 Math::TruncateToInt(m_sliderProgress->maxValue())));
    }

    const auto guild = GuildManager::Instance();
    if (bIsList) {
        // A list entry can be started only while the guild has no current quest, this quest is not
        // cancelled and the playing term is running. Any one of these failing shows the block in
        // place of the start button, so one current quest blocks the whole list.
        const bool isBlocked = bool(guild->m_currQuestInfo) || questInfo->m_eQuestState == EQuestState::QUEST_CANCEL ||
                               guild->m_ePlayingStatus != GuildManager::PlayingStatus::PLAYINGTERM;
        SetQuestBlock(isBlocked);
        SetQuestStart(!isBlocked);
        return;
    }
    // A complete quest shows only its complete button, and no countdown is started for it.
    if (questInfo->isComplete())
        return SetQuestComplete(true);
    SetQuestCancle(true);
    // While the cancel time is still ahead, the block is on together with the cancel object;
    // UpdateRemainTime takes the block away at the end.
    if (VornDefines::GetRemainTime(guild->m_dateCancelTime) > 0) {
        SetQuestBlock(true);
        // InitItem can run again while the timer is active, and this check keeps a second timer
        // from being added.
        if (!IsInvoking(&UIGuildQuestItem::UpdateRemainTime))
            InvokeRepeating(&UIGuildQuestItem::UpdateRemainTime, 0, CountdownSeconds);
        // The direct call writes the time at once, so the entry does not show an old label until
        // the first tick.
        UpdateRemainTime();
    }
}

void UIGuildQuestItem::SetQuestBlock(bool bActive)
{
    SetActiveEx(m_objBlockQuest, bActive);
}

void UIGuildQuestItem::SetQuestStart(bool bActive)
{
    SetActiveEx(m_objStartButton, bActive);
}

void UIGuildQuestItem::SetQuestComplete(bool bActive)
{
    SetActiveEx(m_objCompleteButton, bActive);
}

void UIGuildQuestItem::SetQuestCancle(bool bActive)
{
    SetActiveEx(m_objCancleButton, bActive);
}

void UIGuildQuestItem::SetCurQuest(bool bActive)
{
    SetActiveEx(m_objCurrQuest, bActive);
}

void UIGuildQuestItem::OnClickStart()
{
    // Without quest data there is no name to ask about, so the click does nothing.
    if (!questData)
        return;
    GlobalTopUI::OpenYesNoPopUp(
        PopupText::Finished(StringData::FormatLocalizedString(
            "STRING_CODE_GUILD_QUEST_START", StringData::GetLocalizedString(questData->m_szQuestName))),
        {this, &UIGuildQuestItem::OnStartGuildQuest});
}

void UIGuildQuestItem::OnStartGuildQuest()
{
    // Sends the two ids that InitItem split from the quest number, so the entry must have been
    // filled by then.
    NetworkManager::RequestGuildQuestStart(m_iGuildQuestId, m_iSubQuestId);
}

void UIGuildQuestItem::UpdateRemainTime()
{
    // An inactive block means the countdown is over or was never needed. The timer is not
    // cancelled at zero, so later ticks end here.
    if (!m_objBlockQuest || !m_objBlockQuest->activeSelf() || !m_txtRemainTime)
        return;
    // Truncation makes the last fraction of a second count as finished: 0.8 seconds left becomes 0
    // and lifts the block. A GuildManager that is not instantiated also counts as 0.
    const int seconds =
        GuildManager::IsInstantiated()
            ? Math::TruncateToInt(VornDefines::GetRemainTime(GuildManager::Instance()->m_dateCancelTime))
            : 0;
    m_txtRemainTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::HH_MM_SS));
    if (seconds < 1) {
        SetQuestBlock(false);
        SetQuestCancle(true);
    }
}

void UIGuildQuestItem::OnDisable()
{
    // Stops the ticks while the item is disabled. Only InitItem starts them again, so an item that
    // is enabled later needs a new InitItem to go on counting.
    CancelInvoke(&UIGuildQuestItem::UpdateRemainTime);
}

// ---- A member's contribution ----

void UIGuildQuestMemberItem::InitItem(int64_t lGuid, int iPoint)
{
    if (lGuid < 0)
        return;
    const auto guild = GuildManager::Instance();
    const std::string count = Format("{0}/{1}", iPoint, guild->m_iLimitGainPoint);
    // The points are written before the member is looked up, so a number without a member still
    // shows them, for instance "30/100" for 30 points and a limit of 100. The icon, name and grade
    // then keep what they showed before.
    m_txtCount->text(count);
    const Ref<GuildMember> member = guild->GetGuildMember(lGuid);
    if (!member)
        return;
    m_compKestrelIcon->propertyBGPath = VornDefines::PATH_KESTREL_FRIEND_GRADE_BG_PATH;
    m_compKestrelIcon->InitKestrel(member->leaderKestrel());
    m_txtName->playerName(Format("{0} {1}", StringData::FormatLevel(member->userLevel()), member->name()));
    TextEx::SetLocalizedText(m_txtGrade, StringData::GetTextIDGuildMemberGrade(member->GuildMemberGrade()));
    m_txtCount->text(count);
}

} // namespace orvex
