#include "platform/device/Device.h"

#include "platform/io/File.h"
#include "tests/support/World.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

TEST(Device, ReadsLanguageAndRegionFromTheLocale)
{
    using enum SystemLanguage;
    for (const auto& [locale, language, region] : {std::tuple{"ko_KR.UTF-8", Korean, "KR"},
                                                   {"th", Thai, ""},
                                                   {"zh_TW", ChineseTraditional, "TW"},
                                                   {"de_AT@euro", German, "AT"},
                                                   {"C.UTF-8", English, ""},
                                                   {"xx_YY", Unknown, "YY"}}) {
        Device::ApplyLocale(locale);
        EXPECT_EQ(Device::info().language, language) << locale;
        EXPECT_EQ(Device::info().region, region) << locale;
    }
}

TEST(Device, OpensOnlyWebAddressesAndSharesOnlyIntoItsOwnFolder)
{
    World world;
    const std::string formerBrowser = std::exchange(Device::info().browser, "/usr/bin/xdg-open");
    EXPECT_TRUE(Device::OpenUrl("https://localhost/terms?a=1&b=2"));
    for (const char* refused : {"file:///etc/passwd", "--help", "javascript:go()", "http://a\nb", ""})
        EXPECT_FALSE(Device::OpenUrl(refused)) << refused;
    EXPECT_EQ(Device::lastOpenedUrl(), "https://localhost/terms?a=1&b=2");
    // Without a browser the caller shows the page itself.
    Device::info().browser.clear();
    EXPECT_FALSE(Device::OpenUrl("https://localhost/privacy"));
    Device::info().browser = formerBrowser;

    const std::string path = Device::ShareFile("../../team.png", Bytes{1, 2});
    EXPECT_THAT(path, testing::EndsWith("/Shared/team.png"));
    EXPECT_EQ(File::Size(path), 2);
}

TEST(Device, CountsTheTimeSinceThisProcessStarted)
{
    // Each test runs in a process of its own, well within its time-out. A wrong field of the process's record would
    // give the time since the machine started, a negative time or a size.
    constexpr double TestTimeOut = 600'000;
    const double first = Device::MillisecondsSinceProcessStart();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, TestTimeOut);
    EXPECT_GE(Device::MillisecondsSinceProcessStart(), first);
}

} // namespace
} // namespace orvex
