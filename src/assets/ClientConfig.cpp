/*
 * Fetches a JSON file of switches, links, times and limits, and writes the part for this platform
 * over the static defaults of ClientConfig. Section looks up the keys, and the Apply functions
 * pair each key with its field. Their order matters, since ApplyLimits acts on a switch that
 * ApplyFeatures may have set. Changes go through Write, which notes the former value so that
 * shutdown can put it back. The completion callback is called whether or not the file could be
 * fetched and read.
 */
#include "assets/ClientConfig.h"

#include "assets/BundleManager.h"
#include "assets/WebDownloader.h"
#include "foundation/Debug.h"
#include "foundation/Settings.h"
#include "net/Prompts.h"
#include "platform/io/Json.h"
#include "platform/runtime/Reflect.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Engine.h"
#include "tables/Vorn5DataManager.h"

namespace orvex {

REFLECT(ClientConfig, Component) {}

namespace {

constexpr auto TimeFormat = "yyyy-MM-dd HH:mm:ss";

/// Puts back what each write replaced, so that an engine that is started again, as in tests, has the defaults.
List<std::function<void()>> undoSteps;

// Undoes the last write first. A field that went from its default to A and then to B returns to A
// and then to the default; in the other order it would end at A. RemoveAt hands back the step that
// it removes, which is then called.
void RestoreDefaults()
{
    while (!undoSteps.IsEmpty())
        undoSteps.RemoveAt(undoSteps.Count() - 1)();
}

const FrameStep restoreDefaults(Phase::Shutdown, "client configuration", &RestoreDefaults);

// The step keeps a reference to the field until shutdown, so only fields that live that long, such
// as statics, may be passed. The exchange inside the capture stores the new value and keeps the
// former one in a single step.
template <class T>
void Write(T& field, T value)
{
    undoSteps.Add([&field, former = std::exchange(field, std::move(value))] { field = former; });
}

// Only the exact version counts; an entry for an older or newer client does not match.
bool IsThisVersion(const Json& version)
{
    return Version(version.AsText()) == Vorn5DataManager::BundleVersion();
}

/// One platform's part of the file. A key that it lacks leaves its switch alone.
class Section {
public:
    // Keeps only a reference, so the parsed file must outlive the section, as it does in Apply.
    explicit Section(const Json& json) : m_json(json) {}

    /// Sets the switch when the key's list holds this client's version.
    void Flip(const char* key, bool& field, bool value) const
    {
        // A list without this version leaves the field as it is; it does not set the opposite
        // value.
        if (const Json* versions = m_json.Find(key); versions && std::ranges::any_of(versions->items(), IsThisVersion))
            Write(field, value);
    }

    // Serves the numbers and switches. For strings and DateTime the compiler prefers the plain
    // overloads below to this template.
    template <class T>
    void Read(const char* key, T& field) const
    {
        if (const Json* value = m_json.Find(key))
            Write(field, Text::Parse<T>(value->AsText()));
    }

    void Read(const char* key, std::string& field) const
    {
        if (const Json* value = m_json.Find(key))
            Write(field, value->AsString());
    }

    void Read(const char* key, DateTime& field) const
    {
        // An empty text leaves the field alone, while one that does not fit the format sets it to
        // DateTime::MinValue.
        if (const Json* value = m_json.Find(key); value && !value->AsString().empty())
            Write(field, DateTime::TryParseExact(value->AsString(), TimeFormat).value_or(DateTime::MinValue));
    }

