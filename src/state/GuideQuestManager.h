#pragma once

#include "foundation/SingletonComponent.h"
#include "tables/records/quests/GuideQuestData.h"

#include <string>

namespace orvex {

/// The player's place in the chain of steps that leads a newcomer through the game, and the popup that shows it.
class GuideQuestManager final : public SingletonComponent<GuideQuestManager> {
public:
    static void Describe(Type<GuideQuestManager>& type);

    /// The quest that rewards the whole chain.
    static constexpr int ID_GUIDE_QUEST_ALL_CLEAR_REWARD = 711410001;
    static constexpr auto KEY_GUIDE_QUEST_NAME = "GUIDE_QUEST_NAME_KEY_";

    static bool IsQuestTypeMissionClear(GuideQuestData::EQuestType type);
    static uint8_t GetCurrentClearTypeDifficulty(GuideQuestData::EQuestType type);

    /// The server has told the current step since the last log-out.
    bool IsRequestGuideQuest() const { return isRequestGuideQuest; }
    void IsRequestGuideQuest(bool value) { isRequestGuideQuest = value; }
    /// 0 before that, and once the chain is finished.
    int CurrentQuestId() const { return currentQuestId; }
    int CurrentCount() const { return currentCount; }
    const Ref<const GuideQuestData>& CurrentGuideQuestData() const { return currentGuideQuestData; }
    bool IsRecvReward() const { return isRecvReward; }
    void IsRecvReward(bool value) { isRecvReward = value; }
    /// The preference that records that the step's completion was told.
    std::string GetGuideQuestNameKey(int questId) const;

    /// A step that the player's own state shows as done is complete, whatever the count.
    void SetGuideQuest(int questId, int count, bool recvReward);
    bool IsCurrentGuideQuestComplete() const;
    /// Reserves the popup for a complete step. The notice strip tells of it once on this device, although every
    /// login names the step again.
    void ShowCurrentGuideQuestComplete();
    void OnLogOut();

    // The popup, and the way to a step's place (GuideQuestManager.Lobby.cpp)

    bool IsReservedOpenPopup() const { return isReservedOpenPopup; }
    void ReserveOpenPopup() { isReservedOpenPopup = true; }
    /// The lobby has the focus, and no tutorial is in the way.
    bool CheckOpenCondition();
    /// For each time the lobby gets the focus. True when the popup opened.
    bool Refresh();
    /// Reserves the popup instead when it may not open now.
    bool OpenGuideQuestPopup(bool force = false);
    /// True when the player was moved, and the popup may close.
    bool OnMoveGuideQuestPlace(const Ref<const GuideQuestData>& step);

private:
    void OnAwake() override;
    void OnQuit() override;

    bool isRequestGuideQuest = false;
    int currentQuestId = 0;
    int currentCount = 0;
    bool isRecvReward = false;
    bool isReservedOpenPopup = false;
    Ref<const GuideQuestData> currentGuideQuestData;
};

} // namespace orvex
