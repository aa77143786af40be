/*
 * Passes refresh calls on to the icons that hold the marks, and switches the guide button between
 * its two texts. The forwarding methods are generated by one macro, which keeps the null check the
 * same for all of them. RefreshEachStep runs a fixed group of them together with the guide text;
 * marks outside that group, such as post, chat and friends, change only when their own method is
 * called. Nothing is cached here, so repeating a refresh just asks the icon again.
 */
#include "lobby/hub/UIHubMarks.h"

#include "state/GuideQuestManager.h"
#include "ui/UINewIcon.h"

namespace orvex {

REFLECT(UIHubMarks, Component)
{
    FIELDS(m_newPost, m_newChat, m_newShop, m_newGuild, m_newDow, m_newDimWar, m_newTower, m_newGuildRaid);
    FIELDS(m_newGacha, m_newPackageScreen, m_newResearch, m_newDimRift, m_newSeasonTower, m_newEnchant);
    FIELDS(m_newHanger, m_newKestrel, m_newTitanframe, m_newHomeButton, m_newPowerBoard, m_newQuest);
    FIELDS(m_newMission, m_newKestrelBook, m_newTitanframeMission, m_newEventQuest, m_newFriend);
    FIELDS(m_objGuideQuestText, m_objGuideQuestCompleteText);
}

void UIHubMarks::RefreshEachStep()
{
    RefreshShopNew();
    RefreshGuildNew();
    RefreshDowNew();
    RefreshDimWarNew();
    RefreshTowerNew();
    RefreshGuildRaidNew();
    RefreshGachaNew();
    RefreshPackageNew();
    RefreshResearchNew();
    RefreshGuideQuestNew();
    RefreshDimRiftNew();
    RefreshSeasonTowerNew();
    RefreshEnchantNew();
    RefreshHangerNew();
}

// The third argument is pasted behind the arrow, so it brings its own parentheses and may name
// another method than the first. A new mark needs its handle and method in the class, its name in
// FIELDS, and a line below.
#define ORVEX_HUB_MARK(Operation, field, call)                                                                         \
    void UIHubMarks::Operation()                                                                                       \
    {                                                                                                                  \
        if (field)                                                                                                     \
            field->call;                                                                                               \
    }

// Two entries call an icon method of a different name: RefreshDimRiftNew asks for
// RefreshDimRiftLobbyNew, and RefreshMissionNew for RefreshAdventureNew.
ORVEX_HUB_MARK(RefreshPostNew, m_newPost, RefreshPostNew())
ORVEX_HUB_MARK(RefreshChatNew, m_newChat, RefreshChatNew())
ORVEX_HUB_MARK(RefreshShopNew, m_newShop, RefreshShopNew())
ORVEX_HUB_MARK(RefreshGuildNew, m_newGuild, RefreshGuildNew())
ORVEX_HUB_MARK(RefreshDowNew, m_newDow, RefreshDowNew())
ORVEX_HUB_MARK(RefreshDimWarNew, m_newDimWar, RefreshDimWarNew())
ORVEX_HUB_MARK(RefreshTowerNew, m_newTower, RefreshTowerNew())
ORVEX_HUB_MARK(RefreshGuildRaidNew, m_newGuildRaid, RefreshGuildRaidNew())
ORVEX_HUB_MARK(RefreshGachaNew, m_newGacha, RefreshGachaNew())
ORVEX_HUB_MARK(RefreshPackageNew, m_newPackageScreen, RefreshPackageNew())
ORVEX_HUB_MARK(RefreshResearchNew, m_newResearch, RefreshResearchNew())
ORVEX_HUB_MARK(RefreshDimRiftNew, m_newDimRift, RefreshDimRiftLobbyNew())
ORVEX_HUB_MARK(RefreshSeasonTowerNew, m_newSeasonTower, RefreshSeasonTowerNew())
ORVEX_HUB_MARK(RefreshEnchantNew, m_newEnchant, RefreshEnchantNew())
ORVEX_HUB_MARK(RefreshHangerNew, m_newHanger, RefreshHangerNew())
ORVEX_HUB_MARK(RefreshKestrelNew, m_newKestrel, RefreshKestrelNew())
ORVEX_HUB_MARK(RefreshTitanframeNew, m_newTitanframe, RefreshTitanframeNew())
ORVEX_HUB_MARK(RefreshHomeNew, m_newHomeButton, RefreshHomeNew())
ORVEX_HUB_MARK(RefreshPowerBoardNew, m_newPowerBoard, RefreshPowerBoardNew())
ORVEX_HUB_MARK(RefreshQuestNew, m_newQuest, RefreshQuestNew())
ORVEX_HUB_MARK(RefreshMissionNew, m_newMission, RefreshAdventureNew())
ORVEX_HUB_MARK(RefreshKestrelBookNew, m_newKestrelBook, RefreshKestrelBookNew())
ORVEX_HUB_MARK(RefreshTitanframeMissionNew, m_newTitanframeMission, RefreshTitanframeMissionNew())
ORVEX_HUB_MARK(RefreshEventQuestNew, m_newEventQuest, RefreshEventQuestNew())
ORVEX_HUB_MARK(RefreshFriendNew, m_newFriend, RefreshFriendNew())

#undef ORVEX_HUB_MARK

void UIHubMarks::RefreshGuideQuestNew()
{
    // Without a manager the pointer is null, complete becomes false, and the ordinary text shows.
    const auto guide = GuideQuestManager::IsInstantiated() ? GuideQuestManager::Instance() : nullptr;
    const bool complete = guide && guide->IsCurrentGuideQuestComplete() && !guide->IsRecvReward();
    // The two texts take opposite values of one flag, so exactly one is switched on. Once the
    // reward is received, the ordinary text returns even though the quest still counts as
    // complete.
    m_objGuideQuestCompleteText->SetActive(complete);
    m_objGuideQuestText->SetActive(!complete);
}

} // namespace orvex