    void ReadBundleUrl(const char* key) const
    {
        const Json* entries = m_json.Find(key);
        if (!entries)
            return;
        // The first entry that has both this version and an address decides, and later ones are
        // not looked at.
        for (const Json& entry : entries->items()) {
            if (!IsThisVersion(entry["version"]) || !entry.Contains("url"))
                continue;
            const std::string& url = entry["url"].AsString();
            if (WebDownloader::IsLocalFile(url))
                Fail("A server may not name a folder of this device as the bundle address");
            return BundleManager::ChangeDownloadBaseUrl(url);
        }
    }

private:
    const Json& m_json;
};

using Config = ClientConfig;

void ApplyFeatures(const Section& section)
{
    section.Read("latest_version", Config::LatestVersion);
    section.Flip("iostest", Config::ConnectiOSTestServer, true);
    section.ReadBundleUrl("bundle_url");
    // Keys that begin with "not_" turn a switch off for the listed versions, so their fields are
    // on by default or stay as they were.
    section.Flip("not_use_facebook", Config::UseFacebookLink, false);
    section.Flip("show_error", Config::ShowError, true);
    section.Flip("use_trail_effect", Config::EnableTrailEffect, true);
    section.Flip("use_coupon", Config::UseCoupon, true);
    section.Read("popup_package_cooltime_min", Config::PopupPackageCoolTimeMin);
    section.Read("popup_package_skip_when_ad_quest", Config::PopupPackageSkipWhenQuest);
    section.Read("show_user_age_popup", Config::ShowUserAgePopup);
    section.Flip("use_withdrawal", Config::UseWithdrawal, true);
}

void ApplyLinks(const Section& section)
{
    section.Read("withdrawal_link", Config::WithdrawalGuideLink);
    section.Read("prob_guide_link_kor", Config::ProbGuideKOR);
    section.Read("prob_guide_link_eng", Config::ProbGuideENG);
    section.Read("prob_guide_link_chn", Config::ProbGuideCHN);
    section.Read("prob_guide_link_tha", Config::ProbGuideTHA);
    section.Read("prob_mobile_terms_link_kor", Config::ProbMobileTermsKOR);
    section.Read("prob_privacy_terms_link_kor", Config::ProbPrivacyTermsKOR);
    section.Read("prob_mobile_terms_link_eng", Config::ProbMobileTermsENG);
    section.Read("prob_privacy_terms_link_eng", Config::ProbPrivacyTermsENG);
}

void ApplyEventTimes(const Section& section)
{
    section.Flip("use_lvl_achv_reward_event", Config::UseAchievementRewardEvent, true);
    // The times are read only while the event is on, so without it they keep their former values.
    if (Config::UseAchievementRewardEvent) {
        section.Read("achv_reward_event_start_time", Config::AchievementRewardEventStartTime);
        section.Read("achv_reward_event_end_time", Config::AchievementRewardEventEndTime);
    }
    section.Read("dim_war_end_play_start_time", Config::EscalationDimWarEndPlayStartTime);
    section.Read("dim_war_end_play_end_time", Config::EscalationDimWarEndPlayEndTime);
    section.Read("dim_war_end_reward_start_time", Config::EscalationDimWarEndRewardStartTime);
    section.Read("dim_war_end_reward_end_time", Config::EscalationDimWarEndRewardEndTime);
}

void ApplyLimits(const Section& section)
{
    // Must run after ApplyFeatures, which reads "iostest" and "use_coupon". When both list this
    // version, UseCoupon is first set to true there and then to false here.
    if (Config::ConnectiOSTestServer) {
        Write(Config::UseFacebookLink, false);
        Write(Config::UseCoupon, false);
    }
    section.Read("use_limit_open_shop", Config::UseLimitOpenShop);
    section.Read("open_shop_item_max", Config::OpenShopItemMax);
    section.Read("force_open_shop_item_max", Config::ForceOpenShopItemMax);
    section.Read("daily_lobby_ad_watch_limit_count", Config::DailyLobbyAdWatchLimitCount);
    section.Read("daily_gacha_ad_watch_limit_count", Config::DailyGachaAdWatchLimitCount);
    section.Read("gacha_ad_watch_reward_cooltime", Config::GachaAdWatchRewardCooltime);
    section.Flip("not_use_hash", Config::UseBundleInfoHash, false);
    section.Flip("not_use_crc", Config::UseBundleInfoCRC, false);
    section.Flip("not_show_cartoon", Config::ShowCartoon, false);
}

/// These defaults come from the settings, which do not exist yet when the statics are initialised.
void SetDefaultGuides()
{
    // Fills only empty links, so a second download does not replace an address that an earlier
    // file has set.
    const auto setDefault = [](std::string& link, const char* language) {
        if (link.empty())
            Write(link, Format(Settings::current().probabilityGuideUrl, language));
    };
    setDefault(Config::ProbGuideKOR, "kor");
    setDefault(Config::ProbGuideENG, "eng");
    setDefault(Config::ProbGuideCHN, "chn");
    setDefault(Config::ProbGuideTHA, "tha");
}

} // namespace

RoutineHandle ClientConfig::BeginDownloadConfig(Callback<> onClientConfigDownloadComplete)
{
    // Stored before the routine starts, which calls it at its end. There is one place for it, so a
    // later call replaces the former callback.
    OnClientConfigDownloadComplete = std::move(onClientConfigDownloadComplete);
    return StartRoutine(CoDownloadConfig());
}

void ClientConfig::CancelDownload()
{
    Prompts::LogOut();
}

std::string ClientConfig::GetClientConfigURL()
{
    return Settings::current().clientConfigUrl;
}

void ClientConfig::Apply(std::string_view text)
{
    // An exception ends the reading at that key. What was written before it stays in force, and
    // the keys after it keep their former values.
    try {
        const Json file = Json::Parse(text);
        // The file's sections go by the platform's name in lower case, so "Android" is looked up
        // as "android". Without such a section nothing is changed.
        const Json* json = file.Find(Text::ToLower(EnumName(BundleManager::RuntimeBundlePlatform())));
        if (!json)
            return;
        const Section section(*json);
        ApplyFeatures(section);
        ApplyLinks(section);
        ApplyEventTimes(section);
        ApplyLimits(section);
    } catch (const std::exception& error) {
        Utility::SendLogException("ClientConfig", error);
    }
}

Routine ClientConfig::CoDownloadConfig()
{
    // Done before the fetch, so that the links of the file replace the defaults and the guides
    // have an address even when the fetch fails.
    SetDefaultGuides();
    const Ref<HttpRequest> webDownload = WebDownloader::Fetch(GetClientConfigURL(), "application/json");
    co_await webDownload;
    if (webDownload->isError())
        Debug::LogError("[DownloadingConfig] webDownload.error = " + webDownload->error());
    else
        Apply(webDownload->text());
    // Reached after a failed fetch, which is only logged, and after a damaged file, whose
    // exception Apply catches. Whoever waits for the callback is therefore not told which of these
    // happened.
    OnClientConfigDownloadComplete();
}

} // namespace orvex
