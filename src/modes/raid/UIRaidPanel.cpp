#include "modes/raid/UIRaidPanel.h"

#include "battle/actors/ActorController.h"
#include "battle/actors/ActorManager.h"
#include "battle/stage/cameras/FollowCamera.h"
#include "battle/stage/cameras/ModeCameras.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/SoundManager.h"
#include "foundation/StringData.h"
#include "hud/HudContext.h"
#include "hud/floating/UIFloatingCanvas.h"
#include "hud/meter/UIPanelDmgMeter.h"
#include "hud/results/UIPanelPause.h"
#include "lobby/hub/HubServices.h"
#include "modes/raid/RaidScene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "protocol/guild/GuildRaid.h"
#include "startup/EngineManager.h"
#include "tables/records/guild/GuildRaidData.h"
#include "ui/GlobalTopUI.h"
#include "ui/widgets/UIRewardIcon.h"

#include <cmath>

namespace orvex {

REFLECT(UIRaidPanel::ResultInfo)
{
    FIELDS(m_objRoot, m_txtClearDamage, m_txtClearPlayTime, m_sliderDamage, m_arrDamageRanks, m_compDamageRewards,
           m_objDamageReward);
}

REFLECT(UIRaidPanel, Component)
{
    FIELDS(m_compPause, m_objResultScreen, m_objClearInfo, m_objFailedInfo, m_compDamageMeter);
    METHODS(OnClickExit);
}

namespace {

/// How much farther back than it stood the raid's camera may draw back to show the party beside a cleared raid's
/// result, and the widest that it then opens its view, in degrees.
constexpr float VictorsMostDrawBack = 2;
constexpr float VictorsWidestView = 90;

constexpr auto BgmCleared = "010_Bundles/Sound/BGM/11 BGM_STAGE_CLEAR_00.wav";
constexpr auto BgmFailed = "010_Bundles/Sound/BGM/12 BGM_STAGE_FAIL_00.wav";
constexpr float MusicChangeSeconds = 1;

int64_t LargestStep(const GuildRaidData& raid)
{
    int64_t largest = 0;
    for (const auto& step : raid.m_lstRewardResult()) {
        if (step)
            largest = std::max<int64_t>(largest, step->m_iRewardHp);
    }
    return largest;
}

/// The steps reached, counted in the list's order up to the first that the damage falls short of.
int StepsReached(const GuildRaidData& raid, int64_t lDamage)
{
    int reached = 0;
    for (const auto& step : raid.m_lstRewardResult()) {
        if (!step || step->m_iRewardHp > lDamage)
            break;
        ++reached;
    }
    return reached;
}

} // namespace

// ---- A result ----

void UIRaidPanel::ResultInfo::SetResultInfo(const Ref<const GuildRaidData>& raidData, int64_t lDamage,
                                            int64_t /*lAccureDamage*/, float fClearTime,
                                            const std::optional<S_REWARD>& rewardRepeat)
{
    if (!raidData)
        return;
    m_objRoot->SetActive(true);
    m_txtClearDamage->text(Format("{0:n0}", lDamage));
    m_txtClearPlayTime->text(StringData::FormatTimeCount(int(std::floor(fClearTime)), StringData::TIME_FORMAT::NONE));
    if (m_sliderDamage) {
        m_sliderDamage->maxValue(float(LargestStep(*raidData)));
        m_sliderDamage->value(float(lDamage));
    }
    if (m_compDamageRewards) {
        if (rewardRepeat)
            m_compDamageRewards->InitReward(*rewardRepeat, false);
        else
            m_compDamageRewards->SetEmptyReward();
    }
    // A given-up attempt's reply carries no reward: its heading goes with the icon, where it stood over an empty one.
    SetActiveEx(m_objDamageReward, rewardRepeat.has_value());
    const int reached = StepsReached(*raidData, lDamage);
    for (int index = 0; index < m_arrDamageRanks.Count(); ++index)
        SetActiveEx(m_arrDamageRanks[index], index == reached);
}

// ---- The overlay ----

void UIRaidPanel::OnCreate()
{
    RaidScene::onResultGuildRaid.Add(this, &UIRaidPanel::OnResultGuildRaid);
    if (m_compPause)
        m_compPause->InitPause(&RaidScene::GiveUpRaid);
    InitRaidMeter();
}

void UIRaidPanel::OnDestroy()
{
    RaidScene::onResultGuildRaid.Remove(this, &UIRaidPanel::OnResultGuildRaid);
}

void UIRaidPanel::InitRaidMeter()
{
    UIPanelDmgMeter::SetCurrentMeter(m_compDamageMeter);
    if (m_compDamageMeter)
        m_compDamageMeter->InitPlayerDeck(RaidScene::deckData(), false);
}

void UIRaidPanel::OnClickExit()
{
    HubServices::startMode(START_MODE::GUILD_RAID);
    RaidScene::ExitRaid();
}

void UIRaidPanel::OnResultGuildRaid(const P_GUILD_RAID_END_ACK& endInfo, int64_t lDamage, int64_t lAccureDamage,
                                    float fClearTime)
{
    const Ref<const GuildRaidData> raid = RaidScene::mapData();
    if (!endInfo.HasRaidNo() || !raid)
        return;
    m_objResultScreen->SetActive(true);
    const bool isCleared = !endInfo.HasMonsterCurrHp() || endInfo.MonsterCurrHp() <= 0;
    EngineManager::baseTimeScale.Value(1.0f);
    EngineManager::ApplyGameSpeed();
    if (SoundManager::IsInstantiated())
        SoundManager::Instance()->ChangeBGM(isCleared ? BgmCleared : BgmFailed, MusicChangeSeconds, true);
    const std::optional<S_REWARD> reward =
        endInfo.HasDamageReward() ? std::optional(endInfo.DamageReward()) : std::nullopt;
    if (isCleared) {
        // Mended: a cleared raid's result stood over the party at every shape of window, which the raid's camera
        // kept framed in the window's middle; the party stands beside it, as at a mission's win.
        // Mended: a boss felled under a hero's close-up left the look at the winners to the close-up's camera, aimed
        // away from the party, and the framing shifted its picture edge-on or off the arena; the close-up ends and
        // the camera is taken once it is back over the party.
        if (const auto focused = ActorController::focusedActor())
            ActorController::UnfocusActor(focused);
        m_bVictorsAwaited = true;
        m_objClearInfo.SetResultInfo(raid, lDamage, lAccureDamage, fClearTime, reward);
        SetActiveEx(m_objFailedInfo.m_objRoot, false);
    } else {
        SetActiveEx(m_objClearInfo.m_objRoot, false);
        m_objFailedInfo.SetResultInfo(raid, lDamage, lAccureDamage, fClearTime, reward);
    }
}

void UIRaidPanel::OnUpdate()
{
    FrameTheVictors();
    if (HudContext::IsFirstCombatOver() && Input::KeyPressed(Key::Escape) && !GlobalTopUI::isWaiting() &&
        RaidScene::isEndRaid())
        OnClickExit();
}

void UIRaidPanel::TakeTheVictorsCamera()
{
    const auto camera = FollowCamera::currentCamera();
    if (!camera || !camera->Camera() || ActorController::focusedActor() || ActorController::isFocusCameraHeld())
        return;
    m_bVictorsAwaited = false;
    m_camVictors = camera;
    FollowCamera::ReleaseZoomTarget();
    if (const auto raidCamera = Cast<CameraRaid>(camera))
        raidCamera->InitRaidCamera(ActorManager::partyLeader());
    m_camVictors->freezeAction(true);
    m_fVictorsDistance = m_camVictors->cameraDistance();
    m_fVictorsView = m_camVictors->Camera()->fieldOfView();
}

void UIRaidPanel::FrameTheVictors()
{
    if (m_bVictorsAwaited)
        TakeTheVictorsCamera();
    const Handle<Node> body = m_objResultScreen ? m_objResultScreen->FindDescendant("Body") : nullptr;
    if (!m_camVictors || !m_camVictors->Camera() || !body || !body->activeInHierarchy())
        return;
    List<const ActorController*> party;
    for (const auto& hero : ActorManager::partyMembers()) {
        if (hero && !hero->IsDead())
            party.Add(&*hero);
    }
    if (party.IsEmpty())
        return;
    const ActorController& first = *party.First();
    party.RemoveAt(0);
    const Rect result = Canvas::ScreenRectOf(*body);
    // Moved apart, the winners' bars keep off the result, as the framing keeps them.
    if (const auto bars = UIFloatingCanvas::currentCanvas())
        bars->KeepBarsOff({result});
    orvex::Camera& camera = *m_camVictors->Camera();
    camera.fieldOfView(m_fVictorsView);
    if (m_camVictors->KeepTheFigureBeside(first, party, result, m_fVictorsDistance,
                                          m_fVictorsDistance * VictorsMostDrawBack))
        return;
    const auto widen = [&](float fieldOfView) { camera.fieldOfView(fieldOfView); };
    FollowCamera::FrameTheFigure(camera, first, party, result, widen, m_fVictorsView,
                                 Math::Max(m_fVictorsView, VictorsWidestView));
}

} // namespace orvex
