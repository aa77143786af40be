/*
 * Shows the guide quest chain of the player's series as a list of steps, with the reward for
 * finishing the whole chain beside it. InitGuideQuest reads the current step from
 * GuideQuestManager, builds a row for each step, sets the marks along the chain and scrolls to the
 * current step. Each row works out its own state by comparing its TID with the current one. The
 * clicks then lead to the step's place, the step's reward or the final reward, and the popup
 * closes where another window has been opened in its stead.
 */
#include "features/quests/UIPopupGuideQuest.h"

#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "net/NetworkManager.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "state/GuideQuestManager.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/quests/GuideQuestData.h"
#include "tables/records/rewards/RewardItem.h"
#include "tables/records/rewards/RewardPackData.h"
#include "ui/GlobalTopUI.h"
#include "ui/Places.h"
#include "ui/UIGridRoot.h"
#include "ui/UILocalizedText.h"
#include "ui/UIWindowManager.h"
#include "ui/WindowNames.h"
#include "ui/widgets/UICharacterModel.h"
#include "ui/widgets/UIItemIcon.h"

namespace orvex {

REFLECT(UIPopupGuideQuestItem, Component)
{
    FIELDS(objectOutLine, objectPass, objectLock, m_txtTitle, m_txtDesc, m_txtProgress, gridRewardItem, buttons);
    FIELDS(m_arTitleBG);
}

REFLECT(UIPopupGuideQuest, UIPopupWindowBase)
{
    FIELDS(gridGuideQuestItems, guideQuestScrollView, completeOverImages, currentGoalImages, m_compCharacterModel);
    FIELDS(m_compCompleteReward);
    METHODS(OnClickMove, OnClickRecvReward, OnClickCompleteReward);
}

// Shared by all instances of the popup and filled by InitGuideQuest. The second is the fallback
// for when the chain has no current step any more.
Ref<const GuideQuestData> UIPopupGuideQuest::currGuideQuestData, UIPopupGuideQuest::lastGuideQuestData;

namespace {

constexpr float ScrollSeconds = 0.3f;

// The index is an enum's value at the callers, so the parts must be listed in the order of that
// enum. An index outside the list hides them all.
void ShowOnly(const auto& parts, int index)
{
    for (int i = 0; i < parts.Count(); ++i)
        SetActiveEx(parts[i], i == index);
}

} // namespace

void UIPopupGuideQuestItem::Init(const Ref<const GuideQuestData>& guideQuestData)
{
    const auto guide = GuideQuestManager::Instance();
    const auto current = guide->CurrentGuideQuestData();
    const bool isFinished = Vorn5DataManager::isCompleteGuideQuest();
    // Without a current step these three are all false, and isFinished alone decides how the row
    // looks.
    const bool isCurrent = current && guideQuestData->TID == current->TID;
    const bool isPast = current && guideQuestData->TID < current->TID;
    const bool isAhead = current && guideQuestData->TID > current->TID;

    SetActiveEx(objectOutLine, isCurrent && !isFinished);
    SetActiveEx(objectPass, isPast || isFinished);
    SetActiveEx(objectLock, isAhead);
    if (isAhead)
        EnableTitleBG(ETitleBGType::NEXT);
    else if (isPast || isFinished)
        EnableTitleBG(ETitleBGType::COMPLETE);
    else if (isCurrent)
        EnableTitleBG(ETitleBGType::CURRENT);
    TextEx::SetLocalizedText(m_txtTitle, guideQuestData->m_szName);
    TextEx::SetLocalizedText(m_txtDesc, guideQuestData->m_szDesc);

    const int goal = guideQuestData->m_iGoalValue;
    // Only the current step has a live count. With a goal of 5, a past step reads 5 of 5 and one
    // still ahead 0 of 5.
    const int count = isCurrent ? guide->CurrentCount() : isPast ? goal : 0;
    // The goal of a mission step is its stage's id.
    if (GuideQuestManager::IsQuestTypeMissionClear(guideQuestData->m_eType))
        ShowProgress(count == goal, 1);
    else
        ShowProgress(count, goal);

    // The same item can be filled again, so the old icons go first; otherwise the rewards would
    // pile up.
    ClearRewards();
    for (const auto& reward : guideQuestData->rewardDatas)
        AddReward(reward.eRewardType, reward.rewardId, reward.rewardCount);

    // For a current step with a goal of 5, a count of 3 offers the move, and a count of 5 offers
    // the reward until it has been received, then shows it as complete. Steps ahead show the
    // progress button whatever their count.
    if (isFinished || isPast)
        EnableButton(EButtonType::COMPLETE);
    else if (!isCurrent)
        EnableButton(EButtonType::PROGRESS);
    else if (count < goal)
        EnableButton(EButtonType::MOVE);
    else
        EnableButton(guide->IsRecvReward() ? EButtonType::COMPLETE : EButtonType::REWARD);
}

void UIPopupGuideQuestItem::SetTotalCompleteRewardButton()
{
    const bool isFinished = Vorn5DataManager::isCompleteGuideQuest();
    // Below series 1 the final reward is the robot: it is offered when the chain is finished and
    // the robot not yet received. The later series take their text, goal and rewards from a quest
    // record instead.
    if (UserManager::UserSeriesNo() < 1)
        return OfferCompleteReward(isFinished && !Vorn5DataManager::isReceivedGuideQuestTitanframe());

    const auto quest = UserManager::GetQuestInfo(GuideQuestManager::ID_GUIDE_QUEST_ALL_CLEAR_REWARD);
    if (!quest)
        return;
    TextEx::SetLocalizedText(m_txtDesc, "Guidfinish_desc_711410001");
    const int goal = quest->m_questData->m_iConditionValue;
    // The progress is all or nothing: the goal's full value once the chain is finished, and 0
    // before, however many steps are done.
    ShowProgress(isFinished ? goal : 0, goal);

    ClearRewards();
    if (const auto pack = RewardPackData::GetTableData(quest->m_questData->m_iQuestRewardID)) {
        // The pack's groups are flattened into one row of icons. If the pack is not found, the
        // grid stays empty.
        for (const auto& group : pack->groups()) {
            for (const auto& reward : group->items())
                AddReward(reward->m_eType, reward->m_iItemID, reward->m_iAmount);
        }
    }
    OfferCompleteReward(isFinished);
}

// The offer uses the MOVE button because the click leads to another window, by way of
// OnClickCompleteReward, rather than claiming here.
void UIPopupGuideQuestItem::OfferCompleteReward(bool isOffered)
{
    EnableButton(isOffered ? EButtonType::MOVE : EButtonType::PROGRESS);
    SetActiveEx(objectOutLine, isOffered);
}

void UIPopupGuideQuestItem::ShowProgress(int count, int goal)
{
    // Mission steps pass a comparison as the count, which turns into 0 or 1, so they read (0/1) or
    // (1/1); other steps show their real numbers, such as (3/5).
    SetTextEx(m_txtProgress, Format("({0}/{1})", count, goal));
}

void UIPopupGuideQuestItem::ClearRewards()
{
    if (gridRewardItem)
        gridRewardItem->ClearItems();
}

void UIPopupGuideQuestItem::AddReward(ERewardType type, int id, int count)
{
    // The zero value of ERewardType stands for an unused reward place and makes no icon.
    if (const auto icon =
            gridRewardItem && type != ERewardType{} ? gridRewardItem->CreateItem<UIItemIcon>(true) : nullptr) {
        icon->InitReward(type, id, count);
        icon->ShowNewMark(UserManager::IsItemNeedKestrelExist(id));
    }
}

void UIPopupGuideQuestItem::EnableButton(EButtonType eType)
{
    ShowOnly(buttons, ToInt(eType));
}

void UIPopupGuideQuestItem::EnableTitleBG(ETitleBGType eType)
{
    ShowOnly(m_arTitleBG, ToInt(eType));
}

Ref<const GuideQuestData> UIPopupGuideQuest::CurrentGuideQuestData()
{
    return currGuideQuestData ? currGuideQuestData : lastGuideQuestData;
}

void UIPopupGuideQuest::InitGuideQuest()
{
    auto steps = GuideQuestData::FindAll(
        [](const GuideQuestData& step) { return step.m_iSeries_Number == UserManager::UserSeriesNo(); });
    currGuideQuestData = GuideQuestManager::Instance()->CurrentGuideQuestData();
    // The emptiness test must come first, since the result of max_element is dereferenced and an
    // empty list has no element to point at.
    lastGuideQuestData =
        steps.IsEmpty() ? nullptr : *std::ranges::max_element(steps, {}, [](const auto& step) { return step->TID; });
    ShowCompleteReward();

    // The order matters beyond looks: the scroll below takes m_iID - 1 as the row's index, which
    // fits as long as a series numbers its steps from 1 without gaps.
    steps.SortBy([](const auto& step) { return step->m_iID; });
    gridGuideQuestItems->ClearItems();
    for (const auto& step : steps)
        gridGuideQuestItems->CreateItem<UIPopupGuideQuestItem>(true)->Init(step);

    const auto current = CurrentGuideQuestData();
    // A current step with m_iID 4 gives index 3: places 0 to 2 count as complete and place 3 is
    // the goal. In a finished chain every place counts as complete and none is the goal.
    if (current)
        ShowStepMarks(current->m_iID - 1);
    // A scroll left from an earlier call would pull the view against the new one.
    coScrollRect.Stop();
    if (guideQuestScrollView)
        coScrollRect =
            StartRoutine(CoInitScrollRect(guideQuestScrollView, current ? current->m_iID - 1 : 0, ScrollSeconds));
}

void UIPopupGuideQuest::ShowStepMarks(int currentIndex)
{
    const bool isFinished = Vorn5DataManager::isCompleteGuideQuest();
    for (int i = 0; i < completeOverImages.Count(); ++i) {
        if (SetActiveEx(completeOverImages[i], isFinished || i < currentIndex))
            SetActiveEx(currentGoalImages.Get(i), !isFinished && i == currentIndex);
    }
}

void UIPopupGuideQuest::ShowCompleteReward()
{
    if (!m_compCharacterModel)
        return;
    // Only the first series' chain ends in a robot, which stands on the final reward's stage; the others' reward is
    // its icons, where the stage glowed empty beneath them.
    const bool showsRobot = UserManager::UserSeriesNo() == 0;
    SetActiveEx(m_compCharacterModel, showsRobot);
    if (showsRobot)
        m_compCharacterModel->InitTitanframe(GUIDE_QUEST_COMPLETE_TITANFRAME_ID, false, false);
    if (m_compCompleteReward)
        m_compCompleteReward->SetTotalCompleteRewardButton();
}

void UIPopupGuideQuest::OnFocused()
{
    UIPopupWindowBase::OnFocused();
    if (m_compCharacterModel)
        m_compCharacterModel->ShowModel(true);
}

void UIPopupGuideQuest::OnUnfocused(Handle<UIFocusWindow> gotFocusWindow)
{
    UIPopupWindowBase::OnUnfocused(gotFocusWindow);
    if (m_compCharacterModel)
        m_compCharacterModel->ShowModel(false);
}

void UIPopupGuideQuest::OnClickMove()
{
    // The popup stays open when there is no step or the move is refused, so the player is not left
    // without either window.
    if (const auto step = CurrentGuideQuestData(); step && GuideQuestManager::Instance()->OnMoveGuideQuestPlace(step))
        OnClickClose();
}

void UIPopupGuideQuest::OnClickRecvReward()
{
    // The id is read from the manager at the click, not from the step stored when the popup was
    // filled, which may be behind by then.
    NetworkManager::RequestGuideQuestReward(GuideQuestManager::Instance()->CurrentQuestId());
}

void UIPopupGuideQuest::OnClickCompleteReward()
{
    // The same split by series as in SetTotalCompleteRewardButton; the two must agree, or the
    // button would lead away from the reward it shows.
    if (UserManager::UserSeriesNo() < 1)
        return GoToRobot();
    if (Places::OpenAchievements())
        OnClickClose();
}

void UIPopupGuideQuest::GoToRobot()
{
    const auto robot = UserManager::GetUserTitanframeInfo(GUIDE_QUEST_COMPLETE_TITANFRAME_ID);
    if (!robot)
        return;
    // A robot still in progress gets a notice whose confirmation goes on to the heroes, and this
    // popup stays beneath it until then. In any other state its own window is opened, and the
    // popup closes only if that succeeds.
    if (robot->m_eState == TitanframeInfo::STATE::PROGRESS)
        GlobalTopUI::OpenOkPopUp("UI_POPUP_TITANFRAME_NOTI2", {this, &UIPopupGuideQuest::GoToHeroes});
    else if (UIWindowManager::Open<UIFocusWindow>(WindowNames::TITANFRAME_WINDOW_NAME))
        OnClickClose();
}

void UIPopupGuideQuest::GoToHeroes()
{
    UIWindowManager::Open<UIFocusWindow>(WindowNames::CHARACTER_INVEN_WINDOW_NAME);
    OnClickClose();
}

namespace {

// Ties the reset to the shutdown phase through a static object, so no other code has to call it.
const FrameStep restoreDefaults(Phase::Shutdown, "guide quest", &UIPopupGuideQuest::RestoreDefaults);

} // namespace

void UIPopupGuideQuest::RestoreDefaults()
{
    // Being static, these references outlast the popup. Clearing them lets go of the table records
    // and keeps the next launch in this process from starting on an old step.
    currGuideQuestData = lastGuideQuestData = nullptr;
}

} // namespace orvex
