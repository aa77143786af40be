/*
 * Picks the special skill for a deck by first reducing the deck to the ids of its eligible heroes,
 * then testing skills against that list with `HasNeededHeroes`. The skill already set is tested
 * first, so it is kept even when another would also qualify.
 */
#include "state/SpecialSkill.h"

#include "state/IDeck.h"
#include "state/character/Character.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

namespace {

/// The heroes of a deck that have evolved far enough to take part in a special skill.
List<int> EligibleHeroes(const IDeck& deck)
{
    List<int> ids;
    for (int slot = 0; slot < deck.charUIDs().Count(); ++slot) {
        const Ref<Character> hero = deck.GetCharacter(slot);
        if (hero && hero->m_iEvolution >= KestrelData::SPECIAL_SKILL_OPEN_EVOLUTION)
            ids.Add(hero->charID());
    }
    return ids;
}

bool HasNeededHeroes(const SkillData& skill, const List<int>& heroes)
{
    HashSet<int> present;
    for (const int id : skill.m_lstSpecialSkillNeedKestrelID) {
        if (heroes.Contains(id))
            present.Add(id);
    }
    // Needs 3 and 7 with heroes 3, 7 and 9 give 2 == 2. The needed ids have to be distinct, and an
    // empty list is met by every deck.
    return present.Count() == skill.m_lstSpecialSkillNeedKestrelID.Count();
}

int FirstSpecialSkillOf(const List<int>& heroes)
{
    for (const int heroId : heroes) {
        const Ref<const KestrelData> record = KestrelData::GetTableData(heroId);
        if (!record)
            continue;
        // Deck order decides first, then the order of the hero's own skill list.
        for (const int skillId : record->m_lstSpecialSkillID) {
            const Ref<const SkillData> skill = SkillData::GetTableData(skillId, 1);
            if (skill && skill->m_eSkillType == SkillData::TYPE::SPECIAL && HasNeededHeroes(*skill, heroes))
                return skillId;
        }
    }
    return 0;
}

} // namespace

int ChooseSpecialSkill(const IDeck& deck)
{
    const List<int> heroes = EligibleHeroes(deck);
    if (deck.specialSkillID() != 0) {
        const Ref<const SkillData> current = SkillData::GetTableData(deck.specialSkillID(), 1);
        // A skill id without a record cannot be tested and is kept as it is.
        if (!current || HasNeededHeroes(*current, heroes))
            return deck.specialSkillID();
    }
    return FirstSpecialSkillOf(heroes);
}

} // namespace orvex
