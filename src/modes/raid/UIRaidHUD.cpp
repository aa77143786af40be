/*
 * Shows the state of a guild raid by listening to static events and by polling the scene each
 * frame. Nothing is polled until the raid's initialization event hands over the scene; that same
 * event fills the cards, the boss gauge and the reward markers. Each frame then deals with the
 * back key first, and after it the clock and the deal gauge, which touch their widgets only when
 * the number shown changes. The reward markers are placed once, scaled to the largest step, and
 * later only their masks change.
 */
#include "modes/raid/UIRaidHUD.h"

#include "battle/actors/ActorManager.h"
#include "battle/combat/aiming/SkillCastManager.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/StringData.h"
#include "foundation/VornDefines.h"
#include "hud/HudContext.h"
#include "hud/UIBossGauge.h"
#include "hud/UIControlHUD.h"
#include "hud/UIIngameHUD.h"
#include "hud/cards/UICharacterControl.h"
#include "hud/cards/UISpecialSkillIcon.h"
#include "hud/meter/UIPanelDmgMeter.h"
#include "hud/robot/UITitanframeIcon.h"
#include "modes/raid/RaidScene.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/EngineManager.h"
#include "state/UserManager.h"
#include "tables/records/guild/GuildRaidData.h"
#include "ui/GlobalTopUI.h"
#include "ui/UIFocusWindow.h"

#include <cmath>

