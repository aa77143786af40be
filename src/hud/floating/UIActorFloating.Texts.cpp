/*
 * Turns a fighter's battle events into floating combat texts and the skill name in its bubble.
 * Handlers that show a text take one from NextSCT, which first moves the older texts up, and then
 * fill it with the materials and sizes chosen when the floating was bound to its side. When no
 * text can be had, the event passes without one.
 */
#include "hud/floating/UIActorFloating.h"
#include "assets/ObjectPoolManager.h"
#include "battle/actors/ActorController.h"
#include "battle/combat/SkillObject.h"
#include "foundation/ColorSetData.h"
#include "foundation/StringData.h"
#include "hud/HudContext.h"
#include "hud/floating/UIFloatingSCT.h"
#include "hud/floating/UISpeechBubble.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Node.h"
#include "state/character/Character.h"
#include "tables/records/skills/SkillData.h"

namespace orvex {

namespace {

constexpr Color BonusOptionColor{0.92f, 0.92f, 0.92f, 1};
constexpr float CancelledCastScale = 2;
// A lookup key for GetLocalizedString, not display text, so it must not be translated here.
constexpr auto WeakPointId = "약점공격";

std::string PropertyColorKey(const Ref<Character>& attacker)
{
    switch (attacker ? attacker->characterProperty() : CHARACTER_PROPERTY::NONE) {
    case CHARACTER_PROPERTY::WHITE: return "cCharPropWhite";
    case CHARACTER_PROPERTY::RED: return "cCharPropRed";
    case CHARACTER_PROPERTY::YELLOW: return "cCharPropYellow";
    case CHARACTER_PROPERTY::GREEN: return "cCharPropGreen";
    case CHARACTER_PROPERTY::BLUE: return "cCharPropBlue";
    case CHARACTER_PROPERTY::PINK: return "cCharPropPink";
    case CHARACTER_PROPERTY::BLACK: return "cCharPropBlack";
    default: return "cCharPropNone";
    }
}

// The arrow carries the sign and the number only the size, rounded up: 12.3 gives an up arrow and
// 13, -12.3 a down arrow and 13. No bonus gives an empty string.
std::string BonusText(const Ref<Character>& attacker, float fBonus)
{
    if (fBonus == 0)
        return {};
    const std::string arrow =
        ColorSetData::FormatStringWithColorTag(PropertyColorKey(attacker), fBonus > 0 ? "▲" : "▼");
    return Format("{0}{1}", arrow, Math::CeilToInt(Math::Abs(fBonus)));
}

// Gives an empty ID for an immunity that has no text of its own; OnImmuneDebuff checks for that
// before looking it up.
std::string ImmuneTextId(IActorController::IMMUNE_BIT eImmuneBit)
{
    using IMMUNE_BIT = IActorController::IMMUNE_BIT;
    switch (eImmuneBit) {
    case IMMUNE_BIT::IMMUNE_TAUNT: return "STRING_CODE_SCT_TEXT_IMMUNE_TAUNT";
    case IMMUNE_BIT::IMMUNE_STUN: return "STRING_CODE_SCT_TEXT_IMMUNE_STUN";
    case IMMUNE_BIT::IMMUNE_SILENCE: return "STRING_CODE_SCT_TEXT_IMMUNE_SLIENCE";
    case IMMUNE_BIT::IMMUNE_SLEEP: return "STRING_CODE_SCT_TEXT_IMMUNE_SLEEP";
    case IMMUNE_BIT::IMMUNE_SEAL: return "STRING_CODE_SCT_TEXT_IMMUNE_SEAL";
    case IMMUNE_BIT::IMMUNE_DAZZLE: return "STRING_CODE_SCT_TEXT_IMMUNE_DAZZLE";
    default: return {};
    }
}

} // namespace

// Resets the bubble, so that the name of a skill does not stay up over a dead caster.
void UIActorFloating::OnDie()
{
    if (m_compUsedBubble)
        m_compUsedBubble->InitBubble();
}

// Normal attacks show no name. A floating bound to a part has no m_ownerCtrl, so it shows none
// either.
void UIActorFloating::OnCastSkill(const Ref<SkillObject>& objSkill)
{
    if (!m_ownerCtrl || !objSkill || !m_compUsedBubble ||
        objSkill->skillData()->m_eSkillType == SkillData::TYPE::NORMAL)
        return;
    m_compUsedBubble->ShowSkill(*objSkill);
}

// The bubble is reset however the cast ended, but the text appears only when someone else broke it
// off. With a known skill its name follows in brackets, as in "text(name)".
void UIActorFloating::OnCancelSkill(const Ref<SkillObject>& objSkill, bool isCanceledByOther)
{
    if (m_compUsedBubble)
        m_compUsedBubble->InitBubble();
    if (!isCanceledByOther)
        return;
    const auto sct = NextSCT();
    if (!sct)
        return;
    std::string text = StringData::GetLocalizedString("STRING_CODE_SCT_TEXT_CANCELED_SKILL_CAST");
    if (objSkill && objSkill->skillData())
        text = Format("{0}({1})", text, StringData::GetLocalizedString(objSkill->skillData()->m_szName));
    sct->SetSCT("", "", Color::white, text, m_tranSCT, m_matCanceledSkillCastSCT, CancelledCastScale, nullptr);
}

void UIActorFloating::OnDamage(const Ref<Character>& charCaster, float fDamage, float fPropertyBonus, bool isCritical,
                               bool isWeakPoint, const std::string& szDesc)
{
    const auto sct = NextSCT();
    if (!sct)
        return;
    const std::string desc =
        isWeakPoint ? Format("({0})", StringData::GetLocalizedString(WeakPointId)) + szDesc : szDesc;
    // Damage is rounded up, so a hit of 0.3 reads 1 and only a hit of 0 or less shows no positive
    // number. A critical hit changes the material and size, not the number.
    sct->SetSCT(std::to_string(Math::CeilToInt(fDamage)), BonusText(charCaster, fPropertyBonus),
                fPropertyBonus != 0 ? BonusOptionColor : Color::white, desc, m_tranSCT,
                isCritical ? m_matCriDamageSCT : m_matDamageSCT, isCritical ? m_sizeCriDamageSCT : m_sizeDamageSCT,
                this);
}

void UIActorFloating::OnHeal(float fHeal)
{
    if (const auto sct = NextSCT())
        sct->SetSCT("+" + std::to_string(Math::CeilToInt(fHeal)), "", Color::white, "", m_tranSCT, m_matHealSCT,
                    m_sizeHealSCT, nullptr);
}

void UIActorFloating::OnImmuneDebuff(IActorController::IMMUNE_BIT eImmuneBit)
{
    const std::string id = ImmuneTextId(eImmuneBit);
    if (const auto sct = NextSCT())
        sct->SetSCT("", "", Color::white, id.empty() ? std::string() : StringData::GetLocalizedString(id), m_tranSCT,
                    m_matImmuneSCT, m_sizeImmuneSCT, nullptr);
}

void UIActorFloating::OnDamageTutorial(Handle<UIFloatingSCT> sct)
{
    HudContext::TellTutorialOfDamage(m_ownerCtrl, sct);
}

// The older texts move before the caller hands the new one its parent in SetSCT, so the new one
// keeps the lowest place. With no new text nothing moves, which would otherwise leave a gap in the
// stack.
Handle<UIFloatingSCT> UIActorFloating::NextSCT()
{
    const auto sct = UIFloatingSCT::CreateSCT(UIFloatingSCT::DAMAGE_SCT);
    if (sct)
        StackSCT();
    return sct;
}

void UIActorFloating::StackSCT()
{
    const auto texts = m_tranSCT->GetComponentsInChildren<UIFloatingSCT>();
    // Two steps below a described text: one lay under its description, "Absorbed 799" over the next "0".
    const bool twice = std::ranges::any_of(texts, [](const auto& text) { return text->DescribesAtItsStart(); });
    // The step count was settled for the whole stack before any text moved, so all rise alike and
    // keep their distances: with three texts, one of them described at its start, each goes up two
    // steps.
    for (const auto& text : texts) {
        text->StackUp();
        if (twice)
            text->StackUp();
    }
}

// Returns the texts to the pool instead of destroying them. Clear calls this when the floating
// lets go of its fighter, so that old numbers do not turn up over the next one.
void UIActorFloating::ClearSCT()
{
    for (const auto& pooled : m_tranSCT->GetComponentsInChildren<ManagedObject>(true))
        ObjectPoolManager::PushInstance(pooled);
}

} // namespace orvex
