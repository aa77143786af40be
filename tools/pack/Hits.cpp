/*
 * Matches two sides by name: the animation states of a model provide hits, and the skills of a
 * hero need them. Both sides build the name through HitName, so they meet only if the template's
 * path and the hero's model path agree. The pack compares them once all makers have run.
 */
#include "tools/pack/Hits.h"

#include "battle/actors/ActorObject.h"
#include "battle/combat/SkillObject.h"
#include "platform/runtime/Format.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/skills/SkillGroupData.h"

namespace orvex::pack {
namespace {

constexpr std::string_view kHit = "hit";

// The ending is cut, so a path with or without it gives the same name: "Hero/Kes.prefab" and
// "Hero/Kes" with attack 2 both give "Hero/Kes#2".
std::string HitName(std::string_view modelPath, int attackIndex)
{
    return Format("{0}#{1}", modelPath.substr(0, modelPath.rfind(".prefab")), attackIndex);
}

bool CallsHit(const ClipState& state)
{
    return state.clip && state.clip->events.Exists([](const ClipEvent& event) { return event.method == "Hit"; });
}

void NeedHitsOfSkill(Pack& pack, const std::string& modelPath, const SkillGroupData& skill, const Place& place)
{
    for (const auto& level : skill.Skills()) {
        if (!level || level->m_eSkillType != SkillData::TYPE::ACTIVE)
            continue;
        // One level without an animation ends the check of the whole skill, so its later levels
        // add no needs.
        if (level->m_lstAnimationIndexes.IsEmpty())
            return pack.ReportHollow(place, Format("the skill {0} has no animation, and so no Hit", level->TID()));
        for (const int index : level->m_lstAnimationIndexes)
            pack.Need(kHit, HitName(modelPath, index), place);
    }
}

} // namespace

void ProvideHits(Pack& pack, const std::string& templatePath, const Node& root)
{
    const auto animator = root.GetComponent<Animator>();
    if (!root.GetComponent<ActorObject>() || !animator || !animator->controller())
        return;
    for (const ClipState& state : animator->controller()->states.FindAll(CallsHit)) {
        for (int index = 0; index < ActorObject::AttackCount; ++index) {
            if (AnimationHash(state.name) == ActorObject::AttackToHash(index))
                pack.Provide(kHit, HitName(templatePath, index));
        }
    }
}

void NeedHits(Pack& pack, const KestrelData& hero, const SkillsById& skills, const Place& place)
{
    for (const int id : hero.m_arrSkillIDs) {
        if (const auto skill = skills.Get(id))
            NeedHitsOfSkill(pack, hero.m_szModelPath, *skill, place);
    }
    // A special's index follows from its position in the list, not from its ID: the first takes
    // the maximum itself, the second one more.
    for (int special = 0; special < hero.m_lstSpecialSkillID.Count(); ++special)
        pack.Need(kHit, HitName(hero.m_szModelPath, SkillObject::MAX_KESTREL_SKILL_ANIMATION_INDEX + special), place);
}

} // namespace orvex::pack
