/*
 * Feeds Settings::Load files that each lack something required and checks that the error names the
 * key at fault.
 */
#include "foundation/Settings.h"
#include "platform/io/File.h"
#include "platform/io/Json.h"
#include "support/Raises.h"
#include "support/World.h"

namespace orvex {
namespace {

TEST(Settings, AFileWithoutTheKeysThatTheGameNeedsIsRefused)
{
    const World world;
    const std::string file = world.folder() + "/settings.json";
    Json local = Json::Parse(File::ReadAllText(std::string(ORVEX_SOURCE_DIR) + "/config/local.json"));

    File::WriteAllText(file, "{}");
    EXPECT_THAT([&] { Settings::Load(file); },
                Raises("Cannot read the settings in " + file + ": \"title\" is missing"));

    // A second object is filled, leaving the local settings whole. The last case can then blank
    // one key and be sure that this key, not the salt, is what gets refused.
    Json withoutSalt = Json::Object();
    for (const auto& [name, value] : local.members()) {
        if (name != "fileSalt")
            withoutSalt.Set(name, value);
    }
    File::WriteAllText(file, withoutSalt.ToString());
    EXPECT_THAT([&] { Settings::Load(file); }, Raises("\"fileSalt\" is missing or empty"));

    local.Set("clientConfigUrl", "");
    File::WriteAllText(file, local.ToString());
    EXPECT_THAT([&] { Settings::Load(file); }, Raises("\"clientConfigUrl\" is missing or empty"));
}

} // namespace
} // namespace orvex
