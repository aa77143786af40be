/*
 * Reflects the list of levels that a skill's row stores.
 */
#include "tables/records/skills/SkillGroupData.h"

namespace orvex {

REFLECT(SkillGroupData, TableRow)
{
    FIELDS(m_lstSkills);
}

} // namespace orvex
