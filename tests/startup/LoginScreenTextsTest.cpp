/*
 * Checks that the login screen turns a raw download error into a text for the player, telling a
 * full disk from other failures by the words of the error.
 */
#include "startup/UILoginScene.h"
#include "support/GameContent.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::HasSubstr;

TEST_F(GameContentTest, ABundleErrorSaysWhatFailedAndAFullDiskHowMuchRoomIsNeeded)
{
    constexpr int64_t Megabyte = 1 << 20;
    const auto text = [](const std::string& error) {
        return UILoginScene::DownloadErrorText(error, "ui", 3 * Megabyte);
    };
    // Three wordings of a full disk lead to one text. Its "3 MB" comes from the byte count passed
    // in, 3 * 1048576.
    for (const char* full : {"Cannot write \"Datas/ui\": No space left on device", "Disk quota exceeded",
                             "Cannot write \"Datas/ui\": File too large"}) {
        EXPECT_THAT(text(full), HasSubstr("There is not enough room for the game's data.")) << full;
        EXPECT_THAT(text(full), HasSubstr("The download needs 3 MB more free space.")) << full;
    }
    // A damaged file, in the words of the engine's cache and of the game's own downloader.
    for (const char* damaged : {"CRC Mismatch", "CRC not match"})
        EXPECT_THAT(text(damaged), HasSubstr("ui could not be downloaded")) << damaged;
    EXPECT_THAT(text("HTTP status 404"), testing::Not(HasSubstr("room")));
}

} // namespace
} // namespace orvex
