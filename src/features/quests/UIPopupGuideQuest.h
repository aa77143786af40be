#pragma once

#include "protocol/common/Reward.h"
#include "ui/UIPopupWindowBase.h"

namespace orvex {

class Button;
class GuideQuestData;
class Image;
class Label;
class ScrollView;
class UICharacterModel;
class UIGridRoot;

/// A step of the guide, or the block with the reward for all of them.
class UIPopupGuideQuestItem final : public Component {
public:
    /// `PROGRESS`: not reached yet.
    ENUM(EButtonType, MOVE, REWARD, PROGRESS, COMPLETE, MAX);
    ENUM(ETitleBGType, COMPLETE, CURRENT, NEXT, MAX);

    static void Describe(Type<UIPopupGuideQuestItem>& type);

    void Init(const Ref<const GuideQuestData>& guideQuestData);
    void SetTotalCompleteRewardButton();
    void EnableButton(EButtonType eType);
    void EnableTitleBG(ETitleBGType eType);

private:
    void ShowProgress(int count, int goal);
    void ClearRewards();
    void AddReward(ERewardType type, int id, int count);
    void OfferCompleteReward(bool isOffered);

    Handle<Node> objectOutLine, objectPass, objectLock;
    Handle<Label> m_txtTitle, m_txtDesc, m_txtProgress;
    Handle<UIGridRoot> gridRewardItem;
    List<Handle<Button>> buttons;
    List<Handle<Node>> m_arTitleBG;
};

/// The guide: the chain of first steps for the player's series. `GuideQuestManager` opens it.
class UIPopupGuideQuest final : public UIPopupWindowBase {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();
    /// The reward of an account without a series.
    static constexpr int GUIDE_QUEST_COMPLETE_TITANFRAME_ID = 303200000;

    static void Describe(Type<UIPopupGuideQuest>& type);

    /// The last step once there is no current one.
    static Ref<const GuideQuestData> CurrentGuideQuestData();

    void InitGuideQuest();

    void OnClickMove();
    void OnClickRecvReward();
    void OnClickCompleteReward();
    void OnFocused() override;
    void OnUnfocused(Handle<UIFocusWindow> gotFocusWindow) override;

private:
    void ShowCompleteReward();
    void ShowStepMarks(int currentIndex);
    void GoToRobot();
    void GoToHeroes();

    static Ref<const GuideQuestData> currGuideQuestData, lastGuideQuestData;

    Handle<UIGridRoot> gridGuideQuestItems;
    Handle<ScrollView> guideQuestScrollView;
    // One for each step.
    List<Handle<Image>> completeOverImages, currentGoalImages;
    Handle<UICharacterModel> m_compCharacterModel;
    Handle<UIPopupGuideQuestItem> m_compCompleteReward;
    RoutineHandle coScrollRect;
};

} // namespace orvex
