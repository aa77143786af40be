/*
 * Shows a hero's stats as rows copied from one template. InitCharacter removes the old rows, works
 * out damage per second and adds one row per stat, each with its own number format and a colour
 * for its group. OnCreate has to run first, because it finds the parent that the copies are placed
 * under.
 */
#include "screens/heroes/UIPopupCharacterDetailInfo.h"

#include "foundation/StringData.h"
#include "state/character/Character.h"
#include "tables/records/characters/ICharacterData.h"
#include "ui/widgets/UIUpgradeDescItem.h"

namespace orvex {

REFLECT(UIPopupCharacterDetailInfo, UIPopupWindowBase)
{
    FIELDS(m_objDetailItem, m_colorAttack, m_colorDefence, m_colorSubRate);
}

namespace {

constexpr auto Whole = "0";
constexpr auto Decimals = "0.##";
constexpr auto PercentFormat = "0.##%";
/// The rates are stored as percentages; the percent format multiplies by 100 again.
constexpr float PercentToRate = 0.01f;

} // namespace

void UIPopupCharacterDetailInfo::OnCreate()
{
    UIPopupWindowBase::OnCreate();
    // Copies become siblings of the template, which is why ClearInfos has to step over it.
    m_transItemRoot = m_objDetailItem->parent();
}

void UIPopupCharacterDetailInfo::InitCharacter(const Ref<Character>& charKestrel)
{
    ClearInfos();
    if (!charKestrel)
        return;
    const Character::Stats& stat = charKestrel->characterStat();
    const float fInterval = charKestrel->characterData() ? charKestrel->characterData()->m_fNormalAttackSpeed : 0;
    // Attack and penetration together, divided by the time between attacks: (100 + 20) / 0.5 gives
    // 240. Without a positive interval the plain attack value is shown, which avoids a division by
    // zero.
    const float fDamagePerSecond =
        fInterval > 0 ? (stat.m_fAttackPhysic + stat.m_fPenetrate) / fInterval : stat.m_fAttackPhysic;

    AddLine("STRING_CODE_STAT_PHYSIC_ATTACK", stat.m_fAttackPhysic, Whole, m_colorAttack);
    AddLine("STRING_CODE_STAT_PENETRATE", stat.m_fPenetrate, Whole, m_colorAttack);
    // This is the interval itself, so a lower number means faster attacks.
    AddLine("STRING_CODE_STAT_ATTACK_SPEED", fInterval, Decimals, m_colorAttack);
    AddLine("STRING_CODE_STAT_DAMAGE_PER_SEC", fDamagePerSecond, Whole, m_colorAttack);
    AddLine("STRING_CODE_STAT_HITPOINT", stat.m_fHP, Whole, m_colorDefence);
    AddLine("STRING_CODE_STAT_PHYSIC_DEFENCE", stat.m_fDefencePhysic, Whole, m_colorDefence);
    AddLine("STRING_CODE_STAT_RESIST", stat.m_fDmgReduce, Whole, m_colorDefence);
    // A stored 12.5 becomes 0.125 here and is shown as 12.5%.
    AddLine("STRING_CODE_STAT_HIT_RATE", stat.m_fHitRate * PercentToRate, PercentFormat, m_colorSubRate);
    AddLine("STRING_CODE_STAT_CRITICAL_RATE", stat.m_fCriticalRate * PercentToRate, PercentFormat, m_colorSubRate);
    AddLine("STRING_CODE_STAT_CRITICAL_DAMAGE", stat.m_fCriticalDamage * PercentToRate, PercentFormat, m_colorSubRate);
    AddLine("STRING_CODE_STAT_DODGE", stat.m_fDodgeRate * PercentToRate, PercentFormat, m_colorSubRate);
    AddLine("STRING_CODE_STAT_MOVE_SPEED", stat.m_fSpeed, Decimals, m_colorSubRate);
}

void UIPopupCharacterDetailInfo::AddLine(std::string_view szNameKey, float fValue, std::string_view szFormat,
                                         Color colour)
{
    const auto line = CreateItem();
    if (!line)
        return;
    line->InitDetailStat(StringData::GetLocalizedString(szNameKey), fValue, 0, szFormat);
    line->SetBackgroundColor(colour);
}

void UIPopupCharacterDetailInfo::ClearInfos()
{
    if (!m_transItemRoot || !m_objDetailItem)
        return;
    for (const Handle<Node>& child : m_transItemRoot->children()) {
        if (child == m_objDetailItem)
            continue;
        // Detached first, so an old row no longer counts among the root's children even if its
        // destruction takes effect later.
        child->SetParent(nullptr);
        Destroy(child);
    }
    m_objDetailItem->SetActive(false);
}

Handle<UIUpgradeDescItem> UIPopupCharacterDetailInfo::CreateItem()
{
    const Handle<Node> copy = Instantiate(m_objDetailItem, m_transItemRoot);
    // The template is kept hidden by ClearInfos and a copy takes over that state, so each copy has
    // to be switched on.
    copy->SetActive(true);
    return copy->GetComponentInChildren<UIUpgradeDescItem>(true);
}

} // namespace orvex
