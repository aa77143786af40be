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

    static inline std::string LatestVersion = "0.0.0";
    /// Review mode: the test servers and test rules.
    static inline bool ConnectiOSTestServer = false;
    static inline bool UseFacebookLink = true;
    static inline bool UseCoupon = false;
    static inline bool EnableTrailEffect = false;
    static inline bool ShowCartoon = true;
    static inline bool ShowError = false;
    static inline bool ShowUserAgePopup = false;
    static inline bool UseBundleInfoHash = true;
    static inline bool UseBundleInfoCRC = true;

    static inline bool UseLimitOpenShop = false;
    static inline int OpenShopItemMax = 100;
    static inline int ForceOpenShopItemMax = 0;
    static inline bool UseWithdrawal = false;
    static inline std::string WithdrawalGuideLink;
    static inline int PopupPackageCoolTimeMin = 30;
    static inline bool PopupPackageSkipWhenQuest = true;

    static inline std::string ProbGuideKOR, ProbGuideENG, ProbGuideCHN, ProbGuideTHA;
    static inline std::string ProbMobileTermsKOR, ProbPrivacyTermsKOR, ProbMobileTermsENG, ProbPrivacyTermsENG;

    static inline int DailyLobbyAdWatchLimitCount = 5;
    static inline int DailyGachaAdWatchLimitCount = 6;
    /// In seconds.
    static inline int GachaAdWatchRewardCooltime = 1800;

    static inline bool UseAchievementRewardEvent = false;
    static inline DateTime AchievementRewardEventStartTime, AchievementRewardEventEndTime;
    static inline DateTime EscalationDimWarEndPlayStartTime, EscalationDimWarEndPlayEndTime;
    static inline DateTime EscalationDimWarEndRewardStartTime, EscalationDimWarEndRewardEndTime;

private:
    Routine CoDownloadConfig();

    Callback<> OnClientConfigDownloadComplete;
};

} // namespace orvex
