/*
 * Keeps the finished lobby tutorials as bits of NewTutorialProgress and sends the server the whole
 * set whenever this code changes it. CompleteTutorialKind adds to the set as lessons end, while
 * SendOldTutorialToNewTutorialValue fills an empty one by inferring it from guide quests, a
 * cleared stage and hero growth. Both go through ReportProgress, so the stored set and the
 * reported one are the same value.
 */
#include "state/UserManager.h"

#include "battle/stage/tutorial/TutorialLobby.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/Debug.h"
#include "net/NetworkManager.h"
#include "state/GuideQuestManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tables/records/stages/AreaInfoData.h"
#include "tables/records/stages/MapAdventureData.h"

namespace orvex {

namespace {

using enum TUTORIAL_KIND;

/// The first-mission tutorial ends with this stage of the first area.
constexpr int LastTutorialStage = 6;
/// An account with this many heroes has summoned one and set a team.
constexpr int HeroesAfterFirstSummon = 3;

constexpr int64_t SetOf(auto... kinds)
{
    return (int64_t(kinds) | ...);
}

int64_t ShownByMissions()
{
    // Guide quest 2 or later proves the first mission as well, so the stage's clear count matters
    // only below that or without a manager.
    if (const auto guide = GuideQuestManager::Instance(); guide && guide->CurrentQuestId() >= 2)
        return SetOf(FIRST_MISSION, GUIDE_QUEST);

    const Ref<const AreaInfoData> area = AreaInfoData::GetTableData(1);
    const Ref<const MapAdventureData> stage = area ? area->listMapData().Get(LastTutorialStage) : nullptr;
    return stage && UserManager::GetMapClearCountAccum(stage->TID, ToInt(DIFFICULTY::NORMAL)) >= 1
               ? SetOf(FIRST_MISSION)
               : 0;
}

int64_t ShownByGrowth(const Character& hero)
{
    int64_t kinds = 0;
    if (hero.m_iUpgrade >= 1)
        kinds |= SetOf(KESTREL_UPGRADE);
    // The level is looked up from the experience; with no matching row the bit stays unset.
    if (const auto level = KestrelExpData::GetFromExp(hero.m_iExp); level && level->m_iLevel >= 2)
        kinds |= SetOf(KESTREL_LEVELUP);
    for (int index = 0; index < ToInt(KESTREL_EQUIP::COUNT); ++index) {
        const auto slot = KESTREL_EQUIP(index);
        if (hero.GetEquipGrade(slot) != 0)
            kinds |= SetOf(KESTREL_EQUIP_UPGRADE);
        if (hero.GetEquipEvolution(slot) >= 2)
            kinds |= SetOf(KESTREL_EQUIP_EVOLUTION);
    }
    return kinds;
}

/// The tutorials whose lesson the player has evidently learnt.
int64_t InferTutorialProgress()
{
    if (Vorn5DataManager::isCompleteGuideQuest()) {
        return SetOf(TEAM_SET, GUIDE_QUEST, KESTREL_LEVELUP, KESTREL_EQUIP_UPGRADE, KESTREL_UPGRADE, KESTREL_SUMMON,
                     KESTREL_EQUIP_EVOLUTION, FIRST_MISSION);
    }

    int64_t kinds = ShownByMissions();
    if (UserManager::userKestrels().Count() >= HeroesAfterFirstSummon)
        kinds |= SetOf(TEAM_SET, KESTREL_SUMMON);
    for (const auto& [uid, hero] : UserManager::userKestrels())
        kinds |= ShownByGrowth(*hero);
    return kinds;
}

void ReportProgress(int64_t kinds)
{
    // Stored before the request, so DidTutorialKind sees it without waiting for a reply: 0b001
    // joined by 0b100 stores and sends 0b101.
    UserManager::NewTutorialProgress = kinds;
    NetworkManager::RequestTutorialLevel(kinds);
}

} // namespace

bool UserManager::AreTutorialsOver()
{
    return TutorialManager::isTutorialComplete() && TutorialLobby::s_bLobbyTutorialFinished;
}

void UserManager::CompleteTutorialKind(int64_t lKind)
{
    if (!DidTutorialKind(lKind))
        ReportProgress(NewTutorialProgress | lKind);
}

void UserManager::SendOldTutorialToNewTutorialValue()
{
    // During a visit userKestrels() gives the visited player's heroes, whose growth would be
    // credited to this account.
    if (NewTutorialProgress != 0 || isVisitOtherUser)
        return;
    try {
        // The inference finishes before anything is stored, so if it throws, the set stays 0 and a
        // later call can try again.
        ReportProgress(InferTutorialProgress());
    } catch (const std::exception& error) {
        Utility::SendLogException("SendOldTutorialToNewTutorialValue", error);
    }
}

} // namespace orvex
