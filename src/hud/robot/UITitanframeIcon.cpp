/*
 * Draws the robot button during a battle and turns a tap into a reservation. Each frame it redraws
 * the robot's state, either the time left of a running summon or the shared cool-down, and then
 * polls the recharge clock. Between frames, two events feed it: a change of the player's summon
 * counter and the scene's notice that a summon began or ended. InitTitanframe supplies the robot
 * that the drawing methods read, and until then the frame update leaves the robot's display alone.
 */
#include "hud/robot/UITitanframeIcon.h"

#include "battle/BattleContext.h"
#include "battle/actors/ActorManager.h"
#include "battle/combat/SkillObject.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "hud/HudContext.h"
#include "modes/pve/AdventureScene.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/UserManager.h"
#include "state/character/Character.h"
#include "tables/records/robots/TitanframeData.h"
#include "ui/widgets/UIAsyncSprite.h"

namespace orvex {

// Nothing in this class assigns these handles or calls OnClickIcon, so a member that is renamed or
// removed must change in this list too.
REFLECT(UITitanframeIcon, Component)
{
    FIELDS(m_compSprite, m_compRemainCool, m_imgRemainCool, m_txtRemainCool, m_txtRemainCount, m_txtRemainDuration,
           m_sliderHP, m_sliderDuration, m_objTitanframeSpeech, m_txtTitanframeSpeech, m_objLockMark, m_objActiveMark,
           m_objReserveMark, m_objDisableMark);
    METHODS(OnClickIcon);
}

namespace {

constexpr int UnlimitedSummons = -1;
/// Beyond this a summon's time is no count of seconds but a wait without end.
constexpr float LongestCountedSummon = 86400.0f;

/// The summons that the player may still make in this battle, as the button counts them.
int RemainingSummons()
{
    return 1 - UserManager::UserTitanframeSummon().Value();
}

} // namespace

void UITitanframeIcon::OnCreate()
{
    UserManager::UserTitanframeSummon().AddObserver({this, &UITitanframeIcon::OnChangedTitanframeSummon});
}

void UITitanframeIcon::OnStart()
{
    AdventureScene::onSummonTitanframe.Add(this, &UITitanframeIcon::OnSummonTitanframe);
}

void UITitanframeIcon::OnDestroy()
{
    // The object and method pair must match the one given in OnCreate, or the counter would keep
    // an observer that points at a destroyed button.
    UserManager::UserTitanframeSummon().DelObserver({this, &UITitanframeIcon::OnChangedTitanframeSummon});
    AdventureScene::onSummonTitanframe.Remove(this, &UITitanframeIcon::OnSummonTitanframe);
}

void UITitanframeIcon::OnUpdate()
{
    UpdateTitanframe();
    UpdateRechargeTime();
}

void UITitanframeIcon::InitTitanframe(const Ref<Character>& charTitanframe)
{
    // Stored before anything is drawn, because UpdateTitanframe at the end reads this member and
    // not the argument.
    m_charTitanframe = charTitanframe;
    const auto data = charTitanframe ? charTitanframe->characterData() : nullptr;
    m_objLockMark->SetActive(!charTitanframe);
    // Both images take the same icon: the plain one and the one that belongs to the cool-down
    // display. Without a record they keep the sprite they have.
    for (const auto& sprite : {m_compSprite, m_compRemainCool}) {
        if (sprite && data)
            sprite->SetSpriteAsync(data->m_szIconPath);
    }
    // The slider runs in seconds, so ShowSummoned can give it the remaining time unscaled. Without
    // a record the range shrinks to zero.
    m_sliderDuration->minValue(0);
    m_sliderDuration->maxValue(data ? data->m_fSummonDuration : 0);
    SetRemainCount(RemainingSummons(), UserManager::UserMaxTitanframeSummon().Value());
    UpdateTitanframe();
}

void UITitanframeIcon::SetIconDisable(bool bDisable)
{
    m_objDisableMark->SetActive(bDisable);
}

void UITitanframeIcon::SetRemainCount(int iRemain, int iMax)
{
    // Update disarms the clock once it finds the counter full. Arming it again with each redraw of
    // the count lets it watch anew after the counter has changed.
    m_recharge.Arm();
    if (iMax < 1) {
        m_txtRemainCount->text("");
        return;
    }
    m_txtRemainCount->text(Format("{0}/{1}", iRemain, iMax));
    m_txtRemainCount->color(iRemain < 1 ? Color::red : Color::white);
}

void UITitanframeIcon::SetRemainCool(float fSeconds, float fRate, bool bShowText)
{
    // When the text is not wanted the label keeps what it last showed, and only the fill changes.
    // Negative seconds are shown as zero.
    if (bShowText)
        m_txtRemainCool->text(HudContext::Countdown(Math::Max(fSeconds, 0.0f)));
    m_imgRemainCool->fillAmount(fRate);
}

// Needs a robot, since it reads the member unchecked; the callers test for one first. The count of
// -1 means no limit, so a plain test for more than zero would refuse such a robot.
bool UITitanframeIcon::hasSummonsLeft() const
{
    const int left = m_charTitanframe->remainSummonCount();
    return left > 0 || left == UnlimitedSummons;
}

void UITitanframeIcon::UpdateTitanframe()
{
    if (!m_charTitanframe)
        return;
    // A running summon comes first, so its time is shown even when it was the last one. A robot
    // that is neither summoned nor has summons left gets no redraw here apart from the reserve
    // mark.
    if (m_charTitanframe->isSummoned())
        ShowSummoned();
    else if (hasSummonsLeft())
        ShowWaiting();
    m_objReserveMark->SetActive(static_cast<bool>(BattleContext::ReservedRobot()));
}

void UITitanframeIcon::ShowSummoned()
{
    const float duration = m_charTitanframe->characterData()->m_fSummonDuration;
    // Until its entrance has played, a summon's end lies at the largest float, which once read 2147483647 here: the
    // clock has not started, so the full time is shown. A summon without an end (in hell missions) shows no count.
    const float remain = Math::Clamp(m_charTitanframe->remainSummonDuration(), 0.0f, duration);
    // With a duration of 30 and 12.3 seconds left the label reads 13. Below one second it goes
    // blank, so 0.6 shows nothing instead of 1. The slider and the fill still follow the exact
    // time.
    const bool countable = remain >= 1 && remain < LongestCountedSummon;
    m_txtRemainDuration->text(countable ? std::to_string(Math::CeilToInt(remain)) : std::string());
    m_txtRemainCool->text("");
    m_imgRemainCool->fillAmount(HudContext::Share(remain, duration));
    m_sliderDuration->value(remain);
    m_sliderHP->value(HudContext::Share(m_charTitanframe->fCurHP, m_charTitanframe->fMaxHP));
}

void UITitanframeIcon::ShowWaiting()
{
    const auto cooldown = SkillObject::GetPartyMainGlobalCooltime();
    float seconds = 0;
    float rate = 0;
    bool showText = true;
    // The test for a positive cool-down also guards the division below. With 4 of 10 seconds left
    // the rate is 0.4, and the text is left alone so that only the fill shows the shared
    // cool-down.
    if (cooldown.cooltime() > 0 && cooldown.isGlobalCoolDown()) {
        seconds = cooldown.remainCooltime();
        rate = seconds / cooldown.cooltime();
        showText = false;
    }
    if (TutorialManager::curProgressStep() == TUTORIAL_STEP::FIRST_COMBAT)
        SetRemainCool(0, 0, true);
    else if (UserManager::UserTitanframeSummon().Value() < 1)
        SetRemainCool(seconds, rate, showText);
    else
        SetRemainCool(0, 1, true);
}

void UITitanframeIcon::OnSummonTitanframe(bool bSummoned)
{
    // The end of a summon only switches the active mark off. The speech, the count and the
    // cool-down are touched at its start.
    if (bSummoned) {
        HudContext::Replay(m_objTitanframeSpeech);
        if (m_charTitanframe) {
            SetRemainCount(RemainingSummons(), UserManager::UserMaxTitanframeSummon().Value());
            if (!hasSummonsLeft())
                SetRemainCool(0, 1, true);
            // The call line exists only on a robot's own record, so the general character record
            // is cast, and a failed cast leaves the speech text as it is.
            if (const auto data = Cast<const TitanframeData>(m_charTitanframe->characterData()))
                m_txtTitanframeSpeech->text(StringData::GetLocalizedString(data->m_szCallDesc));
        }
    }
    m_objActiveMark->SetActive(bSummoned);
}

void UITitanframeIcon::OnChangedTitanframeSummon()
{
    SetRemainCount(RemainingSummons(), UserManager::UserMaxTitanframeSummon().Value());
}

void UITitanframeIcon::OnClickIcon()
{
    // Once all enemies are dead a tap does nothing, so no reservation is changed between fights.
    // The reserve mark is not set here; the next frame update reads it from the battle context.
    if (!ActorManager::isAllEnemyDead())
        HudContext::ToggleReserveRobot();
}

} // namespace orvex