namespace orvex {

REFLECT(UIRaidHUD::DealInfo::DealRank)
{
    FIELDS(m_transIcon, m_objMask);
}

REFLECT(UIRaidHUD::DealInfo)
{
    FIELDS(m_txtDealtDamage, m_sliderDealtDamage, m_arrRankObjects);
}

REFLECT(UIRaidHUD, Component)
{
    FIELDS(m_compIngameHUD, m_compControlHUD, m_compSpecialSkillIcon, m_txtClearTime, m_compBossGauge, m_dealInfo);
    FIELDS(m_objHideOnResult, m_arCharacterControls, m_compTitanframeIcon);
    METHODS(OnClickDamageMeter);
}

// ---- The deal gauge ----

void UIRaidHUD::DealInfo::DealRank::InitRank(const Ref<const RewardRaidHp>& rewardInfo, int64_t lMaxRewardHp)
{
    if (!m_transIcon)
        return;
    if (!rewardInfo) {
        // No damage in 64 bits reaches the largest float, so the comparison in UpdateDeal keeps
        // the mask on.
        m_fRewardHp = std::numeric_limits<float>::max();
        m_transIcon->SetActive(false);
        return;
    }
    m_fRewardHp = float(rewardInfo->m_iRewardHp);
    const Vector2 at = m_transIcon->anchoredPosition();
    // A raid whose largest step is 0 has all its markers at the gauge's start, rather than dividing by nothing.
    const float x =
        lMaxRewardHp > 0 ? std::ceil(float(MAX_RANK_X) * float(rewardInfo->m_iRewardHp) / float(lMaxRewardHp)) : 0.0f;
    // With a largest step of 7000, a step of 1000 lands at ceil(300 * 1000 / 7000) = 43 and the
    // largest at 300. The height set in the layout is kept.
    m_transIcon->anchoredPosition({x, at.y});
    m_transIcon->SetActive(true);
}

void UIRaidHUD::DealInfo::DealRank::UpdateDeal(int64_t lDealAmount)
{
    // Strictly below: damage of exactly 5000 lifts the mask of a 5000 step.
    SetActiveEx(m_objMask, float(lDealAmount) < m_fRewardHp);
}

void UIRaidHUD::DealInfo::Init(const Ref<const GuildRaidData>& row)
{
    if (!row)
        return;
    const auto& steps = row->m_lstRewardResult();
    m_iRankCount = steps.Count();
    m_lMaxRewardHp = 0;
    // The whole list is searched, so the largest step need not stand last. Null steps are skipped
    // here but still count towards the rank count, which keeps markers and steps on the same
    // index.
    for (const auto& step : steps) {
        if (step)
            m_lMaxRewardHp = std::max<int64_t>(m_lMaxRewardHp, step->m_iRewardHp);
    }
    // Markers beyond the steps get null and hide themselves: with five markers and three steps,
    // the last two vanish.
    for (int index = 0; index < m_arrRankObjects.Count(); ++index)
        m_arrRankObjects[index].InitRank(index < m_iRankCount ? steps[index] : nullptr, m_lMaxRewardHp);
    // Without this reset, a second Init while the deal stood at 0 would return early from
    // UpdateDeal and leave the masks set for the old steps.
    m_lCurrentDeal = -1;
    UpdateDeal(0);
}

void UIRaidHUD::DealInfo::UpdateDeal(int64_t lDealAmount)
{
    // OnUpdate calls this every frame, so unchanged damage must cost no text or slider work.
    if (lDealAmount == m_lCurrentDeal)
        return;
    m_lCurrentDeal = lDealAmount;
    m_txtDealtDamage->text(std::to_string(lDealAmount));
    // A raid whose largest step is 0 shows an empty gauge rather than dividing by nothing.
    m_sliderDealtDamage->value(m_lMaxRewardHp > 0 ? float(lDealAmount) / float(m_lMaxRewardHp) : 0.0f);
    for (auto& rank : m_arrRankObjects)
        rank.UpdateDeal(lDealAmount);
}

// ---- The HUD ----

void UIRaidHUD::OnCreate()
{
    SceneObject::onToggleAutoPlay.Add(this, &UIRaidHUD::OnChangedAutoPlay);
    RaidScene::onInitialized.Add(this, &UIRaidHUD::OnInitRaid);
    RaidScene::onInitializedSpecialSkill.Add(this, &UIRaidHUD::OnInitSpecialSkill);
    RaidScene::onResultGuildRaid.Add(this, &UIRaidHUD::OnResultGuildRaid);
}

void UIRaidHUD::OnDestroy()
{
    SceneObject::onToggleAutoPlay.Remove(this, &UIRaidHUD::OnChangedAutoPlay);
    RaidScene::onInitialized.Remove(this, &UIRaidHUD::OnInitRaid);
    RaidScene::onInitializedSpecialSkill.Remove(this, &UIRaidHUD::OnInitSpecialSkill);
    RaidScene::onResultGuildRaid.Remove(this, &UIRaidHUD::OnResultGuildRaid);
    // Added in OnInitRaid rather than OnCreate, but it has to go here with the rest, or the event
    // would keep a handler of a destroyed HUD.
    ActorManager::onPartyCreated.Remove(this, &UIRaidHUD::InitHUD);
}

bool UIRaidHUD::IsCharacterMoveable()
{
    // The manager is asked for only if it exists; without one, nobody is aiming.
    const bool isAiming = SkillCastManager::IsInstantiated() && SkillCastManager::Instance()->IsStartCast();
    return !ActorManager::IsPartySkillCasting() && !isAiming;
}

void UIRaidHUD::OnInitRaid(Handle<RaidScene> sceneRaid)
{
    m_sceneRaid = sceneRaid;
    // Called by hand for the party that is there now; the subscription below repeats it whenever a
    // party is created later.
    InitHUD();
    ActorManager::onPartyCreated.Add(this, &UIRaidHUD::InitHUD);
    m_compControlHUD->InitControlHUD(false, false, &UIRaidHUD::IsCharacterSelectable, &UIRaidHUD::IsCharacterMoveable);
    UIControlHUD::SetAllControl(true, true);
    m_compBossGauge->ShowBossGauge(RaidScene::raidBoss());
    m_dealInfo.Init(RaidScene::mapData());
    // The toggle event reports only later changes, so the setting already in force is applied
    // here.
    OnChangedAutoPlay(SceneObject::IsAutoPlay());
}

void UIRaidHUD::InitHUD()
{
    m_compIngameHUD->InitIngameHUD(UIIngameHUD::TYPE::MISSION);
    const ActorList& party = ActorManager::partyMembers();
    const auto& order = VornDefines::PARTY_LEFT_ORDER;
    for (int slot = 0; slot < m_arCharacterControls.Count(); ++slot) {
        const auto& card = m_arCharacterControls[slot];
        if (!card)
            continue;
        // The order list maps a card's slot to a party index, and its own length is tested before
        // it is read. A slot mapped to index 2 shows its card only with three or more members.
        const bool isShown = slot < int(order.size()) && order[slot] < party.Count();
        if (isShown)
            card->InitControl(party[order[slot]]);
        card->SetActive(isShown);
    }
    const auto robot = UserManager::userTitanframe();
    if (robot && m_compTitanframeIcon)
        m_compTitanframeIcon->InitTitanframe(robot);
    SetActiveEx(m_compTitanframeIcon, static_cast<bool>(robot));
    SetActiveEx(m_objHideOnResult, false);
}

void UIRaidHUD::OnInitSpecialSkill(int iSkillId)
{
    if (!m_compSpecialSkillIcon)
        return;
    m_compSpecialSkillIcon->InitSpecialSkill(iSkillId);
    // Relies on InitHUD having shown or hidden the cards: only those switched on are linked to the
    // skill icon, so a card without a hero is left out.
    for (const auto& card : m_arCharacterControls) {
        if (card && card->node()->activeSelf())
            m_compSpecialSkillIcon->AddUICharCtrl(card);
    }
}

void UIRaidHUD::OnChangedAutoPlay(bool isAutoPlay)
{
    // The sense is inverted: auto play on means manual play off for the whole party. The aim is
    // then cancelled, so none begun under the former setting lingers.
    ActorManager::SetAllPartyManualPlayForRaid(!isAutoPlay, true);
    HudContext::CancelAim();
}

void UIRaidHUD::OnResultGuildRaid(const P_GUILD_RAID_END_ACK& /*endInfo*/, int64_t /*lDamage*/,
                                  int64_t /*lAccureDamage*/, float /*fClearTime*/)
{
    SetActiveEx(m_objHideOnResult, false);
}

void UIRaidHUD::OnClickDamageMeter()
{
    UIPanelDmgMeter::ToggleMeter();
}

// ---- Every frame ----

void UIRaidHUD::OnUpdate()
{
    // The scene is tested first, so before the raid is initialized the back key is not read
    // either.
    if (!m_sceneRaid || !UpdateBackKey())
        return;
    UpdateClock();
    m_dealInfo.UpdateDeal(m_sceneRaid->dealtDamage());
}

bool UIRaidHUD::UpdateBackKey()
{
    if (!HudContext::IsFirstCombatOver() || !Input::KeyPressed(Key::Escape) || GlobalTopUI::isWaiting())
        return true;
    // A press outside the fighting status is swallowed, and the clock and gauge skip that one
    // frame. After the end, UIRaidPanel answers the key itself.
    if (RaidScene::playStatus() != RaidScene::PLAY_STATUS::FIGHTING)
        return false;
    // One press does one thing, the topmost first: a focused window gets the key even while the
    // game is paused, and only without one does the press resume or pause.
    if (const auto window = UIFocusWindow::GetFocusedWindow())
        window->OnEventEscape();
    else if (EngineManager::isGamePaused())
        EngineManager::ResumeGame();
    else
        EngineManager::PauseGame(false);
    return true;
}

void UIRaidHUD::UpdateClock()
{
    // Truncated to whole seconds, so 59.9 still shows as 59 and the text is rebuilt about once a
    // second. The remembered value starts at -1, which lets second 0 be drawn.
    const int seconds = int(m_sceneRaid->playTime());
    if (seconds == m_iLastPlayTime)
        return;
    m_iLastPlayTime = seconds;
    m_txtClearTime->text(StringData::FormatTimeCount(seconds, StringData::TIME_FORMAT::NONE));
}

} // namespace orvex
