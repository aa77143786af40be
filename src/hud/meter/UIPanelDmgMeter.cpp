/*
 * Fills a battle's damage meter: one column of hero rows for each side, each row with lines that
 * show a total or one skill's share as a bar and a number. The panel walks a deck, looks up the
 * battle record of each hero it finds and creates a row for it; the row hands that record to its
 * lines once at setup and again on each update. Each line picks its update function at setup, then
 * polls the record and compares it with the values it last drew. Only a hero's death reaches a row
 * as an event. Bars are scaled by the best values that DmgMeterActor holds for each side, so a
 * line may need redrawing though its own hero did nothing.
 */
#include "hud/meter/UIPanelDmgMeter.h"

#include "battle/combat/DamageMeter.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameConstants.h"
#include "foundation/StringData.h"
#include "platform/render/Material.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/IDeck.h"
#include "state/character/Character.h"
#include "tables/records/skills/SkillData.h"
#include "ui/UIGridRoot.h"
#include "ui/widgets/UIKestrelIcon.h"

namespace orvex {

REFLECT(UIPanelDmgMeterItem, Component)
{
    // Lists what a line is set up with; the update function, the skill and the last drawn values
    // are working state, filled by InitMeter and the updates.
    FIELDS(m_txtName, m_sliderMeter, m_txtValue, m_isPlayer, m_eType, m_iParam, m_eVisibleMode);
}

REFLECT(UIPanelDmgMeterActor, Component)
{
    FIELDS(m_objDeadMark, m_compKestrelIcon, m_lstMeterItems, m_imgPortrait, m_matKestrelIcon);
}

REFLECT(UIPanelDmgMeter, Component)
{
    FIELDS(m_txtPlayerName, m_txtEnemyName, m_objPlayerWin, m_objEnemyWin, m_gridPlayerDeck, m_gridEnemyDeck);
}

namespace {

constexpr auto GrayscaleRate = "_GrayscaleRate";

} // namespace

// ---- One line ----

void UIPanelDmgMeterItem::InitMeter(const Ref<DmgMeterActor>& meterActor)
{
    // Without a record the line drops its update function, so later UpdateMeter calls do nothing
    // and it stays hidden.
    if (!meterActor) {
        m_funcUpdateMeter = nullptr;
        m_skillData = nullptr;
        Show(false);
        return;
    }
    // The choice is made once here, so that UpdateMeter only calls through the pointer. A new
    // METER value needs a case of its own, or a fresh line of that type never updates.
    switch (m_eType) {
    case METER::DEAL_ACCUM: m_funcUpdateMeter = &UIPanelDmgMeterItem::UpdateDealAccum; break;
    case METER::HEAL_ACCUM: m_funcUpdateMeter = &UIPanelDmgMeterItem::UpdateHealAccum; break;
    case METER::DAMAGE_ACCUM: m_funcUpdateMeter = &UIPanelDmgMeterItem::UpdateDamageAccum; break;
    case METER::DAMAGE_DEFENCE: m_funcUpdateMeter = &UIPanelDmgMeterItem::UpdateDefenceAccum; break;
    case METER::DAMAGE_REDUCE: m_funcUpdateMeter = &UIPanelDmgMeterItem::UpdateReduceAccum; break;
    case METER::RECOVERY_ACCUM: m_funcUpdateMeter = &UIPanelDmgMeterItem::UpdateRecoveryAccum; break;
    case METER::DEAL_SKILL:
    case METER::HEAL_SKILL: m_funcUpdateMeter = &UIPanelDmgMeterItem::UpdateSkill; break;
    default: break;
    }
    if (m_eType != METER::DEAL_SKILL && m_eType != METER::HEAL_SKILL) {
        // The key holds the enumerator's own name, as in STRING_CODE_METER.DEAL_ACCUM, so renaming
        // an enumerator also changes the text that is looked up.
        SetName(StringData::GetLocalizedString("STRING_CODE_METER." + EnumName(m_eType)));
    } else if (const auto& character = meterActor->character()) {
        const List<int>& skills = character->listSkills();
        // A hero with three skills leaves a fresh line of place 3 without skill data, and
        // UpdateSkill then returns early and keeps it hidden.
        if (m_iParam >= 0 && m_iParam < skills.Count())
            m_skillData = SkillData::GetTableData(skills[m_iParam], 1);
        // Place 0 takes a fixed name in place of its record's, but still needs the record for its
        // skill ID.
        if (m_iParam == 0)
            m_szSkillName = StringData::GetLocalizedString("STRING_CODE_METER_NORMAL_ATTACK");
        else if (m_skillData)
            m_szSkillName = StringData::GetLocalizedString(m_skillData->m_szName);
        SetName(m_szSkillName);
    }
    // m_isShow starts as true, so this first call really does hide the parts.
    Show(false);
}

void UIPanelDmgMeterItem::UpdateMeter(const Ref<DmgMeterActor>& meterActor)
{
    if (m_funcUpdateMeter)
        (this->*m_funcUpdateMeter)(meterActor);
}

float UIPanelDmgMeterItem::Scale(float fPlayerBest, float fEnemyBest) const
{
    // With bests of 300 for the player and 200 for the enemy, an enemy total of 150 fills half its
    // bar. With 300 and 500 a player's 300 still fills its bar, so bars of equal length in the two
    // columns need not mean equal totals.
    return m_isPlayer ? fPlayerBest : Math::Max(fPlayerBest, fEnemyBest);
}

void UIPanelDmgMeterItem::UpdateAccum(float fValue, float fMaxValue)
{
    // Zero is tested first, so that it is neither drawn nor remembered. The scale is compared too:
    // 50 stays 50, but its bar must shrink from 0.25 to 0.125 when the best rises from 200 to 400.
    if (fValue == 0 || !CheckUpdated(fValue, fMaxValue))
        return;
    // The share is worked out here, and the maximum of 0 makes SetSlider take it as it is. Where
    // no best is known yet, the bar is full.
    SetSlider(fMaxValue > 0 ? fValue / fMaxValue : 1, 0);
    SetText(Format("{0:0}", fValue));
    Show(true);
}

void UIPanelDmgMeterItem::UpdateDealAccum(const Ref<DmgMeterActor>& meterActor)
{
    if (meterActor)
        UpdateAccum(meterActor->AccumDeal(), Scale(DmgMeterActor::MaxPlayerDeal(), DmgMeterActor::MaxEnemyDeal()));
}

void UIPanelDmgMeterItem::UpdateHealAccum(const Ref<DmgMeterActor>& meterActor)
{
    if (meterActor)
        UpdateAccum(meterActor->AccumHeal(), Scale(DmgMeterActor::MaxPlayerHeal(), DmgMeterActor::MaxEnemyHeal()));
}

void UIPanelDmgMeterItem::UpdateDamageAccum(const Ref<DmgMeterActor>& meterActor)
{
    if (meterActor)
        UpdateAccum(meterActor->AccumDamage(),
                    Scale(DmgMeterActor::MaxPlayerDamage(), DmgMeterActor::MaxEnemyDamage()));
}

void UIPanelDmgMeterItem::UpdateDefenceAccum(const Ref<DmgMeterActor>& meterActor)
{
    // Measured against the best damage, as are the damage and reduction lines, so that the three
    // bars of a hero can be compared with one another.
    if (meterActor)
        UpdateAccum(meterActor->AccumDefence(),
                    Scale(DmgMeterActor::MaxPlayerDamage(), DmgMeterActor::MaxEnemyDamage()));
}

void UIPanelDmgMeterItem::UpdateReduceAccum(const Ref<DmgMeterActor>& meterActor)
{
    if (meterActor)
        UpdateAccum(meterActor->AccumReduce(),
                    Scale(DmgMeterActor::MaxPlayerDamage(), DmgMeterActor::MaxEnemyDamage()));
}

void UIPanelDmgMeterItem::UpdateRecoveryAccum(const Ref<DmgMeterActor>& meterActor)
{
    if (meterActor)
        UpdateAccum(meterActor->AccumRecovery(),
                    Scale(DmgMeterActor::MaxPlayerRecovery(), DmgMeterActor::MaxEnemyRecovery()));
}

void UIPanelDmgMeterItem::UpdateSkill(const Ref<DmgMeterActor>& meterActor)
{
    if (!meterActor || !m_skillData)
        return;
    const auto skill = meterActor->GetSkill(m_skillData->m_iSkillID);
    // A passive skill may have a value without a counted use, so only the other types are held
    // back until their first.
    if (m_skillData->m_eSkillType != SkillData::TYPE::PASSIVE && skill->count() == 0)
        return;
    float value = 0;
    float scale = 0;
    if (m_eType == METER::DEAL_SKILL) {
        value = skill->dealValue();
        scale = Scale(DmgMeterActor::MaxPlayerDeal(), DmgMeterActor::MaxEnemyDeal());
    } else if (m_eType == METER::HEAL_SKILL) {
        value = skill->healValue();
        scale = Scale(DmgMeterActor::MaxPlayerHeal(), DmgMeterActor::MaxEnemyHeal());
    } else {
        return;
    }
    // Returning before the count is looked at leaves the name alone: a skill whose first two uses
    // did nothing goes straight to "(3)" when its third has a value.
    if (value == 0)
        return;
    bool isRenamed = false;
    if (skill->count() != m_iLastCount) {
        m_iLastCount = skill->count();
        SetName(Format("{0}({1})", m_szSkillName, m_iLastCount));
        isRenamed = true;
    }
    const float hitRate = skill->hitRate();
    if (hitRate == m_fLastHitRate) {
        if (value == m_fLastValue && scale == m_fLastMaxValue) {
            // A use can raise the count and leave the value, scale and hit rate as they were; the
            // new name is then all there is to show.
            if (isRenamed)
                Show(true);
            return;
        }
        m_fLastValue = value;
        m_fLastMaxValue = scale;
    }
    m_fLastHitRate = hitRate;
    SetSlider(scale > 0 ? value / scale : 1, 0);
    // A value of 1234 at a hit rate of 0.875 reads "1234 (87.5%)".
    SetText(Format("{0:0} ({1:0.#}%)", value, hitRate * 100));
    Show(true);
}

void UIPanelDmgMeterItem::Show(bool bShow)
{
    if (bShow == m_isShow)
        return;
    m_isShow = bShow;
    // The row drives the updates, not the line's own node, so a line switched off as a whole can
    // still switch itself on again.
    if (m_eVisibleMode == VISIBLE_MODE::SKIP) {
        node()->SetActive(bShow);
        return;
    }
    SetActiveEx(m_txtName, bShow);
    m_sliderMeter->SetActive(bShow);
    m_txtValue->SetActive(bShow);
}

void UIPanelDmgMeterItem::SetName(std::string_view szName)
{
    SetTextEx(m_txtName, szName);
}

void UIPanelDmgMeterItem::SetText(std::string_view szText)
{
    m_txtValue->text(std::string(szText));
}

void UIPanelDmgMeterItem::SetSlider(float fValue, float fMaxValue)
{
    m_sliderMeter->value(fMaxValue > 0 ? fValue / fMaxValue : fValue);
}

bool UIPanelDmgMeterItem::CheckUpdated(float fValue, float fMaxValue)
{
    // The test also stores the pair, so a caller that gets true has to draw it, or the next call
    // takes it as drawn.
    if (fValue == m_fLastValue && fMaxValue == m_fLastMaxValue)
        return false;
    m_fLastValue = fValue;
    m_fLastMaxValue = fMaxValue;
    return true;
}

// ---- One hero's row ----

void UIPanelDmgMeterActor::InitMeter(const Ref<DmgMeterActor>& meterActor, bool bIsRiftBot)
{
    m_meterActor = meterActor;
    if (!meterActor)
        return;
    // The event reports only a later death; a row made after the hero has fallen, as in a record
    // opened at the result, takes its mark from isDead below.
    meterActor->SetEventOnDead({this, &UIPanelDmgMeterActor::OnDead});
    m_objDeadMark->SetActive(meterActor->isDead());
    if (m_imgPortrait && m_matKestrelIcon) {
        // The portrait gets a copy of its own, so that graying one hero need not touch the
        // material that the rows are set up with.
        m_matKestrelIconInstance = m_matKestrelIcon->Clone();
        m_imgPortrait->material(m_matKestrelIconInstance);
        ShowGray(meterActor->isDead());
    }
    m_compKestrelIcon->InitKestrel(meterActor->character());
    if (bIsRiftBot)
        m_compKestrelIcon->HideRiftBotInfo();
    for (const auto& item : m_lstMeterItems) {
        if (item)
            item->InitMeter(meterActor);
    }
}

void UIPanelDmgMeterActor::ShowGray(bool bGray)
{
    for (const auto& copy : ChangeMaterials(m_imgPortrait->node(), m_matKestrelIcon))
        copy->SetFloat(GrayscaleRate, bGray ? 1.0f : 0.0f);
}

void UIPanelDmgMeterActor::OnDead()
{
    if (!m_meterActor)
        return;
    m_objDeadMark->SetActive(m_meterActor->isDead());
    if (m_imgPortrait && m_matKestrelIcon)
        ShowGray(true);
}

void UIPanelDmgMeterActor::OnUpdate()
{
    // A row that was given no record keeps its place in the grid, but updates nothing.
    if (!m_meterActor)
        return;
    for (const auto& item : m_lstMeterItems) {
        if (item)
            item->UpdateMeter(m_meterActor);
    }
}

void UIPanelDmgMeterActor::OnDestroy()
{
    m_matKestrelIconInstance = nullptr;
}

// ---- The panel ----

void UIPanelDmgMeter::ToggleMeter()
{
    if (s_currentMeter)
        s_currentMeter->Toggle();
}

void UIPanelDmgMeter::CloseMeter()
{
    // Toggle would open a hidden panel, so it is called only on a visible one.
    if (s_currentMeter && s_currentMeter->isVisible())
        s_currentMeter->Toggle();
}

void UIPanelDmgMeter::OnDestroy()
{
    // Another panel may have become the current one since, and must stay so when this one goes.
    if (s_currentMeter == this)
        s_currentMeter = nullptr;
}

void UIPanelDmgMeter::InitInfo(std::string_view szPlayerName, std::string_view szEnemyName, bool bPlayerWin)
{
    m_txtPlayerName->text(std::string(szPlayerName));
    SetTextEx(m_txtEnemyName, szEnemyName);
    for (const auto& mark : m_objPlayerWin)
        SetActiveEx(mark, bPlayerWin);
    // The two sets of marks are opposites: whatever is not a win for the player shows as the
    // enemy's.
    for (const auto& mark : m_objEnemyWin)
        SetActiveEx(mark, !bPlayerWin);
}

void UIPanelDmgMeter::InitPlayerDeck(const Ref<const IDeck>& deckData, bool bDeckOrder)
{
    if (bDeckOrder)
        InitMeterOrder(m_gridPlayerDeck, deckData, true);
    else
        InitMeter(m_gridPlayerDeck, deckData, true);
}

void UIPanelDmgMeter::InitEnemyDeck(const Ref<const IDeck>& deckData, bool bDeckOrder)
{
    if (bDeckOrder)
        InitMeterOrder(m_gridEnemyDeck, deckData, false);
    else
        InitMeter(m_gridEnemyDeck, deckData, false);
}

void UIPanelDmgMeter::InitMeterOrder(Handle<UIGridRoot> grid, const Ref<const IDeck>& deckData, bool bIsPlayerDeck)
{
    if (!grid || !deckData)
        return;
    // Positions come in the order of the table, and AddRow passes over those without a hero, so
    // gaps in a party leave no empty rows.
    for (const int position : GameConstants::PARTY_LEFT_ORDER)
        AddRow(grid, deckData, position, bIsPlayerDeck);
}

void UIPanelDmgMeter::InitMeter(Handle<UIGridRoot> grid, const Ref<const IDeck>& deckData, bool bIsPlayerDeck)
{
    if (!grid || !deckData)
        return;
    for (int position = 0; position < deckData->charUIDs().Count(); ++position)
        AddRow(grid, deckData, position, bIsPlayerDeck);
}

void UIPanelDmgMeter::AddRow(Handle<UIGridRoot> grid, const Ref<const IDeck>& deckData, int iPosition,
                             bool bIsPlayerDeck)
{
    const auto character = deckData->GetCharacter(iPosition);
    if (!character)
        return;
    const auto record = DamageMeter::GetMeterActor(character);
    // The side is tested first, so player rows skip the look at the enemy's name. That name is
    // read as each row is made, so InitInfo has to run before InitEnemyDeck for the check to see
    // it.
    if (const auto row = grid->CreateItem<UIPanelDmgMeterActor>())
        row->InitMeter(record, !bIsPlayerDeck && isEnemyRiftBot());
}

bool UIPanelDmgMeter::isEnemyRiftBot() const
{
    if (!m_txtEnemyName)
        return false;
    // The placeholder is cut out, leaving the fixed part of the text: a template such as "Bot {0}"
    // would become "Bot " and match the name "Bot 7".
    const std::string trainer =
        Text::Replace(StringData::GetLocalizedString("STRING_CODE_RIFT_TRAINER_NAME"), "{0}", "");
    return Text::Contains(m_txtEnemyName->text(), trainer);
}

} // namespace orvex
