/*
 * Chooses, applies and saves the display levels, and finds the player's country and language code.
 * The `Load` methods start from a saved level, or from `GetRecommendQuality` when none is usable;
 * the setters that take a plain level also store it and raise its event. The resolution depends on
 * the window too: `s_resolutionFor` keeps the size it was set for, and a frame step sets it again
 * once that size changes.
 */
#include "startup/EngineManager.h"

#include "assets/EncryptPrefs.h"
#include "battle/stage/effects/ShadowProjector.h"
#include "foundation/Debug.h"
#include "foundation/Settings.h"
#include "foundation/VornDefines.h"
#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"
#include "platform/render/Quality.h"
#include "platform/scene/Engine.h"

#include <optional>

namespace orvex {

namespace {

constexpr int BestQuality = 5;
constexpr int Unset = -1;

/// The share of the screen's width that each resolution level draws, but never fewer pixels than `LeastWidth`.
constexpr std::array resoultionRates{81.0f / 256, 27.0f / 64, 9.0f / 16, 3.0f / 4, 1.0f};
constexpr float LeastWidth = 720;

constexpr auto DefaultCountry = "US";
constexpr std::chrono::milliseconds GeoIpTimeout{3000};

void Store(std::string_view key, int level)
{
    EncryptPrefs::SetInt(key, level);
    EncryptPrefs::Save();
}

/// The window's size when the resolution was last set, while one is set: a window resized since takes the level's share
/// of its new size, so that a narrowed window draws no fewer pixels across than `LeastWidth`.
std::optional<Vector2> s_resolutionFor;

// Forced, because a window may have grown as well as shrunk, and an unforced call would not raise
// the resolution.
const FrameStep followWindow(Phase::Layout, "resolution for the window's size", [] {
    if (s_resolutionFor && *s_resolutionFor != Screen::size())
        EngineManager::SetScreenResolution(EngineManager::EResolutionQuality(EngineManager::ScreenResolutionLevel()),
                                           false, true);
});
const FrameStep forgetWindow(Phase::Shutdown, "resolution's window size", [] { s_resolutionFor.reset(); });

/// The size that the levels are shares of. It is the window's, which a lower resolution leaves as it is.
Vector2 FullScreenSize()
{
    constexpr Vector2 Fallback{1440, 810};
    return Screen::width() > 0 && Screen::height() > 0 ? Screen::size() : Fallback;
}

float ResolutionRate(int level, float fullWidth)
{
    const auto isWideEnough = [&](float rate) { return fullWidth * rate >= LeastWidth; };
    const int best = static_cast<int>(resoultionRates.size()) - 1;
    // Starts at the wanted level and moves up until the width suffices: in a window 1440 wide,
    // level 0 gives 455 and level 1 gives 607, so level 2 with 810 is taken. The search stops
    // short of the last rate, so a window narrower than 720 gets rate 1, not an end iterator.
    return *std::find_if(resoultionRates.begin() + std::clamp(level, 0, best), resoultionRates.end() - 1, isWideEnough);
}

std::string LookUpCountry()
{
    const HttpRequest request({.url = Settings::current().geoIpUrl + "/json",
                               .headers = {{"Content-Type", "application/json"}},
                               .timeout = GeoIpTimeout});
    request.Wait();
    if (request.responseCode() != 200)
        Fail("The geo-IP lookup failed: " + request.error());
    const Json reply = Json::Parse(request.text());
    for (const auto* name : {"country_code", "countryCode"}) {
        if (const Json* code = reply.Find(name))
            return code->AsString();
    }
    return DefaultCountry;
}

} // namespace

// Consoles and desktops get the best level whatever their processor. Otherwise the core count
// picks the thresholds and the frequency the level: four cores at 2100 MHz give 4, eight at 1700
// MHz also 4.
int EngineManager::GetRecommendQuality()
{
    const DeviceInfo& device = Device::info();
    const int megahertz = device.processorFrequency;
    if (device.type == DeviceType::Console || device.type == DeviceType::Desktop)
        return BestQuality;
    if (device.processorCount < 4)
        return 2;
    if (device.processorCount == 4)
        return megahertz < 1800 ? 2 : megahertz < 2000 ? 3 : megahertz < 2200 ? 4 : BestQuality;
    return megahertz < 1600 ? 3 : megahertz < 2000 ? 4 : BestQuality;
}

void EngineManager::LoadGraphicQuality()
{
    const int stored = EncryptPrefs::GetInt(KEY_GRAPHIC_QUALITY, Unset);
    // Forced, because a level equal to the current one would otherwise skip the shadow projector,
    // the save and the event. A recommended level is thus saved too.
    SetGraphicQuality(stored < 0 ? GetRecommendQuality() : stored, true);
}

void EngineManager::SetGraphicQuality(int iLevel, bool isForce)
{
    if (!isForce && iLevel == Quality::level())
        return;
    Quality::level(iLevel);
    ShadowProjector::SetQualityLevel(iLevel);
    Store(KEY_GRAPHIC_QUALITY, iLevel);
    onGraphicQuality.Raise(iLevel);
}

void EngineManager::LoadFrameRate()
{
    const int stored = EncryptPrefs::GetInt(KEY_FRAME_RATE, Unset);
    const int fastest = static_cast<int>(GRAPHIC_QUALITY_FRAME_RATES.size()) - 1;
    // Quality 5 becomes index 4, which is 60 frames; quality 4 or lower ends at index 3, 48
    // frames. A saved level below 3 is raised here without changing the saved value.
    s_iFrameRateLevel = std::clamp(stored < 0 ? GetRecommendQuality() - 1 : stored, DEFAULT_FRAME_RATE_LEVEL, fastest);
    ApplyFrameRate(s_iFrameRateLevel);
}

bool EngineManager::ApplyFrameRate(int iLevel)
{
    if (iLevel < 0 || iLevel >= std::ssize(GRAPHIC_QUALITY_FRAME_RATES))
        return false;
    Quality::vSync(false);
    Quality::targetFrameRate(GRAPHIC_QUALITY_FRAME_RATES[iLevel]);
    return true;
}

void EngineManager::SetFrameRate(int iLevel)
{
    // An unknown level is replaced by the default, which exists, so this repeats only once and the
    // default is what gets saved and announced.
    if (!ApplyFrameRate(iLevel))
        return SetFrameRate(DEFAULT_FRAME_RATE_LEVEL);
    s_iFrameRateLevel = iLevel;
    Store(KEY_FRAME_RATE, iLevel);
    onFrameRate.Raise(iLevel);
}

EngineManager::EResolutionQuality EngineManager::GetScreenResolutionQuality()
{
    using enum EResolutionQuality;
    const auto stored = EResolutionQuality(EncryptPrefs::GetInt(KEY_SCREEN_RESOLUTION, Unset));
    // `Unset` (-1) and a saved VERY_LOW (0) both lie below LOW, so both lead to the
    // recommendation.
    if (stored < LOW)
        return GetRecommendQuality() == BestQuality ? HIGH : MID;
    return std::min(stored, ULTRA);
}

void EngineManager::LoadScreenResolution()
{
    SetScreenResolution(ToInt(GetScreenResolutionQuality()));
}

void EngineManager::SetScreenResolution(int iLevel)
{
    SetScreenResolution(EResolutionQuality(iLevel), false, true);
    s_iScreenResolution = iLevel;
    Store(KEY_SCREEN_RESOLUTION, iLevel);
    onScreenResolution.Raise(iLevel);
}

void EngineManager::SetScreenResolution(EResolutionQuality quality, bool portrait, bool bForce)
{
    const Vector2 full = FullScreenSize();
    const Vector2 target = full * ResolutionRate(ToInt(quality), full.x);
    const Vector2 current = full * Screen::resolutionScale();
    if (!bForce && (portrait ? current.y <= target.y : current.x <= target.x))
        return;
    const Vector2 size =
        portrait ? Vector2{target.x * full.x / full.y, target.x} : Vector2{target.x, target.x * full.y / full.x};
    Screen::SetResolution(Math::Truncate<int>(size.x), Math::Truncate<int>(size.y));
    // Taken after the change, so that `followWindow` acts once for a new size and not on every
    // frame.
    s_resolutionFor = Screen::size();
}

std::string EngineManager::GetCountryCode()
{
    if (!Device::info().region.empty())
        return Device::info().region;
    if (Settings::current().geoIpUrl.empty())
        return DefaultCountry;
    try {
        // A failed lookup is logged and gives the default. The answer is not kept, so without a
        // device region the next call asks again.
        return LookUpCountry();
    } catch (const std::exception& failure) {
        Utility::SendLogException("GetCountryCode", failure);
        return DefaultCountry;
    }
}

bool EngineManager::UseLicensorLogo()
{
    // True for a country outside this list. Asking can block, since `GetCountryCode` may use the
    // network.
    const auto& regional = VornDefines::COUNTRY_CODE_REGIONAL_LICENSOR;
    return std::find(regional.begin(), regional.end(), GetCountryCode()) == regional.end();
}

std::string EngineManager::Get2LetterISOCodeFromSystemLanguage()
{
    // In the order of SystemLanguage.
    static constexpr std::array Codes{"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN",
                                      "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT",
                                      "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "SH", "SK",
                                      "SL", "ES", "SV", "TH", "TR", "UK", "VI", "CN", "TW"};
    // Checks only the number of codes: a reordered table would still compile and return wrong
    // ones. `Unknown` indexes one past the end and so gives "EN".
    static_assert(Codes.size() == ToInt(SystemLanguage::Unknown));
    const auto index = static_cast<size_t>(Device::info().language);
    return index < Codes.size() ? Codes[index] : "EN";
}

} // namespace orvex
