/*
 * Spawns a hero or robot and a monster from picked table rows and passes the buttons and toggles
 * on to them. The start-up routine raises the test flag, brings up assets and tables, then fills
 * two pickers whose option numbers double as list indices. Heroes and robots share one picker, one
 * actor handle and one row of skill buttons, so choosing either replaces the other. Whichever side
 * is created later, the friendly actor is pointed at the monster. Controls that need an actor or
 * the camera do nothing while it is absent.
 */
#include "modes/dev/TestScene.h"

#include "assets/AssetManager.h"
#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorObject.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "foundation/Debug.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "modes/dev/DeveloperStartup.h"
#include "modes/pve/AdventureScene.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Reflect.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "startup/EngineManager.h"
#include "state/character/Character.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/heroes/SeriesData.h"
#include "tables/records/monsters/MonsterData.h"
#include "tables/records/robots/TitanframeData.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

REFLECT(TestScene::SkillButton)
{
    FIELDS(m_btnCast, m_txtSkill);
}

REFLECT(TestScene, Component)
{
    FIELDS(m_dropdownKestrelSelect, m_arrKestrelSkillButtons, m_arrKestrelSpecialSkillButtons, m_dropdownMonsterSelect);
    FIELDS(m_arrMonsterSkillButtons, m_compCamera, m_trKestrelStart, m_trMonsterStart, m_objCanvasUI);
    METHODS(OnSelectKestrel, OnSelectMonster, OnClickMonsterForward, OnClickMonsterBackward, OnClickRotateLeft);
    METHODS(OnClickKestrelSkill_0, OnClickKestrelSkill_1, OnClickKestrelSkill_2, OnClickKestrelSkill_3);
    METHODS(OnClickKestrelSkill_4, OnClickKestrelSpecialSkill_0, OnClickKestrelSpecialSkill_1);
    METHODS(OnClickKestrelSpecialSkill_2, OnClickKestrelSpecialSkill_3, OnClickKestrelSpecialSkill_4);
    METHODS(OnClickMonsterSkill_0, OnClickMonsterSkill_1, OnClickMonsterSkill_2, OnClickMonsterSkill_3);
    METHODS(OnClickMonsterSkill_4, OnClickRotateRight, OnChangedBGActive, OnChangedEffectActive);
    METHODS(OnChangedCharacterActive, OnChangedTrailEffect, OnChangedSpeedUpActive, OnClickScreenshot);
}

namespace {

// Ties the reset to the shutdown phase, so it does not depend on a scene object being destroyed.
const FrameStep restoreDefaults(Phase::Shutdown, "the battle test scene's flag", &TestScene::RestoreDefaults);

constexpr auto KestrelCaption = "영웅 선택";
constexpr auto MonsterCaption = "몬스터 선택";
constexpr auto NamedWithId = "{0} ({1})";
constexpr int64_t MonsterUID = 900;
constexpr int MonsterLevel = 60;
constexpr int MonsterEnchantGrade = 30;
constexpr float DummyAttack = 0;
constexpr float DummyHealth = 1000;
constexpr float TitanframeCameraDistance = 13;
constexpr float TitanframeZoomDuration = 1;
constexpr float SpeedUpScale = 1.5f;

/// A failure to create is logged and goes no further: the side stays empty.
template <class Step>
void Swallow(std::string_view what, Step&& step)
{
    // Only Error is caught; an exception of another type still leaves the handler.
    try {
        step();
    } catch (const Error& error) {
        Debug::LogWarning(Concat("Could not create ", what, ": ", error.what()));
    }
}

// A row named "Wolf" with id 12 reads "Wolf (12)", which keeps rows with equal names apart.
std::string NameWithId(const std::string& textId, int id)
{
    return Format(NamedWithId, StringData::GetLocalizedString(textId), id);
}

// A hero without a series gets a null sprite, so its option is added without a mark.
Ref<Sprite> SeriesMarkOf(const KestrelData& row)
{
    const Ref<const SeriesData> series = row.seriesData();
    return series ? AssetManager::LoadAsset<Sprite>(series->m_szIconPath) : nullptr;
}

} // namespace

void TestScene::RestoreDefaults()
{
    s_isTestMode = false;
}

