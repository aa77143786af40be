/*
 * Works out the data and cache folders from one shared setting, or from the environment while that
 * setting is empty, and creates them whenever they are asked for. The setting is read and written
 * under a lock, and callers get copies.
 */
#include "platform/io/Folders.h"

#include "platform/io/File.h"
#include "platform/runtime/Error.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace orvex {

namespace {

constexpr std::string_view ApplicationName = "orvex";

std::mutex chosenLock;
// Empty means that the standard folders apply, so setting an empty folder returns to them.
std::string chosenFolder;

std::string Chosen()
{
    const std::lock_guard lock(chosenLock);
    return chosenFolder;
}

/// The XDG rule: the variable counts only when it holds an absolute path.
std::string StandardFolder(const char* variable, const char* belowHome)
{
    // With "/srv" in the variable the result is "/srv/orvex"; a relative "srv" is passed over and
    // HOME decides.
    if (const char* base = std::getenv(variable); base && base[0] == '/')
        return Path::Combine(base, ApplicationName);

    const char* home = std::getenv("HOME");
    if (!home || !home[0])
        Fail(std::string("Neither ") + variable + " nor HOME is set.");
    return Path::Combine(Path::Combine(home, belowHome), ApplicationName);
}

std::string Created(std::string folder)
{
    Directory::Create(folder);
    return folder;
}

} // namespace

std::string Folders::data()
{
    const std::string chosen = Chosen();
    return Created(chosen.empty() ? StandardFolder("XDG_DATA_HOME", ".local/share") : chosen);
}

std::string Folders::cache()
{
    const std::string chosen = Chosen();
    return Created(chosen.empty() ? StandardFolder("XDG_CACHE_HOME", ".cache") : Path::Combine(chosen, "cache"));
}

std::string Folders::program()
{
    // The link leads to the executable itself, whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Folders::data(const std::string& folder)
{
    const std::lock_guard lock(chosenLock);
    chosenFolder = folder;
}

void Folders::RequireWritableData()
{
    // Gives the message a folder to name if data() itself fails; on success the resolved one takes
    // its place.
    std::string folder = Chosen();
    try {
        folder = data();
        const std::string probe = Path::Combine(folder, ".written");
        // A byte, not an empty file, which a full disk still takes.
        File::WriteAllText(probe, "written");
        File::Delete(probe);
    } catch (const std::exception& failure) {
        Fail("Cannot keep the game's files in " + (folder.empty() ? std::string("the data folder") : folder) + ": " +
             failure.what());
    }
}

} // namespace orvex
