#pragma once

#include "battle/actors/ActorTypes.h"
#include "platform/runtime/List.h"
#include "platform/runtime/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace orvex {

class ActorController;
class Button;
class Character;
class Dropdown;
class FollowCamera;
class KestrelData;
class Label;
class MonsterData;
class SkillData;
class TitanframeData;

/// A developer's battle bench: one hero or robot opposite one monster on a test map, each skill on a button, with the
/// monster moved and the camera turned by hand, display layers and weapon trails switched, and the game sped up. It
/// starts the asset system and loads the tables itself, without login or server.
///
/// While it lives `IsTestMode` is set, and the actors play their skills' effects and sounds even when nobody fights.
class TestScene final : public Component {
public:
    /// Back to how the program started, at each shutdown, so that the next launch in this process starts alike.
    static void RestoreDefaults();

    static constexpr int KESTREL_LEVEL = 60;
    static constexpr int KESTREL_EVOLUTION = 6;
    static constexpr int KESTREL_UPGRADE = 5;
    static constexpr auto DUMMY_FSM_NAME = "monster_dummy";
    static constexpr Vector3 VECTOR_ROTATE_LEFT{0, 10, 0};
    static constexpr Vector3 VECTOR_ROTATE_RIGHT{0, -10, 0};
    static constexpr float MOVE_DISTANCE = 0.5f;

    /// A cast button and its caption.
    struct SkillButton {
        static void Describe(Type<SkillButton>& type);

        /// Shows the button exactly when there is a skill, captioned with its name and id.
        void InitSkill(const Ref<const SkillData>& skillData) const;

        Handle<Button> m_btnCast;
        Handle<Label> m_txtSkill;
    };

    static void Describe(Type<TestScene>& type);

    static bool IsTestMode() { return s_isTestMode; }

    // The controls of the layout.
    void OnSelectKestrel(int iIndex);
    void OnSelectMonster(int iIndex);
    void OnClickKestrelSkill_0() { CastKestrelSkill(0); }
    void OnClickKestrelSkill_1() { CastKestrelSkill(1); }
    void OnClickKestrelSkill_2() { CastKestrelSkill(2); }
    void OnClickKestrelSkill_3() { CastKestrelSkill(3); }
    void OnClickKestrelSkill_4() { CastKestrelSkill(4); }
    void OnClickKestrelSpecialSkill_0() { CastKestrelSpecialSkill(0); }
    void OnClickKestrelSpecialSkill_1() { CastKestrelSpecialSkill(1); }
    void OnClickKestrelSpecialSkill_2() { CastKestrelSpecialSkill(2); }
    void OnClickKestrelSpecialSkill_3() { CastKestrelSpecialSkill(3); }
    void OnClickKestrelSpecialSkill_4() { CastKestrelSpecialSkill(4); }
    void OnClickMonsterSkill_0() { CastMonsterSkill(0); }
    void OnClickMonsterSkill_1() { CastMonsterSkill(1); }
    void OnClickMonsterSkill_2() { CastMonsterSkill(2); }
    void OnClickMonsterSkill_3() { CastMonsterSkill(3); }
    void OnClickMonsterSkill_4() { CastMonsterSkill(4); }
    void OnClickMonsterForward() { MoveMonster(MOVE_DISTANCE); }
    void OnClickMonsterBackward() { MoveMonster(-MOVE_DISTANCE); }
    void OnClickRotateLeft() { RotateCamera(VECTOR_ROTATE_LEFT); }
    void OnClickRotateRight() { RotateCamera(VECTOR_ROTATE_RIGHT); }
    void OnChangedBGActive(bool isOn);
    void OnChangedEffectActive(bool isOn);
    void OnChangedCharacterActive(bool isOn);
    void OnChangedTrailEffect(bool isOn);
    void OnChangedSpeedUpActive(bool isOn);
    /// The bench offers no screen capture.
    void OnClickScreenshot() {}

    Handle<ActorController> kestrel() const { return m_ctrlKestrel; }
    Handle<ActorController> monster() const { return m_ctrlMonster; }
    /// Filled once the start-up has ended.
    const List<Ref<const KestrelData>>& kestrels() const { return m_listKestrels; }
    const List<Ref<const TitanframeData>>& titanframes() const { return m_listTitanframes; }
    const List<Ref<const MonsterData>>& monsters() const { return m_listMonsters; }
    const List<SkillButton>& kestrelSkillButtons() const { return m_arrKestrelSkillButtons; }
    const List<SkillButton>& kestrelSpecialSkillButtons() const { return m_arrKestrelSpecialSkillButtons; }
    const List<SkillButton>& monsterSkillButtons() const { return m_arrMonsterSkillButtons; }

private:
    void OnStart() override;
    void OnDestroy() override;

    Routine CoStart();
    Routine CoLoadTable();
    void InitTestScene();
    void FillKestrelPicker();
    void FillMonsterPicker();
    void CreateTestKestrel(const Ref<const KestrelData>& row);
    void CreateTestTitanframe(const Ref<const TitanframeData>& row);
    void CreateTestMonster(const Ref<const MonsterData>& row);
    void RemoveKestrel();
    void HideSkills(const List<SkillButton>& buttons) const;
    void ShowSkills(const List<SkillButton>& buttons, const Handle<ActorController>& actor) const;
    void AddSpecialSkills(const Ref<const KestrelData>& row);
    /// At its spawn point, facing as it does, reset to a dummy that cannot hurt and hardly dies.
    Handle<ActorController> Spawn(const Ref<Character>& character, BORN_TYPE eBornType, const Handle<Node>& start);

    void CastKestrelSkill(int iIndex);
    void CastKestrelSpecialSkill(int iIndex);
    void CastMonsterSkill(int iIndex);
    void MoveMonster(float fDistance);
    void RotateCamera(Vector3 euler);
    void ShowLayers(bool isOn, std::initializer_list<int> layers);

    static inline bool s_isTestMode = false;

    Handle<Dropdown> m_dropdownKestrelSelect;
    List<SkillButton> m_arrKestrelSkillButtons;
    List<SkillButton> m_arrKestrelSpecialSkillButtons;
    Handle<Dropdown> m_dropdownMonsterSelect;
    List<SkillButton> m_arrMonsterSkillButtons;
    Handle<FollowCamera> m_compCamera;
    Handle<Node> m_trKestrelStart;
    Handle<Node> m_trMonsterStart;
    Handle<Node> m_objCanvasUI;
    List<Ref<const KestrelData>> m_listKestrels;
    List<Ref<const TitanframeData>> m_listTitanframes;
    List<Ref<const MonsterData>> m_listMonsters;
    Handle<ActorController> m_ctrlKestrel;
    Handle<ActorController> m_ctrlMonster;
};

} // namespace orvex
