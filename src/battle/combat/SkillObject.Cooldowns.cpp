/*
 * Times the skill's own cool-down and those that skills share by side and slot. Both are kept as
 * end times on the Time::time() clock, so nothing is counted down and the rest is worked out when
 * asked. InitGlobalCooltime has to fill the slot lists before a slot can cool, and SetGlobalCool
 * ties a skill to a list and an index. One common end time for both sides lies over the slots that
 * take it.
 */
#include "battle/combat/SkillObject.h"
#include "foundation/DefineData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "tables/records/heroes/KestrelData.h"

namespace orvex {

namespace {

constexpr int GlobalSlotCount = 8;
/// The slot of both manual skills and of the special skill.
constexpr int MainSlot = 1;

} // namespace

// Skills point at these lists, not at their elements, so resizing or clearing a list leaves those
// pointers valid.
SkillObject::GlobalCooltimes SkillObject::s_arrPartyGlobalCooltimes;
SkillObject::GlobalCooltimes SkillObject::s_arrEnemyGlobalCooltimes;

float SkillObject::RemainCoolTime() const
{
    // A pause freezes the clock at its start: with the end at 20 and a pause from 12, this stays
    // 8.
    return Math::Max(m_fCoolDownTime - (m_bisPauseSkillCoolDown ? m_fPauseStartTime : Time::time()), 0.0f);
}

bool SkillObject::IsSkillCoolDown() const
{
    return m_fCoolDownTime > Time::time();
}

void SkillObject::StartCoolDown()
{
    m_fCoolStartTime = Time::time();
    m_fCoolDownTime = m_fCoolStartTime + CoolTime();
}

void SkillObject::ResetSkillCoolDown(bool isInit)
{
    // Normal attacks are ready at once, whatever isInit says.
    if (m_eSkillType == CAST_TYPE::NORMAL_ATTACK) {
        m_fCoolStartTime = m_fCoolDownTime = 0;
        return;
    }
    m_fCoolStartTime = Time::time();
    m_fCoolDownTime = m_fCoolStartTime + (isInit ? m_skillData->m_fStartCoolTime : 0);
}

void SkillObject::PauseSkillCoolDown(bool isPause)
{
    // Repeating the present state changes nothing; a second pause would otherwise move the start
    // of the first.
    if (std::exchange(m_bisPauseSkillCoolDown, isPause) == isPause)
        return;
    const float now = Time::time();
    if (isPause) {
        m_fPauseStartTime = now;
        return;
    }
    // The end moves by the length of the pause: 20 with a pause from 12 to 15 becomes 23, and 8
    // still remain.
    m_fCoolDownTime += now - std::exchange(m_fPauseStartTime, 0);
    m_fCoolStartTime = now;
}

void SkillObject::ApplyAttackSpeed(float fAttackSpeed)
{
    const float span = m_fCoolDownTime - m_fCoolStartTime;
    if (fAttackSpeed <= 0 || span <= 0)
        return;
    const float now = Time::time();
    // The unspent share of the cool-down is laid out anew at the given speed. With a cool-down of
    // 10 begun at 0, now 4 and speed 2, 10 * 0.6 / 2 = 3 remain, so it ends at 7.
    m_fCoolDownTime = CoolTime() * (1 - (now - m_fCoolStartTime) / span) / fAttackSpeed + now;
}

void SkillObject::GlobalCooltime::StartCommonCool()
{
    s_fCommonCooldownTime = Time::time() + GLOBAL_COMMON_COOLTIME;
}

void SkillObject::GlobalCooltime::InitCooltime(float fCooltime, bool bApplyCommonCool)
{
    m_fCooltime = fCooltime;
    m_fCooldownTime = 0;
    m_bApplyCommonCool = bApplyCommonCool;
}

void SkillObject::GlobalCooltime::StartCooldown()
{
    m_fCooldownTime = Time::time() + m_fCooltime;
}

float SkillObject::GlobalCooltime::remainCooltime() const
{
    // The later end counts, not the sum: at 10, with its own end at 10.2 and the common one at
    // 10.5, 0.5 remains, or 0.2 without the common cool.
    const float end = m_bApplyCommonCool ? Math::Max(m_fCooldownTime, s_fCommonCooldownTime) : m_fCooldownTime;
    return Math::Max(end - Time::time(), 0.0f);
}

void SkillObject::InitGlobalCooltime()
{
    GLOBAL_COMMON_COOLTIME = DefineData<float>::GetValue("GLOBAL_COOL_COMMON");
    GlobalCooltime::s_fCommonCooldownTime = 0;
    s_arrPartyGlobalCooltimes.Resize(GlobalSlotCount);
    s_arrEnemyGlobalCooltimes.Resize(GlobalSlotCount);
    for (int slot = 0; slot < GlobalSlotCount; ++slot) {
        const float seconds = DefineData<float>::GetValue(DEFINE_ID_GLOBAL_COOL_ID_PREFIX + std::to_string(slot));
        // The party's main slot starts free of the common cool until
        // ApplyCommonCoolToPartyMainSkill turns it on.
        s_arrPartyGlobalCooltimes[slot].InitCooltime(seconds, slot != MainSlot);
        s_arrEnemyGlobalCooltimes[slot].InitCooltime(seconds, true);
    }
}

void SkillObject::ApplyCommonCoolToPartyMainSkill(bool bApply)
{
    if (s_arrPartyGlobalCooltimes.HasIndex(MainSlot))
        s_arrPartyGlobalCooltimes[MainSlot].ApplyCommonCool(bApply);
}

SkillObject::GlobalCooltime SkillObject::GetPartyMainGlobalCooltime()
{
    return s_arrPartyGlobalCooltimes.Get(MainSlot);
}

float SkillObject::GetGlobalCooltime(const GlobalCooltimes* arr, int i)
{
    return arr ? arr->Get(i).cooltime() : 0;
}

float SkillObject::RemainGlobalCooltime(const GlobalCooltimes* arr, int i)
{
    return arr ? arr->Get(i).remainCooltime() : 0;
}

void SkillObject::StartGlobalCooldown(GlobalCooltimes* arr, int i)
{
    if (arr && arr->HasIndex(i))
        arr->At(i).StartCooldown();
}

void SkillObject::SetGlobalCool(GLOBAL_COOL_TYPE eType)
{
    using enum GLOBAL_COOL_TYPE;
    if (eType == PARTY || eType == PARTY_COMBINED)
        m_arrGlobalCooltimes = &s_arrPartyGlobalCooltimes;
    else if (eType == ENEMY || eType == ENEMY_COMBINED)
        m_arrGlobalCooltimes = &s_arrEnemyGlobalCooltimes;
    else
        m_arrGlobalCooltimes = nullptr;

    // An active skill at index 3 gets slot 3 with PARTY but slot 1 with PARTY_COMBINED. Skills
    // neither special nor active keep the index they had, at first -1, which is no slot.
    if (m_skillData->m_eSkillType == SkillData::TYPE::SPECIAL) {
        m_iGlobalCoolIndex = MainSlot;
    } else if (m_skillData->m_eSkillType == SkillData::TYPE::ACTIVE) {
        const bool isMain = eType == PARTY_COMBINED || eType == ENEMY_COMBINED ||
                            m_iSkillIndex == KestrelData::SKILL_INDEX_MANUAL_SKILL2;
        m_iGlobalCoolIndex = isMain ? MainSlot : m_iSkillIndex;
    }
}

void SkillObject::StartGlobalCooldown()
{
    StartGlobalCooldown(m_arrGlobalCooltimes, m_iGlobalCoolIndex);
    // Slot 0 and a skill without a slot leave the common cool alone.
    if (m_iGlobalCoolIndex > 0)
        GlobalCooltime::StartCommonCool();
}

namespace {

const FrameStep restoreDefaults(Phase::Shutdown, "global cooldowns", &SkillObject::RestoreDefaults);

} // namespace

void SkillObject::RestoreDefaults()
{
    GLOBAL_COMMON_COOLTIME = 0.5f;
    GlobalCooltime::s_fCommonCooldownTime = 0;
    s_arrPartyGlobalCooltimes.Clear();
    s_arrEnemyGlobalCooltimes.Clear();
}

} // namespace orvex
