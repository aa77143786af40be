#pragma once

#include "battle/actors/IActorController.h"
#include "tables/records/characters/CharacterStats.h"
#include "tables/records/skills/SkillData.h"

#include <functional>
#include <optional>

namespace orvex {

using TargetList = List<Handle<IActorController>>;
/// Tests a candidate, given the centre of the range, the candidate, their squared gap and the centre's scale.
using FuncRangeCheck =
    std::function<bool(Handle<Node> transPoint, Handle<Node> transTarget, float fSqrDistance, float scale)>;

/// How far a search for targets goes, beyond what a `TargetCondition` says.
struct TargetSearch {
    FuncRangeCheck CheckRange;
    int iTargetCount = 1;
    bool bIncludeDead = false;
    bool bIncludeCamp = true;
    // An `ENEMY_WITH_TARGET` search fails when the given target does not qualify: around the caster with the first of
    // these, around the target with the second. The second also needs that target to be alive and on the field.
    bool bCheckCasting = false;
    bool bCheckTargetCtrl = true;
};

/// A push of the targets away from the caster. A distance of 0 is none.
struct Knockback {
    static constexpr float DefaultDuration = 0.1f;
    static Knockback From(const Ref<const SkillData::ThrowData>& throwData);

    float fThrowDistance = 0;
    float fThrowDuration = 0;
};

/// In whose name an effect works, and who is credited with it.
struct EffectSource {
    /// The caster, the shooter, or the bearer of a buff.
    Handle<ActorController> selfCtrl;
    /// Those who cast a team skill together.
    ActorList lstCasterCtrl;
    /// For a buff, who gave it. Without a character, that of `selfCtrl` stands in.
    Handle<IActorController> ctrlCaster;
    Ref<Character> charCaster;
    Ref<const SkillData> skillData;
    /// The damage that set a buff off. It makes a damage effect a reflected hit.
    float fEffectValue = 0;
    bool bBuff = false;
};

/// The effect engine: whom an effect row reaches, how strongly, and what it does to them. It keeps no state.
class SkillEffectObject {
public:
    using FuncRangeCheck = orvex::FuncRangeCheck;
    using Effect = Ref<const SkillEffectData>;
    /// Actors with their squared gaps to the centre of a range.
    using Candidates = List<KeyValue<Handle<IActorController>, float>>;

    // Targeting (SkillEffectObject.Targeting.cpp)

    /// Appends to the list, and is true unless that stays empty. Without a list it only tells whether there is a
    /// target.
    static bool GetTargets(Handle<IActorController> casterCtrl, Handle<IActorController> targetCtrl,
                           const TargetCondition& targetCondition, const TargetSearch& search, TargetList* lstTargets);
    /// Whom a row would hit now. A row without a shape has the range of `funcSkillRange`.
    static TargetList GetTargetListInRange(const SkillEffectData& data, Handle<ActorController> casterCtrl,
                                           Handle<IActorController> targetCtrl, const FuncRangeCheck& funcSkillRange);
    static Candidates FilterConditions(const List<CharacterCondition>& lstTargetConditions,
                                       const IActorController::Distances& dicDistances);
    /// Stable.
    static Candidates SortOrder(TargetCondition::TARGET_ORDER eTargetOrder, Candidates dicDistances);
    static bool IsEnoughActorCondition(const CharacterCondition& condition, const Ref<Character>& character);
    static bool IsSameTarget(const SkillEffectData& data, const Effect& otherData);

    // The shapes (SkillEffectObject.Ranges.cpp). The scale counts in hell mode only.

    static bool CheckCircleRange(const SkillEffectData& data, Handle<Node> transPoint, Handle<Node> transTarget,
                                 float fSqrDistance, float scale);
    static bool CheckArcRange(const SkillEffectData& data, Handle<Node> transPoint, Handle<Node> transTarget,
                              float fSqrDistance, float scale);
    static bool CheckSquareRange(const SkillEffectData& data, Handle<Node> transPoint, Handle<Node> transTarget,
                                 float fSqrDistance, float scale);
    static bool CheckProjectileRange(const SkillEffectData& data, Handle<Node> transPoint, Handle<Node> transTarget,
                                     float fSqrDistance, float scale);
    /// In degrees; negative when `to` points away from `right`.
    static float CalcAngle(Vector3 from, Vector3 to, Vector3 right);
    static float CalcAngle360(Vector3 from, Vector3 to, Vector3 right);

    // Effects (SkillEffectObject.Effects.cpp)

    /// Searches and applies. Gives all that it found, those who dodged too; nothing for a row that shoots instead.
    static std::optional<TargetList> ApplyEffects(const Effect& data, Handle<ActorController> casterCtrl,
                                                  const ActorList& lstCasterCtrl, Handle<IActorController> targetCtrl,
                                                  Knockback knockback, bool bCheckHit,
                                                  const Ref<const SkillData>& skillData,
                                                  const FuncRangeCheck& funcSkillRange);
    /// Applies a row to the targets of the row before it.
    static void ApplyEffects(const Effect& data, Handle<ActorController> casterCtrl, Knockback knockback,
                             bool bCheckHit, const Ref<const SkillData>& skillData, const TargetList& listTargets);
    /// Lets the target dodge, tells the meter, and applies the row. False for a miss.
    static bool Strike(const Effect& data, const EffectSource& source, Handle<IActorController> targetCtrl,
                       bool bCheckHit);
    static void ApplyEffect(const Effect& data, EffectSource source, Handle<IActorController> targetCtrl);
    /// Applies a buff's row in the name of its bearer. False without a bearer, and when its chance fails.
    static bool ApplyBuffEffects(const Effect& data, Handle<ActorController> buffCtrl,
                                 Handle<ActorController> casterCtrl, const Ref<Character>& casterChar,
                                 const Ref<const SkillData>& skillData, Handle<IActorController> targetCtrl,
                                 float fEffectValue);
    /// Wakes the target when its last stun, sleep or seal has ended.
    static void ReleaseEffect(const Effect& data, Handle<ActorController> casterCtrl,
                              Handle<IActorController> targetCtrl, const Ref<const SkillData>& skillData);
    static void ShootProjectile(const Effect& data, Handle<ActorController> casterCtrl,
                                const Ref<const SkillData>& skillData);

    // Amounts (SkillEffectObject.Values.cpp). A missing character reads as 0.

    /// The power of a blow or a heal, from the live combat values.
    static float GetEffectValue(const SkillEffectData& data, const Ref<Character>& charSelf,
                                const ActorList& lstCasterCtrl, const Ref<Character>& charTarget,
                                const Ref<Character>& charCaster, float fEffectValue);
    static float GetBuffStatValue(const SkillEffectData& data, const Ref<Character>& charSelf,
                                  const Ref<Character>& charTarget, const Ref<Character>& charCaster,
                                  float fEffectValue);
    static void GetStatsEffect(const SkillEffectData& data, CharacterStats& addedStats, CharacterStats& multiplyStats,
                               const Ref<Character>& charSelf, const Ref<Character>& charTarget,
                               const Ref<Character>& charCaster);
    /// The capacity of a shield; 0 for any other row.
    static float GetDamageAbsorb(const SkillEffectData& data, const Ref<Character>& charCaster,
                                 const Ref<Character>& charTarget);

private:
    // SkillEffectObject.Summons.cpp
    static void SummonMonsters(const SkillEffectData& data, Handle<ActorController> selfCtrl);
    static bool SummonClones(const SkillEffectData& data, const EffectSource& source,
                             Handle<IActorController> targetCtrl);
};

} // namespace orvex