void TestScene::SkillButton::InitSkill(const Ref<const SkillData>& skillData) const
{
    m_btnCast->SetActive(static_cast<bool>(skillData));
    // Without a skill the caption keeps its old text, and the next skill overwrites it.
    if (skillData)
        m_txtSkill->text(NameWithId(skillData->m_szName, skillData->m_iSkillID));
}

// The developer scene start-up

void TestScene::OnStart()
{
    StartRoutine(CoStart());
}

void TestScene::OnDestroy()
{
    // The flag is static and would otherwise stay set for whatever scene comes next.
    s_isTestMode = false;
}

Routine TestScene::CoStart()
{
    // Set before the first wait, so the flag already holds while assets and tables are loading,
    // and it stays set if the asset system fails.
    s_isTestMode = true;
    SoundManager::Instance()->enableListner(false);
    co_await DeveloperStartup::CoStartAssetSystem();
    // A failed start-up leaves the pickers unfilled and the row lists empty.
    if (!DeveloperStartup::IsAssetSystemReady())
        co_return;
    co_await CoLoadTable();
    InitTestScene();
}

Routine TestScene::CoLoadTable()
{
    return DeveloperStartup::CoLoadTables();
}

void TestScene::InitTestScene()
{
    ActorManager::Instance()->InitActorManager(false, true);
    ActorController::SetFocusModeCamera(&AdventureScene::FocusCamera);
    FillKestrelPicker();
    FillMonsterPicker();
}

// Lays out the options as the caption, then all heroes, then all robots. OnSelectKestrel undoes
// exactly this order, so the two must change together.
void TestScene::FillKestrelPicker()
{
    if (!m_dropdownKestrelSelect)
        return;
    // The null row stands for the caption, which makes option number and list index equal for
    // heroes. Picking it passes null on and so empties the side.
    m_listKestrels = {nullptr};
    m_listKestrels.AddRange(KestrelData::GetEnumerator());
    m_listTitanframes = TitanframeData::GetEnumerator();

    m_dropdownKestrelSelect->ClearOptions();
    m_dropdownKestrelSelect->AddOption(KestrelCaption);
    // Starts at 1 because entry 0 is the null row and must not be dereferenced.
    for (int i = 1; i < m_listKestrels.Count(); ++i) {
        const Ref<const KestrelData>& row = m_listKestrels[i];
        m_dropdownKestrelSelect->AddOption(NameWithId(row->m_szName, row->TID), SeriesMarkOf(*row));
    }
    // Robots have no null entry of their own; their list starts right after the last hero option.
    for (const Ref<const TitanframeData>& row : m_listTitanframes)
        m_dropdownKestrelSelect->AddOption(NameWithId(row->m_szName, row->TID));
}

// Uses the same null first row as the heroes, so a monster's option number is its list index
// without any subtraction.
void TestScene::FillMonsterPicker()
{
    if (!m_dropdownMonsterSelect)
        return;
    m_listMonsters = {nullptr};
    m_listMonsters.AddRange(MonsterData::GetEnumerator());

    List<std::string> options{MonsterCaption};
    for (int i = 1; i < m_listMonsters.Count(); ++i)
        options.Add(NameWithId(m_listMonsters[i]->m_szName, m_listMonsters[i]->TID));
    m_dropdownMonsterSelect->ClearOptions();
    m_dropdownMonsterSelect->AddOptions(options);
}

// Picking

void TestScene::OnSelectKestrel(int iIndex)
{
    // Counts the null row too. With 3 heroes this is 4: option 2 is the second hero, option 4 is
    // robot 0 and option 5 is robot 1.
    const int heroOptions = m_listKestrels.Count();
    Swallow("the test hero", [&] {
        if (iIndex < heroOptions)
            CreateTestKestrel(m_listKestrels.Get(iIndex));
        else if (iIndex - heroOptions < m_listTitanframes.Count())
            CreateTestTitanframe(m_listTitanframes.Get(iIndex - heroOptions));
    });
}

void TestScene::OnSelectMonster(int iIndex)
{
    Swallow("the test monster", [&] {
        // Index 0 is let through on purpose of the caption: its null row removes the monster.
        // Before the list is filled, no index passes.
        if (iIndex >= 0 && iIndex < m_listMonsters.Count())
            CreateTestMonster(m_listMonsters.Get(iIndex));
    });
}

// Serves both the hero and the robot path, as they share the one handle.
void TestScene::RemoveKestrel()
{
    ActorManager::DestroyActor(m_ctrlKestrel);
    m_ctrlKestrel = nullptr;
}

