#pragma once

#include "foundation/ServerClock.h"
#include "foundation/VornDefines.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/heroes/KestrelExpData.h"
#include "tests/support/TableFixture.h"
#include "tests/support/World.h"

namespace orvex {

/// A player without heroes, a server clock that the test drives, and hero levels of 100 experience each.
class HeroFixture : public TableFixture {
protected:
    static constexpr int Hour = 3600;

    HeroFixture()
    {
        ServerClock::currentServerTime = World::StartTime();
        for (int level = 1; level <= KestrelExpData::MAX_KESTREL_LEVEL; ++level) {
            const auto row = AddRow<KestrelExpData>(level);
            row->m_iLevel = level;
            row->m_iExpTotal = level * 100;
        }
    }

    ~HeroFixture() override
    {
        UserManager::Instance()->LogOut();
        Character::s_dicNewChracterDic.Clear();
        ServerClock::currentServerTime = {};
    }

    /// Round base stats. Its skills are id * 10 + slot, its pieces item id * 100, and it grows by row `id`.
    static Ref<KestrelData> AddHeroRow(int id)
    {
        const auto row = AddRow<KestrelData>(id);
        GiveBaseStats(*row);
        row->m_iGrade = 1;
        row->m_iGrowID = id;
        row->m_iKestrelPieceID = id * 100;
        row->m_arrSkillIDs.Clear();
        for (int slot = 0; slot < KestrelData::MAX_KESTREL_SKILL_COUNT; ++slot)
            row->m_arrSkillIDs.Add(id * 10 + slot);
        return row;
    }

    static void GiveBaseStats(ICharacterData& row)
    {
        row.m_iAtkPhysic = 100;
        row.m_iAtkMagic = 40;
        row.m_iDefPhysic = 10;
        row.m_iDefMagic = 20;
        row.m_lHP = 1000;
        row.m_fCriticalRate = row.m_fDodgeRate = row.m_fHitRate = 1;
        row.m_fSpeed = 4;
        row.m_fNormalAttackSpeed = 1;
    }

    static void OwnHeroes(int count)
    {
        for (int id = 1; id <= count; ++id) {
            AddHeroRow(id);
            UserManager::AddCharacter(id);
        }
    }

    /// The server's stamp of now.
    static int Now() { return int((ServerClock::currentServerTime - ServerClock::SERVER_START_TIME).totalSeconds()); }
    static void Pass(int seconds) { ServerClock::currentServerTime += TimeSpan::FromSeconds(seconds); }

    World world;
};

} // namespace orvex
