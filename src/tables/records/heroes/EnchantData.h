#pragma once

#include "tables/TableData.h"
#include "tables/records/Vocabulary.h"

#include <string>

namespace orvex {

/// What an enchant slot offers: the thing it raises, and the colour and class that earn a bonus.
class EnchantData final : public TableData<int, EnchantData> {
public:
    static constexpr auto TABLE_NAME = "TRAINING_SLOT_SET";
    static void Describe(Type<EnchantData>& type);

    using ENCHANTTYPE = orvex::ENCHANTTYPE;

    ENCHANTTYPE enchantType() const;
    /// The equipment slot or the skill slot that is raised; 0 for the hero itself.
    int enchantPart() const;

    int m_iSlotId = 0;
    /// 0 to 5: an equipment slot. 6 to 9: skills 1 to 4. Anything else: the hero.
    int m_iEnchantType = 0;
    KESTREL_COLOR m_eColor{};
    /// In millionths.
    int m_iColorBonus = 0;
    std::string m_sColorDefaultString;
    std::string m_sColorActiveString;
    KESTREL_POSITION m_ePosition{};
    /// In millionths.
    int m_iPosionBonus = 0;
    std::string m_sPositionDefaultString;
    std::string m_sPositionActiveString;
};

} // namespace orvex
