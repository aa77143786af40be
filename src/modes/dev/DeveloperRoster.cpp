/*
 * Checks on every update whether the tables can be read, and then fills the player state a single
 * time. Robots are replaced as a whole, while heroes are only added where missing.
 */
#include "modes/dev/DeveloperRoster.h"

#include "platform/runtime/Reflect.h"
#include "protocol/robot/RobotRecords.h"
#include "state/UserManager.h"
#include "tables/Vorn5DataManager.h"
#include "tables/records/heroes/KestrelData.h"
#include "tables/records/robots/TitanframeData.h"

namespace orvex {

REFLECT(DeveloperRoster, Component) {}

void DeveloperRoster::OnUpdate()
{
    if (m_isFilled || TitanframeData::dataDictionary().IsEmpty() ||
        Vorn5DataManager::currentStatus() == Vorn5DataManager::STATUS::LOADING)
        return;
    // From here on, each later update returns at the check above.
    m_isFilled = true;
    FillRobots();
    FillHeroes();
}

void DeveloperRoster::FillRobots()
{
    UserManager::ClearTitanframeInfo();
    bool isFirst = true;
    for (const auto& [id, row] : TitanframeData::dataDictionary()) {
        auto record = S_TITANFRAME::CreateBuilder();
        // std::exchange hands out true for the first row and false from then on, so exactly one
        // robot is equipped.
        record.SetId(id).SetEquip(std::exchange(isFirst, false));
        record.SetEnergy(0).SetEnergyTime(0).SetEnergyInitTime(0).SetChargeCount(0);
        record.SetEquip1Id(0).SetEquip2Id(0).SetEquip3Id(0).SetEquip4Id(0).SetEquip5Id(0).SetEquip6Id(0);
        UserManager::SetTitanframeInfo(record.Build());
    }
}

void DeveloperRoster::FillHeroes()
{
    for (const auto& [id, row] : KestrelData::dataDictionary()) {
        // A hero that already has a character id is passed over, so it is not added twice.
        if (!UserManager::GetCharacterID(id))
            UserManager::AddCharacter(id);
    }
}

} // namespace orvex
