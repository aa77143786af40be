/*
 * Turns two dropdown choices into two opposing actors and lets the keyboard move them, start them
 * and remove them. Start-up runs as a routine in a fixed order, asset system, tables, then
 * pickers, because each step reads what the one before it loaded. A pick rebuilds its own side
 * alone, from table row to character to placed actor. The two actor handles are the shared state:
 * null means an empty side, and neither the camera nor the keys do anything until both are set.
 */
#include "modes/dev/HellModeScene.h"

#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/HellModeCamera.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "modes/dev/DeveloperStartup.h"
#include "modes/pve/AdventureScene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/ui/Dropdown.h"
#include "state/TitanframeInfo.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/robots/TitanframeData.h"

namespace orvex {

REFLECT(HellModeScene, Component)
{
    FIELDS(m_dropdownTitanframeSelect, m_dropdownMonsterSelect, m_CameraPath, m_trTitanframePos, m_trMobPos);
    FIELDS(m_rectTitanframe, m_rectMonster, m_MonsterSize);
    METHODS(OnClickTitanframe, OnClickMonster);
}

namespace {

constexpr auto TitanframeCaption = "로봇 선택";
constexpr auto MonsterCaption = "몬스터 선택";
constexpr int64_t MonsterUID = 900;
constexpr float DummyAttack = 0;
constexpr float DummyHealth = 1000;
constexpr float SqrSight = 4000;
/// Viewport x beyond which the other side may not be pushed further out of view.
constexpr float FarEdge = 0.9f;
constexpr float NearEdge = 0.1f;
constexpr Key MoveTitanframeBack{'A'};
constexpr Key MoveTitanframeOn{'D'};
constexpr Key StartFight{'P'};
constexpr Key ClearFight{'R'};

// The caption takes option 0, so the name at index i becomes option i + 1. The click handlers
// subtract that one again.
List<std::string> PickerOptions(const char* caption, const List<std::string>& names)
{
    List<std::string> options{caption};
    for (const std::string& name : names)
        options.Add(Format("{0}", StringData::GetLocalizedString(name)));
    return options;
}

// Old options are cleared first, since leftovers would shift the new ones away from their rows.
void FillPicker(const Handle<Dropdown>& picker, const char* caption, const List<std::string>& names)
{
    if (!picker)
        return;
    picker->ClearOptions();
    picker->AddOptions(PickerOptions(caption, names));
}

} // namespace

void HellModeScene::OnStart()
{
    StartRoutine(CoStart());
}

Routine HellModeScene::CoStart()
{
    // Inside a battle the stage's own camera and listener count.
    if (AdventureScene::currentAdventureScene()) {
        SoundManager::Instance()->enableListner(false);
        // Returning here leaves both row lists empty, so no pick can create an actor and the
        // per-frame code stops at its first test.
        m_rectTitanframe->SetActive(false);
        m_rectMonster->SetActive(false);
        co_return;
    }
    co_await DeveloperStartup::CoStartAssetSystem();
    // The awaited routine also ends normally after a failure, so the result has to be asked for
    // separately.
    if (!DeveloperStartup::IsAssetSystemReady())
        co_return;
    co_await CoLoadTable();
    InitTestScene();
}

Routine HellModeScene::CoLoadTable()
{
    return DeveloperStartup::CoLoadTables();
}

// The rows are kept in members in the order of the options, because a pick arrives only as an
// index.
void HellModeScene::InitTestScene()
{
    ActorManager::Instance()->InitActorManager(false, true);

    m_listTitanframes = TitanframeData::GetEnumerator();
    List<std::string> titanframeNames;
    for (const Ref<const TitanframeData>& row : m_listTitanframes)
        titanframeNames.Add(row->m_szName);
    FillPicker(m_dropdownTitanframeSelect, TitanframeCaption, titanframeNames);

    m_listMonsters = MonsterData::GetEnumerator();
    List<std::string> monsterNames;
    for (const Ref<const MonsterData>& row : m_listMonsters)
        monsterNames.Add(row->m_szName);
    FillPicker(m_dropdownMonsterSelect, MonsterCaption, monsterNames);
}

// Picking

void HellModeScene::OnClickTitanframe(int iIndex)
{
    // With three rows, options 1 to 3 are valid and option 3 reads row 2. Option 0, the caption,
    // leaves the present robot standing.
    if (iIndex >= 1 && iIndex <= m_listTitanframes.Count())
        CreateTitanframe(m_listTitanframes[iIndex - 1]);
}

void HellModeScene::OnClickMonster(int iIndex)
{
    if (iIndex >= 1 && iIndex <= m_listMonsters.Count())
        CreateMonster(m_listMonsters[iIndex - 1]);
}

// The old robot goes first, so every early return below leaves this side empty rather than showing
// the previous pick.
void HellModeScene::CreateTitanframe(const Ref<const TitanframeData>& row)
{
    ActorManager::DestroyActor(m_acTitanframe);
    m_acTitanframe = nullptr;
    if (!row)
        return;
    // The robot's character needs the user's own record for its parts level; without one, none is
    // created.
    const Ref<TitanframeInfo> owned = UserManager::GetUserTitanframeInfo(row->TID);
    if (!owned)
        return;
    const Ref<Character> robot = Character::CreateTitanframe(row->TID, owned->EquipPartsTotalLevel());
    if (!robot)
        return;
    robot->RestartGame(DummyAttack, DummyHealth, true);
    robot->SetSqrSight(SqrSight);

    m_acTitanframe = ActorManager::CreateActor(robot, BORN_TYPE::TITANFRAME, TitanframeFsmName, true);
    if (!m_acTitanframe)
        return;
    // The one size field scales the robot as well as the monster.
    m_acTitanframe->SetModelBaseScale(static_cast<float>(m_MonsterSize));
    m_acTitanframe->SetSpawnLocation(m_trTitanframePos->position());
    m_acTitanframe->node()->rotation(m_trTitanframePos->rotation());
    FrameBoth();
}

// Follows the same steps as the robot, but the table row is enough: no user record is consulted.
void HellModeScene::CreateMonster(const Ref<const MonsterData>& row)
{
    ActorManager::DestroyActor(m_acMob);
    m_acMob = nullptr;
    if (!row)
        return;
    const Ref<Character> monster = Character::CreateMonsterLevel(MonsterUID, row->TID, 1, 1, 0);
    if (!monster)
        return;
    monster->RestartGame(DummyAttack, DummyHealth, true);
    monster->SetSqrSight(SqrSight);

    m_acMob = ActorManager::CreateActor(monster, BORN_TYPE::ENEMY_BOSS, MonsterFsmName, true);
    if (!m_acMob)
        return;
    m_acMob->SetModelBaseScale(static_cast<float>(m_MonsterSize));
    m_acMob->SetSpawnLocation(m_trMobPos->position());
    m_acMob->node()->rotation(m_trMobPos->rotation());
    FrameBoth();
}

// Both create methods call this, so the camera is aimed by whichever side comes second, and again
// when a side is replaced by a new actor.
void HellModeScene::FrameBoth() const
{
    if (m_acTitanframe && m_acMob && m_CameraPath)
        m_CameraPath->SetCameraTarget(m_acTitanframe, m_acMob);
}

// Every frame

void HellModeScene::OnUpdate()
{
    if (!m_acTitanframe || !m_acMob)
        return;
    CheckMaxDistanceBetweenTitanframe();
    if (Input::KeyPressed(StartFight)) {
        m_acTitanframe->StartFSM();
        m_acMob->StartFSM();
    }
    // Clearing comes last because it nulls the handles that the steps above dereference.
    if (Input::KeyPressed(ClearFight))
        Clear();
}

// Both viewport positions are taken before anything moves, and each key tests the other side's x.
// With the monster at 0.95, A is ignored while D still works; at 0.05 it is the reverse.
void HellModeScene::CheckMaxDistanceBetweenTitanframe() const
{
    const Handle<Camera> camera = Camera::main();
    if (!camera)
        return;
    const Handle<Node> robot = m_acTitanframe->node();
    const Handle<Node> mob = m_acMob->node();
    const float tx = camera->WorldToViewportPoint(robot->position()).x;
    const float mx = camera->WorldToViewportPoint(mob->position()).x;

    if (Input::KeyHeld(MoveTitanframeBack) && mx <= FarEdge)
        robot->Translate(Vector3::back);
    if (Input::KeyHeld(MoveTitanframeOn) && mx >= NearEdge)
        robot->Translate(Vector3::forward);
    if (Input::KeyHeld(Key::Left) && tx <= FarEdge)
        mob->Translate(Vector3::forward);
    if (Input::KeyHeld(Key::Right) && tx >= NearEdge)
        mob->Translate(Vector3::back);
}

void HellModeScene::Clear()
{
    // The camera is cleared while its two targets still exist.
    if (m_CameraPath)
        m_CameraPath->SetClear();
    ActorManager::DestroyActor(m_acTitanframe);
    ActorManager::DestroyActor(m_acMob);
    m_acTitanframe = m_acMob = nullptr;
}

} // namespace orvex
