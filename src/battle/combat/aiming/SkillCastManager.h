#pragma once

#include "battle/combat/SkillObject.h"
#include "foundation/SingletonComponent.h"

#include <optional>

namespace orvex {

class DrawerBase;

/// The one skill that the player is aiming by hand. The battle stands still meanwhile.
///
///     idle -BeginCast-> started -ShowCastIndicator-> following the finger -EndCast or CancelCast-> idle
///
/// A skill whose area lies around its target is aimed with a hidden dummy enemy, which `EndCast` hands to the
/// reservation.
class SkillCastManager final : public SingletonComponent<SkillCastManager> {
public:
    ENUM(ETargetType, NONE, KESTREL, ENEMY = 4, ALL);

    static constexpr auto DUMMY_FSM_NAME = "monster_dummy";
    static constexpr int DUMMY_MONSTER_ID = 12999900;

    static void Describe(Type<SkillCastManager>& type);

    bool IsStartCast() const { return static_cast<bool>(ownerController); }
    Handle<IActorController> OwnerController() const;
    bool IsShowCastIndicator() const { return isShowCastIndicator; }
    ETargetType GetSkillTargetType() const;

    /// The id counts for the special skill's slot only. A skill on the caster itself is reserved at once.
    void BeginCast(Handle<ActorController> actorController, int iSkillIndex, int iSkillID);
    void ShowCastIndicator() { isShowCastIndicator = true; }
    void EndCast();
    void CancelCast();
    /// Whether the last aim to end was cast, and not given up.
    bool WasLastAimCast() const { return wasLastAimCast; }

    /// The finger that takes the aim up leads it until it ends: the ring follows it, and only its lift lets the aim
    /// go. The skill's own drag takes it up, or the press on the ground that an aim begun by a tap waits for. Whether
    /// the finger leads the aim now: another finger's touch passes it by.
    bool TakeUpBy(int fingerId);
    /// Whether that finger leads the aim, and another's touches are to pass it by.
    bool IsLedBy(int fingerId) const { return aimingFinger == fingerId; }
    /// Where the leading finger is in this frame, in the frame of its lift too; where no finger has taken the aim up,
    /// as a lesson's scripted aim, the first touch.
    std::optional<Vector2> AimingTouch() const;

    void UpdateLookAt();
    /// Aims at what a camera shows at a point of the screen.
    void AimAt(const Camera& camera, Vector2 screenPoint);
    void UpdateHighlight(bool forceUpdate);
    /// The aim point, brought within the skill's range.
    Vector3 GetDummyPosition(Vector3 targetPos) const;
    /// The centre and radius of the circle that an aim at a point draws on the ground; nothing for another aim.
    std::optional<std::pair<Vector3, float>> AimedCircle() const;
    Vector2 GetInputPosition();
    void EnableHPGuage(bool enable);

    /// A close-up of the caster during the aim.
    void FocusActor();
    void UnfocusActor();

private:
    /// The target of a one-target skill, with its marker.
    struct HitObject {
        void SetHitObject(int skillIndex, const Ref<SkillObject>& skillObject,
                          Handle<IActorController> actorController);
        void RemoveHitObject(const Ref<SkillObject>& skillObject);
        Handle<ActorController> MarkedActor(const Ref<SkillObject>& skillObject) const;

        Handle<IActorController> hitController;
    };

    void OnLateUpdate() override;

    /// Stretched while the caster's target is a multi-part boss.
    float aimRange() const;
    float DistanceTo(Handle<IActorController> actor) const;
    void Choose(Handle<IActorController> target) { hitObject.SetHitObject(skillIndex, skillObject, target); }
    void KeepTargetInRange();
    void SetUpDummy();
    Handle<IActorController> FirstAimTarget() const;
    uint32_t PickMask() const;
    void ChoosePicked(Handle<Node> picked, float range);
    void ChooseNearest(float range);
    void LightTarget(Handle<IActorController> target);

    Handle<ActorController> ownerController;
    int skillIndex = -1;
    Ref<SkillObject> skillObject;
    HitObject hitObject;
    Vector3 lookAtPos;
    Vector2 lastInputPos;
    std::optional<int> aimingFinger;
    /// How far along the finger's ray the ground was last met.
    float lastGroundHeight = 5.779f;
    TargetList targetList;
    Handle<ActorController> dummyController;
    Handle<DrawerBase> dummySkillIndicator;
    bool isShowCastIndicator = false;
    bool wasLastAimCast = false;
};

} // namespace orvex
