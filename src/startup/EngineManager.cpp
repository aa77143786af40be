#include "startup/EngineManager.h"

#include "assets/BundleManager.h"
#include "battle/stage/cutscenes/TransformationCutSceneManager.h"
#include "battle/stage/scenario/ScenarioStep.h"
#include "battle/stage/tutorial/TutorialManager.h"
#include "features/quests/events/OnTimeRewardManager.h"
#include "foundation/Debug.h"
#include "foundation/StringData.h"
#include "modes/pve/AdventureScene.h"
#include "modes/pvp/ArenaScene.h"
#include "modes/raid/RaidScene.h"
#include "net/ChatNetwork.h"
#include "platform/device/WindowFocus.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "startup/CartoonManager.h"
#include "startup/SceneObject.h"
#include "state/guild/GuildManager.h"
#include "state/social/ChatManager.h"
#include "tables/Vorn5DataManager.h"
#include "ui/GlobalTopUI.h"

namespace orvex {

REFLECT(EngineManager, Component) {}

namespace {

constexpr auto CartoonWait = "Cartoon";
/// The part of a load's progress that belongs to its bundle.
constexpr float DownloadShare = 0.5f;

const FrameStep restoreDefaults(Phase::Shutdown, "engine manager", &EngineManager::RestoreDefaults);

uint8_t StopperBit(TimeStopper stopper)
{
    return static_cast<uint8_t>(1U << static_cast<unsigned>(stopper));
}

std::optional<float> Countdown(float duration)
{
    return duration != 0 ? std::optional(duration) : std::nullopt;
}

/// Runs an armed countdown for a frame. True, and disarmed, when it had run down before this frame.
bool HasRunDown(std::optional<float>& countdown, float elapsed)
{
    if (*countdown > 0) {
        *countdown -= elapsed;
        return false;
    }
    countdown.reset();
    return true;
}

std::string LoadFailure(std::string_view routine, const std::string& sceneName, const std::string& bundleName)
{
    return Format("EngineManager.{0}('{1}', '{2}') is failed.", routine, sceneName, bundleName);
}

std::string UnknownScene(const std::string& sceneName, const std::string& bundleName)
{
    return Format("SceneManager.LoadAsync('{0}') is failed. check scene name('{0}') or bundle name('{1}').", sceneName,
                  bundleName);
}

void ReportFailure(const std::string& message)
{
    Debug::LogError(message);
    EngineManager::onSceneFailed.Raise(message);
}

} // namespace

void EngineManager::RestoreDefaults()
{
    s_time = {};
    baseTimeScale.Value(1);
    playTimeScale.Value(1);
    s_isSceneLoading = false;
    s_sceneLoadingProgress = 0;
    s_iFrameRateLevel = DEFAULT_FRAME_RATE_LEVEL;
    s_iScreenResolution = ToInt(EResolutionQuality::HIGH);
}

// ---- Time ----

bool EngineManager::IsPaused() const
{
    return Time::timeScale() == 0;
}

void EngineManager::PauseGame(bool bSilently)
{
    if (std::exchange(s_time.isGamePaused, true))
        return;
    Time::timeScale(0);
    if (!bSilently)
        onPauseGame.Raise();
}

void EngineManager::ResumeGame()
{
    if (!std::exchange(s_time.isGamePaused, false))
        return;
    if (!isTimeStopped())
        ApplyGameSpeed();
    onResumeGame.Raise();
}

bool EngineManager::IsTimeStoppedBy(TimeStopper stopper)
{
    return (s_time.timeStoppers & StopperBit(stopper)) != 0;
}

void EngineManager::TimeStop(bool bStop, TimeStopper stopper)
{
    const bool wasStopped = isTimeStopped();
    // Mends time running while another still holds it still: the first to let go no longer releases them all.
    if (bStop)
        s_time.timeStoppers |= StopperBit(stopper);
    else
        s_time.timeStoppers &= ~StopperBit(stopper);
    if (wasStopped == isTimeStopped())
        return;
    if (bStop)
        Time::timeScale(0);
    else if (!isGamePaused())
        ApplyGameSpeed();
}

void EngineManager::ReleaseAllTimeStops()
{
    // Mends a stale stop carried into the next scene: no hold and no countdown outlives the scene that took it.
    s_time.fResumeDuration.reset();
    s_time.fPauseDuration.reset();
    if (std::exchange(s_time.timeStoppers, 0) != 0 && !isGamePaused())
        ApplyGameSpeed();
}

void EngineManager::SetTimeStopForDuration(float fDuration)
{
    TimeStop(true);
    s_time.fPauseDuration = Countdown(fDuration);
    // The instance's update counts down.
    Instance();
}

void EngineManager::SetTimeStopReleaseForDuration(float fDuration)
{
    TimeStop(false);
    s_time.fResumeDuration = Countdown(fDuration);
    Instance();
}

void EngineManager::SetPlinthSpeed(float fSpeed)
{
    baseTimeScale.Value(fSpeed);
    ApplyGameSpeed();
}

void EngineManager::SetGameSpeed(float timeScale)
{
    playTimeScale.Value(timeScale);
    ApplyGameSpeed();
    onGameSpeed.Raise();
}

void EngineManager::ApplyGameSpeed()
{
    Time::timeScale(baseTimeScale.Value() * playTimeScale.Value());
}

void EngineManager::OnAwake()
{
    WindowFocus::onChanged.Add(this, &EngineManager::OnWindowFocus);
}

void EngineManager::OnUpdate()
{
    if (s_time.fResumeDuration) {
        if (HasRunDown(s_time.fResumeDuration, Time::deltaTime()))
            TimeStop(true);
    } else if (s_time.fPauseDuration && HasRunDown(s_time.fPauseDuration, Time::unscaledDeltaTime())) {
        TimeStop(false);
    }
}

void EngineManager::OnApplicationPause(bool isPaused)
{
    if (isPaused) {
        if (Vorn5DataManager::isGamePushOn())
            OnTimeRewardManager::Instance()->RegisterLocalPush();
        PauseGame(false);
        return;
    }
    if (GuildManager::isJoinedGuild() && ChatNetwork::Instance()->isConnected())
        ChatManager::CheckChatLogRequestNeed();
    if (ShouldResumeOnReturn())
        ResumeGame();
}

void EngineManager::OnWindowFocus(bool hasFocus)
{
    // Mended: a fight left for another window stood still with nothing shown, as if the game hung, and went on by
    // itself when the window came back; it waits behind its pause menu, as a fight left by minimising does.
    if (!hasFocus && !isGamePaused() && IsFightUnderWay())
        PauseGame(false);
}

/// Where the back key pauses: a fight with monsters or opponents left, after the first battle and outside a story.
bool EngineManager::IsFightUnderWay()
{
    if (!TutorialManager::isTutorialComplete() || ScenarioStep::currentDialog())
        return false;
    // Mended: a lost battle, its monsters still standing, put its pause menu over the result when the window lost the
    // focus, and the first tap back on its shade missed the result's buttons.
    if (const auto adventure = AdventureScene::currentAdventureScene(); adventure && adventure->IsSceneStarted())
        return !adventure->IsFinished() && !AdventureScene::isNoMoreMonsters();
    if (RaidScene::currentRaidScene())
        return RaidScene::playStatus() == RaidScene::PLAY_STATUS::FIGHTING;
    return ArenaScene::currentArenaScene() && ArenaScene::playStatus() == ArenaScene::PLAY_STATUS::FIGHTING;
}

/// A fight stays paused behind its own pause menu.
bool EngineManager::ShouldResumeOnReturn()
{
    if (TransformationCutSceneManager::IsInstantiated() && TransformationCutSceneManager::Instance()->IsPlay())
        return true;
    if (!TutorialManager::isTutorialComplete() || ScenarioStep::currentDialog())
        return true;
    // Mended: a battle minimised over its result came back paused behind its pause menu, whose give-up stood over the
    // result and whose shade took the first tap; a finished battle goes on, its pause kept only while away.
    if (const auto adventure = AdventureScene::currentAdventureScene(); adventure && adventure->IsSceneStarted())
        return adventure->IsFinished();
    if (RaidScene::currentRaidScene() && RaidScene::playStatus() == RaidScene::PLAY_STATUS::FIGHTING)
        return false;
    return true;
}

// ---- Scenes ----

RoutineHandle EngineManager::RequestSceneAsync(std::string sceneName, std::string bundleName, bool additive)
{
    return Instance()->LoadSceneAsync(std::move(sceneName), std::move(bundleName), additive);
}

RoutineHandle EngineManager::LoadSceneAsync(std::string sceneName, std::string bundleName, bool additive)
{
    return StartRoutine(additive ? CoLoadSceneAdditiveAsync(sceneName, bundleName)
                                 : CoLoadSceneAsync(sceneName, bundleName));
}

Routine EngineManager::CoLoadSceneAsync(std::string sceneName, std::string bundleName)
{
    const std::string failure = LoadFailure("CoLoadSceneAsync", sceneName, bundleName);
    if (sceneName.empty())
        co_return ReportFailure(failure);
    // A second request while one loads, such as a log-out tapped twice, is refused: the guard works, nothing failed.
    if (s_isSceneLoading)
        co_return Debug::LogWarning(failure + " loading is in progress now.");

    s_isSceneLoading = true;
    s_sceneLoadingProgress = 0;
    if (CartoonManager::IsHaveCartoonData())
        GlobalTopUI::IncWaiting(1, CartoonWait);
    ReleaseAllTimeStops();
    ResumeGame();
    onSceneRequest.Raise(SceneManager::activeScene()->name(), sceneName);

    const float downloadShare = bundleName.empty() ? 0 : DownloadShare;
    if (!bundleName.empty()) {
        const auto request = BundleManager::LoadBundleAsync(bundleName);
        co_await CoFetchBundle(request, true);
        if (!request->error().empty())
            co_return FailSingleLoad(Format("{0} '{1}'", failure, request->error()));
    }

    const auto operation = SceneManager::LoadAsync(sceneName, LoadMode::Single);
    if (!operation)
        co_return FailSingleLoad(UnknownScene(sceneName, bundleName));
    while (!operation->isDone()) {
        s_sceneLoadingProgress = downloadShare + operation->progress() * (1 - downloadShare);
        co_await NextFrame();
    }

    s_sceneLoadingProgress = 1;
    s_isSceneLoading = false;
    GlobalTopUI::DecWaiting(1, CartoonWait);
    onSceneLoaded.Raise(sceneName);
}

void EngineManager::FailSingleLoad(const std::string& message)
{
    s_isSceneLoading = false;
    s_sceneLoadingProgress = 0;
    GlobalTopUI::DecWaiting(1, CartoonWait);
    ReportFailure(message);
}

Routine EngineManager::CoLoadSceneAdditiveAsync(std::string sceneName, std::string bundleName)
{
    const std::string failure = LoadFailure("CoLoadSceneAdditiveAsync", sceneName, bundleName);
    if (sceneName.empty())
        co_return ReportFailure(failure);
    onSceneRequest.Raise(SceneManager::activeScene()->name(), sceneName);

    if (!bundleName.empty()) {
        const auto request = BundleManager::LoadBundleAsync(bundleName);
        co_await CoFetchBundle(request, false);
        if (!request->error().empty())
            co_return ReportFailure(Format("{0} '{1}'", failure, request->error()));
    }

    const auto operation = SceneManager::LoadAsync(sceneName, LoadMode::Additive);
    if (!operation)
        co_return onSceneFailed.Raise(UnknownScene(sceneName, bundleName));
    co_await operation;
    onSceneLoaded.Raise(sceneName);
}

Routine EngineManager::CoFetchBundle(Ref<AsyncBundleRequest> request, bool isSingleLoad)
{
    if (request->isDone())
        co_return;
    GlobalTopUI::ShowInGameDownloadingAssets(true);
    while (!request->isDone()) {
        const float progress = ManagedBundle::downloadingProgress();
        if (isSingleLoad)
            s_sceneLoadingProgress = progress * DownloadShare;
        GlobalTopUI::SetInGameDownloadingAssets(StringData::GetLocalizedString("STRING_CODE_UI_NOW_LOADING"),
                                                Format("{0} %", Math::Truncate<int>(progress * 100)), progress);
        co_await NextFrame();
    }
    GlobalTopUI::ShowInGameDownloadingAssets(false);
}

// ---- Leaving ----

void EngineManager::LogOut()
{
    onLogOut.Raise();
    SetPlinthSpeed(1);
    SetGameSpeed(1);
}

void EngineManager::OnLogOutError(int iErrorCode)
{
    GlobalTopUI::DecWaiting();
    GlobalTopUI::OpenYesNoPopUp("OnLogOutError", "Error",
                                PopupText::Finished(Format("LogOut Failed (ErrorCode : {0})", iErrorCode)), "Exit",
                                "Cancel", &EngineManager::Quit, nullptr);
}

void EngineManager::Quit()
{
    Debug::LogError("Engine QUIT");
    Engine::RequestQuit("the game's Quit");
}

} // namespace orvex
