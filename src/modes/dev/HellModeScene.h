#pragma once

#include "platform/runtime/List.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace orvex {

class ActorController;
class Dropdown;
class HellModeCamera;
class MonsterData;
class TitanframeData;

/// A developer's bench for the hell stage: one of the player's robots opposite one monster under the hell stage's
/// camera. A and D shift the robot, the arrows the monster, each only while the other stays in view; P starts the
/// fight and R clears it. Inside a running battle it only hides its pickers.
class HellModeScene final : public Component {
public:
    static void Describe(Type<HellModeScene>& type);

    static constexpr auto TitanframeFsmName = "monster";
    static constexpr auto MonsterFsmName = "monster_area_last_boss_01";

    void OnClickTitanframe(int iIndex);
    void OnClickMonster(int iIndex);

    Handle<ActorController> titanframe() const { return m_acTitanframe; }
    Handle<ActorController> mob() const { return m_acMob; }
    const List<Ref<const TitanframeData>>& titanframes() const { return m_listTitanframes; }
    const List<Ref<const MonsterData>>& monsters() const { return m_listMonsters; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine CoStart();
    Routine CoLoadTable();
    void InitTestScene();
    void CreateTitanframe(const Ref<const TitanframeData>& row);
    void CreateMonster(const Ref<const MonsterData>& row);
    void FrameBoth() const;
    void CheckMaxDistanceBetweenTitanframe() const;
    void Clear();

    Handle<Dropdown> m_dropdownTitanframeSelect;
    Handle<Dropdown> m_dropdownMonsterSelect;
    List<Ref<const TitanframeData>> m_listTitanframes;
    List<Ref<const MonsterData>> m_listMonsters;
    Handle<ActorController> m_acTitanframe;
    Handle<ActorController> m_acMob;
    Handle<HellModeCamera> m_CameraPath;
    Handle<Node> m_trTitanframePos;
    Handle<Node> m_trMobPos;
    Handle<Node> m_rectTitanframe;
    Handle<Node> m_rectMonster;
    int m_MonsterSize = 15;
};

} // namespace orvex
