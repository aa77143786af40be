/*
 * Registers the fields of a rift hero's snapshot for reflection, from id to orbs.
 */
#include "state/character/DimRiftKestrelInfo.h"

namespace orvex {

REFLECT(DimRiftKestrelInfo)
{
    FIELDS(Id, Evolution, Enchant, Equip1Lv, Equip2Lv, Equip3Lv, Equip4Lv, Equip5Lv, Equip6Lv);
    FIELDS(Skill1Lv, Skill2Lv, Skill3Lv, Skill4Lv, Skill5Lv, Skill6Lv, Exp, OrbID, OrbSerial);
}

} // namespace orvex
