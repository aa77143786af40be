#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/scene/Component.h"

namespace orvex {

class Json;

/// The switches that the operators set for each released version, in a file on the content server. A failed download
/// leaves the defaults. Main thread only.
class ClientConfig final : public Component {
public:
    static void Describe(Type<ClientConfig>& type);

    /// The routine ends once the switches are set and the callback has run, also after a failure.
    RoutineHandle BeginDownloadConfig(Callback<> onClientConfigDownloadComplete = {});
    void RetryDownloadConfig() { StartRoutine(CoDownloadConfig()); }
    /// Logs out.
    void CancelDownload();
    static std::string GetClientConfigURL();

    /// Applies this platform's section of the file. A value of the wrong shape stops at its key.
    static void Apply(std::string_view text);
    /// The engine's shutdown calls it; nothing else does during a run.
    static void RestoreDefaults();

    static std::string LatestVersion;
    /// Review mode: the test servers and test rules.
    static bool ConnectiOSTestServer;
    static bool UseFacebookLink;
    static bool UseCoupon;
    static bool EnableTrailEffect;
    static bool ShowCartoon;
    static bool ShowError;
    static bool ShowUserAgePopup;
    static bool UseBundleInfoHash;
    static bool UseBundleInfoCRC;

    static bool UseLimitOpenShop;
    static int OpenShopItemMax;
    static int ForceOpenShopItemMax;
    static bool UseWithdrawal;
    static std::string WithdrawalGuideLink;
    static int PopupPackageCoolTimeMin;
    static bool PopupPackageSkipWhenQuest;

    static std::string ProbGuideKOR, ProbGuideENG, ProbGuideCHN, ProbGuideTHA;
    static std::string ProbMobileTermsKOR, ProbPrivacyTermsKOR, ProbMobileTermsENG, ProbPrivacyTermsENG;

    static int DailyLobbyAdWatchLimitCount;
    static int DailyGachaAdWatchLimitCount;
    /// In seconds.
    static int GachaAdWatchRewardCooltime;

    static bool UseAchievementRewardEvent;
    static DateTime AchievementRewardEventStartTime, AchievementRewardEventEndTime;
    static DateTime EscalationDimWarEndPlayStartTime, EscalationDimWarEndPlayEndTime;
    static DateTime EscalationDimWarEndRewardStartTime, EscalationDimWarEndRewardEndTime;

private:
    Routine CoDownloadConfig();

    Callback<> OnClientConfigDownloadComplete;
};

} // namespace orvex
