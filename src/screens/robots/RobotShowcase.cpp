/*
 * Borrows robot models from the object pool, stands them under a given node, alternates their
 * waiting and striking, and fills stat labels. It keeps no state of its own: the caller holds the
 * model handle and the time of the next strike, passes both back in, and returns the model when
 * done.
 */
#include "screens/robots/RobotShowcase.h"

#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorObject.h"
#include "foundation/StringData.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "state/character/Character.h"
#include "tables/records/characters/ICharacterData.h"
#include "tables/records/skills/SkillData.h"

namespace orvex::RobotShowcase {

namespace {

constexpr auto Thousands = "N0";

} // namespace

void ReturnModel(Handle<ActorObject>& model)
{
    // The handle is emptied before the pool receives the model, so a second call does nothing.
    if (model)
        ObjectPoolManager::PushInstance(std::exchange(model, nullptr));
}

Handle<ActorObject> TakeModel(const std::string& path, const Handle<Node>& root, Vector3 position, Vector3 rotation)
{
    const Handle<ManagedObject> instance = ObjectPoolManager::PopInstance(path);
    const Handle<ActorObject> model = Cast<ActorObject>(instance);
    if (!model) {
        // An instance of another type goes back to the pool, as the caller gets no handle to
        // return it by.
        if (instance)
            ObjectPoolManager::PushInstance(instance);
        return nullptr;
    }
    // A pooled model can still carry the layer, colour and speed of its last use, so these are set
    // anew.
    model->SetLayer(Layers::UI);
    model->RestoreColor();
    model->SetAniSpeed(1);
    model->node()->SetParent(root, false);
    model->node()->localPosition(position);
    model->node()->localEulerAngles(rotation);
    return model;
}

void UpdateIdleMotion(const Handle<ActorObject>& model, float& fNextIdleMotion, Vector2 interval)
{
    // The strike is not the waiting action, so later calls fall to the second branch, which
    // resumes waiting once the animation ends. With an interval of 3 to 5, a wait begun at time 10
    // ends between 13 and 15. The model must not be null.
    if (model->IsPlayAction(ACTOR_ACTION::WAIT)) {
        if (Time::time() > fNextIdleMotion)
            model->PlayAttack(IdleAttack);
    } else if (!model->isPlayAnimation()) {
        model->PlayAction(ACTOR_ACTION::WAIT);
        fNextIdleMotion = Time::time() + Random::Range(interval.x, interval.y);
    }
}

void SetStatLabels(const Handle<Label>& attack, const Handle<Label>& defence, const Handle<Label>& hp,
                   const Handle<Label>& speed)
{
    attack->text(StringData::GetLocalizedString("공격력"));
    defence->text(StringData::GetLocalizedString("방어력"));
    hp->text(StringData::GetLocalizedString("체 력"));
    speed->text(StringData::GetLocalizedString("공격속도"));
}

void SetStatValues(const Ref<Character>& robot, const Handle<Label>& attack, const Handle<Label>& defence,
                   const Handle<Label>& hp, const Handle<Label>& speed)
{
    // Without a robot the labels keep their earlier text.
    if (!robot)
        return;
    attack->text(ToText(robot->fAttackPhysic.Value(), Thousands));
    defence->text(ToText(robot->fDefencePhysic.Value(), Thousands));
    hp->text(ToText(robot->fCurHP.Value(), Thousands));
    const auto& skills = robot->characterData()->m_arrSkillIDs;
    // A robot without skills, or whose first skill has no level 1 record, shows an empty speed.
    const auto firstSkill = skills.Count() > 0 ? SkillData::GetTableData(skills[0], 1) : nullptr;
    speed->text(firstSkill ? ToText(firstSkill->m_fCoolTime) : "");
}

} // namespace orvex::RobotShowcase
