/*
 * Builds one actor's skills and finds them again. InitSkill empties the actor's skills and refills
 * m_dicSkill from the character's list, then adds the hidden skill if it is open; AddSpecialSkill
 * can put in a further object made elsewhere. Lookups by slot or by manual skill first turn an
 * index into a skill ID, with 0 for none, and then go through GetSkillObject. The cooldown methods
 * pass their call on to the skills in the dictionary.
 */
#include "battle/actors/ActorController.h"
#include "battle/combat/HiddenSkill.h"
#include "battle/combat/SkillObject.h"
#include "state/character/Character.h"

namespace orvex {

namespace {

/// 0 unless it is a hero that has evolved far enough.
int OpenHiddenSkillID(const Character& character)
{
    constexpr int slot = KestrelData::SKILL_INDEX_HIDDEN_SKILL;
    const int id = character.m_kestrelData() ? character.m_kestrelData()->m_arrSkillIDs.Get(slot) : 0;
    // Without a positive ID no row is asked for, and without a row the skill stays shut. With
    // m_iHiddenGrade at 4, evolution 3 gives 0 and evolution 4 gives the ID.
    const auto row = id > 0 ? character.GetSkillData(slot, false) : nullptr;
    return row && character.m_iEvolution >= row->m_iHiddenGrade ? id : 0;
}

const List<int>& SpecialSkillsOf(const Ref<Character>& character)
{
    // Static, so that the reference returned stays valid when there is no character or no data.
    static const List<int> none;
    return character && character->m_kestrelData() ? character->m_kestrelData()->m_lstSpecialSkillID : none;
}

} // namespace

void ActorController::InitSkill()
{
    ClearSkill();
    if (!m_character)
        return;
    const List<int>& ids = m_character->listSkills();
    for (int slot = 0; slot < ids.Count(); ++slot)
        AddSkill(slot, ids[slot]);

    if (const int hiddenID = OpenHiddenSkillID(*m_character)) {
        AddSkill(KestrelData::SKILL_INDEX_HIDDEN_SKILL, hiddenID);
        // The bus takes only a WeakRef, so m_hiddenSkill is what keeps the listener alive.
        m_hiddenSkill = MakeRef<HiddenSkill>(this, SkillData::GetTableData(hiddenID, 1));
        ActorSituationManager::AddListener(m_hiddenSkill);
    }
}

void ActorController::AddSkill(int iSkillIndex, int iSkillID)
{
    // The key is the skill ID and not the slot, so an ID that stands in two slots ends up with the
    // later object.
    if (const auto skill = SkillObject::CreateSkill(iSkillIndex, iSkillID, this))
        m_dicSkill.Set(iSkillID, skill);
}

void ActorController::AddSpecialSkill(const Ref<SkillObject>& skillObject)
{
    if (!skillObject)
        return;
    skillObject->AddListCasterCtrl(this);
    m_dicSkill.Set(skillObject->skillID(), skillObject);
}

Ref<SkillObject> ActorController::GetSkillObject(int iSkillID) const
{
    return iSkillID > 0 ? m_dicSkill.Get(iSkillID) : nullptr;
}

Ref<SkillObject> ActorController::GetSkillObjectFromID(int iSkillID) const
{
    return GetSkillObject(iSkillID);
}

Ref<SkillObject> ActorController::GetSkillObjectFromIndex(int iIndex) const
{
    return GetSkillObject(SkillIndexToID(iIndex));
}

Ref<SkillObject> ActorController::GetSkillObjectManual() const
{
    return m_character ? GetSkillObjectFromIndex(m_character->characterData()->manualSkillIndex()) : nullptr;
}

Ref<SkillObject> ActorController::GetSkillObjectManual2() const
{
    return m_character ? GetSkillObjectFromIndex(m_character->characterData()->manualSkillIndex2()) : nullptr;
}

int ActorController::SkillIndexToID(int iIndex) const
{
    // GetSkillObject takes 0 for no skill, so a slot that does not exist ends in null.
    if (!m_character || !m_character->characterData()->m_arrSkillIDs.HasIndex(iIndex))
        return 0;
    return m_character->characterData()->skillIndexToID(iIndex);
}

int ActorController::SpecialSkillIndexToID(int iIndex) const
{
    return SpecialSkillsOf(m_character).Get(iIndex);
}

int ActorController::GetSpecialSkillID() const
{
    // Being in the character's list is not enough: the skill must also have been added to
    // m_dicSkill.
    return SpecialSkillsOf(m_character).Find([this](int id) { return m_dicSkill.ContainsKey(id); });
}

void ActorController::ResetSkillCoolDown(bool isInit)
{
    for (const auto& [id, skill] : m_dicSkill)
        skill->ResetSkillCoolDown(isInit);
}

void ActorController::PauseSkillCoolDown(bool isPause)
{
    for (const auto& [id, skill] : m_dicSkill)
        skill->PauseSkillCoolDown(isPause);
}

void ActorController::SetGlobalCool(GLOBAL_COOL_TYPE eType)
{
    for (const auto& [id, skill] : m_dicSkill)
        skill->SetGlobalCool(eType);
}

void ActorController::AddSkillCooltime(float fTime)
{
    for (const auto& [id, skill] : m_dicSkill) {
        if (skill->type() == CAST_TYPE::MANUAL_SKILL)
            skill->AddCoolDown(fTime);
    }
}

} // namespace orvex