void TestScene::HideSkills(const List<SkillButton>& buttons) const
{
    for (const SkillButton& button : buttons)
        button.InitSkill(nullptr);
}

// A button's position is the skill's slot number, and the cast handlers use the same number to
// find the skill id. Slots without a skill hide their button.
void TestScene::ShowSkills(const List<SkillButton>& buttons, const Handle<ActorController>& actor) const
{
    for (int slot = 0; slot < buttons.Count(); ++slot) {
        const Ref<SkillObject> skill = actor->GetSkillObjectFromIndex(slot);
        buttons[slot].InitSkill(skill ? skill->skillData() : nullptr);
    }
}

// Needs a character and a start node, as both are dereferenced unchecked. A null result means no
// actor was created, and callers store it as it is, which marks the side empty.
Handle<ActorController> TestScene::Spawn(const Ref<Character>& character, BORN_TYPE eBornType,
                                         const Handle<Node>& start)
{
    character->RestartGame(DummyAttack, DummyHealth, true);
    const Handle<ActorController> actor = ActorManager::CreateActor(character, eBornType, DUMMY_FSM_NAME, true);
    if (!actor)
        return nullptr;
    actor->SetSpawnLocation(start->position());
    actor->node()->rotation(start->rotation());
    return actor;
}

// Removes the old actor before anything can fail, then builds the new one step by step; the
// camera, skills and target are set only once the actor exists.
void TestScene::CreateTestKestrel(const Ref<const KestrelData>& row)
{
    RemoveKestrel();
    if (!row)
        return HideSkills(m_arrKestrelSkillButtons);

    const Ref<Character> hero =
        Character::CreateKestrelLevel(0, row->TID, KESTREL_LEVEL, KESTREL_EVOLUTION, KESTREL_UPGRADE);
    if (!hero)
        return;
    m_ctrlKestrel = Spawn(hero, BORN_TYPE::FRIEND, m_trKestrelStart);
    if (!m_ctrlKestrel)
        return;
    if (m_compCamera) {
        m_compCamera->SetFollowTarget(m_ctrlKestrel);
        // Undoes the distance that an earlier robot pick may have set.
        m_compCamera->RestoreCameraDistance();
    }
    ShowSkills(m_arrKestrelSkillButtons, m_ctrlKestrel);
    AddSpecialSkills(row);
    // The monster may still be null here; CreateTestMonster sets the target again when one
    // arrives.
    m_ctrlKestrel->targetController(m_ctrlMonster);
}

// Must run after the spawn, because each skill is added to the live actor and takes it as its
// caster.
void TestScene::AddSpecialSkills(const Ref<const KestrelData>& row)
{
    if (m_arrKestrelSpecialSkillButtons.IsEmpty())
        return;
    // The shorter list sets the limit: a hero with 3 ids and a layout with 5 buttons give 3
    // rounds, so neither list is read past its end.
    const int count = std::min(row->m_lstSpecialSkillID.Count(), m_arrKestrelSpecialSkillButtons.Count());
    for (int k = 0; k < count; ++k) {
        const Ref<SkillObject> skill =
            SkillObject::CreateSkill(KestrelData::SKILL_INDEX_SPECIAL_SKILL, row->m_lstSpecialSkillID[k], nullptr);
        if (skill) {
            m_ctrlKestrel->AddSpecialSkill(skill);
            skill->SetCasterCtrl(m_ctrlKestrel);
        }
        // An id for which no skill could be created hides its button.
        m_arrKestrelSpecialSkillButtons[k].InitSkill(skill ? skill->skillData() : nullptr);
    }
}

void TestScene::CreateTestTitanframe(const Ref<const TitanframeData>& row)
{
    RemoveKestrel();
    if (!row)
        return HideSkills(m_arrKestrelSkillButtons);

    // A fixed 1 takes the place of the parts level, so the robot can be built without a user
    // record.
    const Ref<Character> robot = Character::CreateTitanframe(row->TID, 1);
    if (!robot)
        return;
    m_ctrlKestrel = Spawn(robot, BORN_TYPE::FRIEND, m_trKestrelStart);
    if (!m_ctrlKestrel)
        return;
    if (m_compCamera) {
        m_compCamera->SetFollowTarget(m_ctrlKestrel);
        // Robots get a camera distance of their own, which lasts until a hero pick restores the
        // usual one.
        m_compCamera->SetCameraDistance(TitanframeCameraDistance, TitanframeZoomDuration);
    }
    ShowSkills(m_arrKestrelSkillButtons, m_ctrlKestrel);
    m_ctrlKestrel->targetController(m_ctrlMonster);
}

