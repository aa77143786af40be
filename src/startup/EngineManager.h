#pragma once

#include "foundation/Observable.h"
#include "foundation/SingletonComponent.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Event.h"

#include <array>

namespace orvex {

class AsyncBundleRequest;

/// Who holds time still. Each holds and releases its own stop, and time runs again once nobody holds one.
enum class TimeStopper : uint8_t {
    SCRIPT,     // a scenario's beats and actions, and any caller that names nobody
    AIM,        // a skill aimed by hand
    SKILL_PICK, // the choice of the special skill's caster
    CLOSE_VIEW, // the close-up on a hero who casts
};

/// Owns what is engine-wide: pause and game speed, scene loads, the log-out broadcast and the display settings.
/// Main thread only.
class EngineManager final : public SingletonComponent<EngineManager> {
public:
    using EventEngine = Event<>;
    using EventInt = Event<int>;
    /// Takes the current scene's name and the next one's.
    using EventSceneRequest = Event<std::string, std::string>;
    using EventSceneLoaded = Event<std::string>;

    ENUM(EResolutionQuality, VERY_LOW, LOW, MID, HIGH, ULTRA);

    static void Describe(Type<EngineManager>& type);

    // ---- Time. It runs at the product of the two speeds, unless the game is paused or time is stopped. ----

    static inline EventEngine onPauseGame, onResumeGame, onGameSpeed;

    /// The battle's speed-up, and the slow motion of effects.
    static inline ObFloat baseTimeScale{1}, playTimeScale{1};

    static bool isGamePaused() { return s_time.isGamePaused; }
    /// Somebody holds time still.
    static bool isTimeStopped() { return s_time.timeStoppers != 0; }
    static bool IsTimeStoppedBy(TimeStopper stopper);
    bool IsPaused() const;

    /// Pauses do not count: one resume undoes any number.
    static void PauseGame(bool bSilently = false);
    static void ResumeGame();
    /// The script's own stop.
    static void TimeStop(bool bStop) { TimeStop(bStop, TimeStopper::SCRIPT); }
    /// Takes or gives back this stopper's hold; releasing leaves the others' holds as they are.
    static void TimeStop(bool bStop, TimeStopper stopper);
    // The two countdowns are the script's: they take and give back its hold only.
    /// Stops time for so many real seconds; for 0, until it is released.
    static void SetTimeStopForDuration(float fDuration);
    /// Lets time run for so many game seconds, and stops it again; for 0, it runs on.
    static void SetTimeStopReleaseForDuration(float fDuration);

    // These three set the engine's time scale at once, even while the game is paused or time is stopped.
    static void SetPlinthSpeed(float fSpeed);
    static void SetGameSpeed(float timeScale);
    static void ApplyGameSpeed();

    // ---- Scenes. Changes of the main scene go through `LoadingScene`. ----

    static inline EventSceneRequest onSceneRequest;
    /// Takes the scene's name.
    static inline EventSceneLoaded onSceneLoaded;
    /// Takes the reason.
    static inline EventSceneLoaded onSceneFailed;

    /// An empty `bundleName` means a built-in scene. A single load is dropped while another one runs.
    static RoutineHandle RequestSceneAsync(std::string sceneName, std::string bundleName, bool additive = false);
    RoutineHandle LoadSceneAsync(std::string sceneName, std::string bundleName, bool additive = false);

    // Of the single load.
    static bool isSceneLoading() { return s_isSceneLoading; }
    static float sceneLoadingProgress() { return s_sceneLoadingProgress; }

    // ---- Leaving ----

    /// Whoever holds state of a login listens. The table manager's listener returns to the login scene.
    static inline EventEngine onLogOut;

    static void LogOut();
    static void OnLogOutError(int iErrorCode);
    static void Quit();

    // ---- Display settings. A setter saves the level and announces it. ----

    static constexpr auto KEY_GRAPHIC_QUALITY = "GRAPHIC_QUALITY";
    static constexpr auto KEY_FRAME_RATE = "KEY_FRAME_RATE";
    static constexpr auto KEY_SCREEN_RESOLUTION = "KEY_SCREEN_RESOLUTION";
    static constexpr std::array GRAPHIC_QUALITY_FRAME_RATES{15, 24, 30, 48, 60};
    static constexpr int DEFAULT_FRAME_RATE_LEVEL = 3;

    static inline EventInt onGraphicQuality, onFrameRate, onScreenResolution;

    /// A quality level from 2 to 5, by the device's processor.
    static int GetRecommendQuality();
    static void LoadGraphicQuality();
    static void SetGraphicQuality(int iLevel, bool isForce);

    static int frameRateLevel() { return s_iFrameRateLevel; }
    /// A start never uses less than the default level.
    static void LoadFrameRate();
    /// False for a level that does not exist.
    static bool ApplyFrameRate(int iLevel);
    static void SetFrameRate(int iLevel);

    static int ScreenResolutionLevel() { return s_iScreenResolution; }
    static EResolutionQuality GetScreenResolutionQuality();
    static void LoadScreenResolution();
    static void SetScreenResolution(int iLevel);
    /// Without `bForce` it only ever lowers the resolution. It neither saves nor announces.
    static void SetScreenResolution(EResolutionQuality quality, bool portrait, bool bForce);

    // ---- Where the player is ----

    /// The device's region. Without one it blocks for up to three seconds on a geo-IP lookup, and falls back to "US".
    static std::string GetCountryCode();
    static bool UseLicensorLogo();
    static std::string Get2LetterISOCodeFromSystemLanguage();

    void OnApplicationPause(bool isPaused) override;
    /// Back to the state at launch. The engine's shutdown calls it.
    static void RestoreDefaults();

private:
    struct TimeState {
        bool isGamePaused;
        // One bit a `TimeStopper`.
        uint8_t timeStoppers;
        // The two countdowns, while they are armed.
        std::optional<float> fResumeDuration;
        std::optional<float> fPauseDuration;
    };

    void OnAwake() override;
    void OnUpdate() override;
    /// A fight under way that the window's focus leaves waits behind its pause menu.
    void OnWindowFocus(bool hasFocus);
    static bool ShouldResumeOnReturn();
    static bool IsFightUnderWay();
    static void ReleaseAllTimeStops();

    Routine CoLoadSceneAsync(std::string sceneName, std::string bundleName);
    Routine CoLoadSceneAdditiveAsync(std::string sceneName, std::string bundleName);
    static Routine CoFetchBundle(Ref<AsyncBundleRequest> request, bool isSingleLoad);
    static void FailSingleLoad(const std::string& message);

    static inline TimeState s_time{};
    static inline bool s_isSceneLoading = false;
    static inline float s_sceneLoadingProgress = 0;
    static inline int s_iFrameRateLevel = DEFAULT_FRAME_RATE_LEVEL;
    static inline int s_iScreenResolution = ToInt(EResolutionQuality::HIGH);
};

} // namespace orvex
