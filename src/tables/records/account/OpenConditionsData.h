#pragma once

#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"

namespace orvex {

/// What a player must have reached before a piece of content opens.
class OpenConditionsData final : public TableData<int, OpenConditionsData> {
public:
    static constexpr auto TABLE_NAME = "CONTENT_OPEN_CONDITION";
    static void Describe(Type<OpenConditionsData>& type);

    ENUM(OWN_TYPE, NONE = -1, KESTREL = 1, KESTREL_EVOLUTION, ITEM, GOLD_CURRENT, GOLD_ACCUM, CRYSTAL_CURRENT,
         CRYSTAL_ACCUM, HONOR_CURRENT, HONOR_ACCUM);
    ENUM(CONSUME_TYPE, GOLD, STAMINA, CRYSTAL, HONOR);

    /// The account level that the condition asks for.
    int iConUserLevel() const;
    /// Whether the player meets it. With `bOpenPopup`, a stage that is still to be cleared is pointed out.
    bool CheckCondition(bool bOpenPopup) const;

    int m_iConUserExp = 0;
    /// Below 1 for none.
    int m_iClearStageID = 0;
    DIFFICULTY m_eClearStageDiff{};
    /// 0 in the file: derived from the experience on first use.
    mutable int m_iConUserLevel = 0;
};

} // namespace orvex
