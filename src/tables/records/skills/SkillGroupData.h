#pragma once

#include "tables/TableData.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

/// The levels of one skill. Keyed by skill id; `SkillData::GetTableData` picks a level.
class SkillGroupData final : public TableData<int, SkillGroupData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_SKILL";
    static constexpr bool isFolio = true;
    static void Describe(Type<SkillGroupData>& type);

    const List<Ref<SkillData>>& Skills() const { return m_lstSkills; }

    List<Ref<SkillData>> m_lstSkills;
};

} // namespace orvex