void TestScene::CreateTestMonster(const Ref<const MonsterData>& row)
{
    ActorManager::DestroyActor(m_ctrlMonster);
    m_ctrlMonster = nullptr;
    if (!row)
        return HideSkills(m_arrMonsterSkillButtons);

    const Ref<Character> monster =
        Character::CreateMonsterLevel(MonsterUID, row->TID, MonsterLevel, MonsterEnchantGrade, 0);
    if (!monster)
        return;
    m_ctrlMonster = Spawn(monster, BORN_TYPE::ENEMY, m_trMonsterStart);
    if (!m_ctrlMonster)
        return;
    ShowSkills(m_arrMonsterSkillButtons, m_ctrlMonster);
    // The friendly actor may still be aimed at the monster just destroyed, so it is given the new
    // one.
    if (m_ctrlKestrel)
        m_ctrlKestrel->targetController(m_ctrlMonster);
}

// The bench's controls

void TestScene::CastKestrelSkill(int iIndex)
{
    if (m_ctrlKestrel)
        m_ctrlKestrel->CastSkill(m_ctrlKestrel->SkillIndexToID(iIndex));
}

void TestScene::CastKestrelSpecialSkill(int iIndex)
{
    if (m_ctrlKestrel)
        m_ctrlKestrel->CastSkill(m_ctrlKestrel->SpecialSkillIndexToID(iIndex));
}

void TestScene::CastMonsterSkill(int iIndex)
{
    if (m_ctrlMonster)
        m_ctrlMonster->CastSkill(m_ctrlMonster->SkillIndexToID(iIndex));
}

void TestScene::MoveMonster(float fDistance)
{
    if (!m_ctrlMonster)
        return;
    const Handle<Node> monster = m_ctrlMonster->node();
    // Moves along the monster's own facing, and a negative distance goes backwards. Facing (0, 0,
    // 1) at z = 4, one forward click ends at z = 4.5.
    monster->position(monster->position() + monster->forward() * fDistance);
}

void TestScene::RotateCamera(Vector3 euler)
{
    // The turn is relative, so clicks add up: three to the left make 30 about y.
    if (m_compCamera)
        m_compCamera->node()->Rotate(euler);
}

// Works on the camera's culling mask alone: hidden objects are not drawn, but they exist and act
// as before.
void TestScene::ShowLayers(bool isOn, std::initializer_list<int> layers)
{
    if (!m_compCamera)
        return;
    for (const int layer : layers) {
        if (isOn)
            m_compCamera->AddCullingMask(layer);
        else
            m_compCamera->DelCullingMask(layer);
    }
}

void TestScene::OnChangedBGActive(bool isOn)
{
    ShowLayers(isOn, {Vorn5DataManager::LAYER_DEFAULT, Vorn5DataManager::LAYER_WALL, Vorn5DataManager::LAYER_GROUND});
}

void TestScene::OnChangedEffectActive(bool isOn)
{
    ShowLayers(isOn, {Vorn5DataManager::LAYER_EFFECT, Vorn5DataManager::LAYER_PROJECTILE});
}

void TestScene::OnChangedCharacterActive(bool isOn)
{
    ShowLayers(isOn, {Vorn5DataManager::LAYER_PLAYER, Vorn5DataManager::LAYER_MONSTER});
}

void TestScene::OnChangedTrailEffect(bool isOn)
{
    // Reaches the actors present at the moment of the switch; an empty side or an actor without an
    // object is passed over.
    for (const Handle<ActorController>& actor : {m_ctrlKestrel, m_ctrlMonster}) {
        if (actor && actor->actorObject())
            actor->actorObject()->SetIgnoreClientConfig(isOn);
    }
}

void TestScene::OnChangedSpeedUpActive(bool isOn)
{
    // Switching off sets the plain speed of 1, not a remembered earlier value.
    EngineManager::SetPlinthSpeed(isOn ? SpeedUpScale : 1.0f);
}

} // namespace orvex
