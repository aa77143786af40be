/*
 * Prepares a battle between two decks before its scene exists, then leaves it and answers
 * questions about its clock. Each start checks what it needs, fills the static opponent and mode,
 * and hands both decks to EnterArena, which resets the clocks, queues assets and requests the
 * scene. During the battle, status changes pass through the playStatus setter, whose event tells
 * the listeners. ClearBattleState is shared by the way out and by the shutdown reset.
 */
#include "modes/pvp/ArenaScene.h"

#include "battle/actors/ActorManager.h"
#include "battle/combat/DamageMeter.h"
#include "battle/stage/cameras/FinalSlowAction.h"
#include "features/pvp/DimRiftDeckInfo.h"
#include "features/pvp/DimRiftManager.h"
#include "features/pvp/DimWarManager.h"
#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "lobby/scene/LobbyScene.h"
#include "modes/pve/AdventureScene.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "startup/LoadingScene.h"
#include "state/UserManager.h"
#include "state/character/Character.h"

#include <algorithm>

namespace orvex {

REFLECT(ArenaScene, SceneObject)
{
    FIELDS(m_arArenaSceneNames, m_arGuildWarSceneNames, m_arRiftSceneNames, m_arRiftSceneCameraSettings);
    FIELDS(m_fExpandRadius, m_fHealthAmplifier, m_fStartDelay, m_fWinZoomDistance, m_fWinZoomDuration);
    FIELDS(m_fEditCampDistance, m_compFinalSlowAction);
}

// The header only forward-declares these two types, so their statics are defined here and not
// inline like the others.
Ref<DimWarUser> ArenaScene::s_enemyInfo;
Ref<DimRiftDeckInfo> ArenaScene::s_enemyRiftDeckInfo;

namespace {

constexpr auto FxMonsterDeath = "010_Bundles/Effect/Etc/fx_monster_death.prefab";
constexpr auto PathActorFloating = "010_Bundles/UI/Ingame/UIActorFloating.prefab";

const FrameStep restoreDefaults(Phase::Shutdown, "arena", &ArenaScene::RestoreDefaults);

// Adds to the caller's count and does not reset it, so two calls give the total of both sides:
// decks with 5 and 4 heroes make 9. A null deck adds nothing, which positioning relies on because
// it passes only one side. Empty slots are not counted.
void PrecacheDeck(const Ref<IDeck>& deck, int& heroCount)
{
    if (!deck)
        return;
    for (int slot = 0; slot < deck->charUIDs().Count(); ++slot) {
        if (const auto hero = deck->GetCharacter(slot)) {
            Character::PrecacheActor(hero);
            ++heroCount;
        }
    }
}

/// The deck picks the special skill that its heroes can cast.
void ChooseSpecialSkill(const Ref<IDeck>& deck)
{
    if (const auto versus = Cast<VersusDeck>(deck))
        versus->CheckSpecialSkillCondition();
}

} // namespace

// ---- Entering ----

bool ArenaScene::EnterDimensionWar(int iEnemyNo)
{
    if (!DimWarManager::IsInstantiated())
        return false;
    const auto league = DimWarManager::Instance();
    const Ref<DimWarUser> enemy = league->GetEnemyUser(iEnemyNo);
    if (!enemy)
        return false;
    s_enemyInfo = enemy;
    s_lEnemyUID = 0;
    s_szEnemyLevelName =
        StringData::FormatUserLevelName(enemy->userLevel(), StringData::FormatArenaEnemyName(enemy->name()));
    s_ePlayMode = PLAY_MODE::DIMENSION_WAR;
    ChooseSpecialSkill(enemy->deck());
    return EnterArena(league->GetAttackDeck(), enemy->deck());
}

bool ArenaScene::EnterDWarPositioning(bool bDefence)
{
    if (!DimWarManager::IsInstantiated())
        return false;
    const auto league = DimWarManager::Instance();
    s_enemyInfo = nullptr;
    s_lEnemyUID = 0;
    // There is no opponent here, so the player's own level name fills the enemy's label.
    s_szEnemyLevelName = UserManager::UserLevelName();
    s_ePlayMode = PLAY_MODE::DWAR_POSITIONING;
    if (bDefence)
        return EnterArena(nullptr, league->GetDefenceDeck());
    return EnterArena(league->GetAttackDeck(), nullptr);
}

bool ArenaScene::EnterDimensionRift(Ref<DimRiftDeckInfo> enemyDeckInfo)
{
    if (!DimRiftManager::IsInstantiated() || !enemyDeckInfo)
        return false;
    const Ref<IDeck> enemyDeck = DimRiftDeckInfo::CreateEnemyDeck(enemyDeckInfo);
    const Ref<IDeck> riftDeck = DimRiftDeck::GetDeck();
    // A damaged snapshot builds no deck: the player stays where the start was asked for.
    if (!enemyDeck || !riftDeck)
        return false;
    s_ePlayMode = PLAY_MODE::DIM_RIFT;
    // The snapshot is moved into the static only after the deck was built from it. The parameter
    // is empty from here on, so the next line has to read the nickname through the static.
    s_enemyRiftDeckInfo = std::move(enemyDeckInfo);
    s_szEnemyLevelName = StringData::FormatRiftEnemyName(s_enemyRiftDeckInfo->Nickname.value_or(std::string()));
    s_lEnemyUID = 0;
    ChooseSpecialSkill(enemyDeck);
    return EnterArena(riftDeck, enemyDeck);
}

// Resets the decks, clocks and finish flag, but not the mode, opponent or level name, so every
// caller sets those first. The load is asynchronous: true means that it was requested, not that
// the arena is ready.
bool ArenaScene::EnterArena(Ref<IDeck> playerDeck, Ref<IDeck> enemyDeck)
{
    playStatus(PLAY_STATUS::NONE);
    s_playerDeck = std::move(playerDeck);
    s_enemyDeck = std::move(enemyDeck);
    s_fArenaStartedTime = s_fArenaEndTime = s_fArenaPenaltyTime = s_fArenaPenaltyHPRate = 0;
    s_bFinishRequested = false;
    ActorController::SetFocusModeCamera(&AdventureScene::FocusCamera);
    DamageMeter::ClearMeter();

    int heroCount = 0;
    PrecacheDeck(s_playerDeck, heroCount);
    PrecacheDeck(s_enemyDeck, heroCount);
    // One actor and one floating display for each hero of both decks, so 5 against 5 asks for 10
    // of each. The death effect is asked for once.
    LoadingScene::AddPrecacheList(ActorManager::PATH_ACTOR_PREFAB, heroCount);
    LoadingScene::AddPrecacheList(FxMonsterDeath, 1);
    LoadingScene::AddPrecacheList(PathActorFloating, heroCount);

    s_bEndArena = false;
    LoadingScene::RequestSceneAsync(GameConstants::SCENE_NAME_ARENA, GameConstants::BUNDLE_NAME_SCENE_INGAME);
    return true;
}

void ArenaScene::StartArena()
{
    playStatus(PLAY_STATUS::WAITING);
}

void ArenaScene::GiveUpArena()
{
    // A give-up after the finish was requested would send a second end request, as a loss.
    if (s_bFinishRequested)
        return;
    // The actors are stopped before the status changes, so they already stand still when the
    // listeners hear of the give-up.
    for (const auto& actor : ActorManager::actorsCopyEnumerator()) {
        if (actor)
            actor->Pause(ActorController::EndlessPause);
    }
    playStatus(PLAY_STATUS::GIVEUP);
}

// ---- Leaving ----

void ArenaScene::ExitArena()
{
    s_ePlayMode = PLAY_MODE::NONE;
    // The status event goes out before the battle's data is cleared.
    playStatus(PLAY_STATUS::NONE);
    ClearBattleState();
    s_bEndArena = true;
    LobbyScene::EnterLobby();
}

// Leaves the mode, status, level name and end flag alone, because its callers want different
// values there: ExitArena raises the end flag, RestoreDefaults lowers it.
void ArenaScene::ClearBattleState()
{
    s_playerDeck = s_enemyDeck = nullptr;
    s_fArenaStartedTime = s_fArenaEndTime = s_fArenaPenaltyTime = s_fArenaPenaltyHPRate = 0;
    s_bFinishRequested = false;
    s_enemyInfo = nullptr;
    s_enemyRiftDeckInfo = nullptr;
    s_lEnemyUID = 0;
}

void ArenaScene::RestoreDefaults()
{
    ClearBattleState();
    s_bEndArena = false;
    s_szEnemyLevelName.clear();
    s_ePlayMode = PLAY_MODE::DIMENSION_WAR;
    // Written directly and not through the setter, so the shutdown raises no status event.
    s_ePlayStatus = PLAY_STATUS::NONE;
}

// ---- The battle's data ----

Handle<ArenaScene> ArenaScene::currentArenaScene()
{
    return Cast<ArenaScene>(SceneObject::currentScene());
}

void ArenaScene::playStatus(PLAY_STATUS value)
{
    if (value == s_ePlayStatus)
        return;
    // Stored before the event is raised, so a listener that asks for the status gets the new one.
    s_ePlayStatus = value;
    onPlayStatus.Raise(value);
}

int ArenaScene::EnemyPvPPoint()
{
    return s_enemyInfo ? s_enemyInfo->point() : 0;
}

float ArenaScene::playTime()
{
    // The finish freezes the clock at the stored end time. With a start at 100 and an end at 145,
    // playTime stays 45 and remainTime stays 75 of the 120 seconds. A start still ahead of the
    // clock gives 0.
    const float end = s_bFinishRequested ? s_fArenaEndTime : Time::time();
    return std::max(0.0f, end - s_fArenaStartedTime);
}

float ArenaScene::remainTime()
{
    return std::max(0.0f, ARENA_LIMIT_TIME - playTime());
}

} // namespace orvex
