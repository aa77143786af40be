#pragma once

#include "platform/scene/Component.h"

namespace orvex {

class UINewIcon;

/// The hub's new-marks: the count on a button that tells the player something waits behind it. Each refresh asks its
/// mark to recount itself, and skips a mark that the template leaves out. The hub refreshes some on each fixed step
/// while it is in front, and the others from its change handlers, which run whether or not it is.
class UIHubMarks final : public Component {
public:
    static void Describe(Type<UIHubMarks>& type);

    /// The marks that follow the clock rather than an event, in the order of the hub's fixed step.
    void RefreshEachStep();

    void RefreshPostNew();
    void RefreshChatNew();
    void RefreshShopNew();
    void RefreshGuildNew();
    void RefreshDowNew();
    void RefreshDimWarNew();
    void RefreshTowerNew();
    void RefreshGuildRaidNew();
    void RefreshGachaNew();
    void RefreshPackageNew();
    void RefreshResearchNew();
    void RefreshDimRiftNew();
    void RefreshSeasonTowerNew();
    void RefreshEnchantNew();
    void RefreshHangerNew();
    void RefreshKestrelNew();
    void RefreshTitanframeNew();
    void RefreshHomeNew();
    void RefreshPowerBoardNew();
    void RefreshQuestNew();
    void RefreshMissionNew();
    void RefreshKestrelBookNew();
    void RefreshTitanframeMissionNew();
    void RefreshEventQuestNew();
    void RefreshFriendNew();
    /// The guide's button reads "done" while the current guide quest waits for its reward to be taken.
    void RefreshGuideQuestNew();

private:
    Handle<UINewIcon> m_newPost, m_newChat, m_newShop, m_newGuild, m_newDow, m_newDimWar, m_newTower, m_newGuildRaid;
    Handle<UINewIcon> m_newGacha, m_newPackageScreen, m_newResearch, m_newDimRift, m_newSeasonTower, m_newEnchant;
    Handle<UINewIcon> m_newHanger, m_newKestrel, m_newTitanframe, m_newHomeButton, m_newPowerBoard, m_newQuest;
    Handle<UINewIcon> m_newMission, m_newKestrelBook, m_newTitanframeMission, m_newEventQuest, m_newFriend;
    Handle<Node> m_objGuideQuestText, m_objGuideQuestCompleteText;
};

} // namespace orvex
