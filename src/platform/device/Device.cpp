/*
 * Gathers facts about a Linux desktop and offers its clipboard, browser and file sharing. The
 * facts are probed once into a shared record, which later calls read and may change; opening an
 * address, for example, uses the browser found there. The services that touch the desktop first
 * ask whether a window is open, and otherwise stay within the program's own state and files.
 */
#include "platform/device/Device.h"

#include "platform/device/Window.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "platform/runtime/Error.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

namespace orvex {
namespace {

using enum SystemLanguage;

// Codes as they stand in locale names. "C" and "POSIX" name no language and count as English.
constexpr std::pair<std::string_view, SystemLanguage> LanguageCodes[] = {
    {"af", Afrikaans},  {"ar", Arabic},     {"eu", Basque},        {"be", Belarusian},    {"bg", Bulgarian},
    {"ca", Catalan},    {"zh", Chinese},    {"cs", Czech},         {"da", Danish},        {"nl", Dutch},
    {"en", English},    {"et", Estonian},   {"fo", Faroese},       {"fi", Finnish},       {"fr", French},
    {"de", German},     {"el", Greek},      {"he", Hebrew},        {"hu", Hungarian},     {"is", Icelandic},
    {"id", Indonesian}, {"it", Italian},    {"ja", Japanese},      {"ko", Korean},        {"lv", Latvian},
    {"lt", Lithuanian}, {"nb", Norwegian},  {"nn", Norwegian},     {"pl", Polish},        {"pt", Portuguese},
    {"ro", Romanian},   {"ru", Russian},    {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian},  {"es", Spanish},    {"sv", Swedish},       {"th", Thai},          {"tr", Turkish},
    {"uk", Ukrainian},  {"vi", Vietnamese}, {"C", English},        {"POSIX", English},
};

std::string s_clipboard;
std::string s_lastOpenedUrl;

SystemLanguage LanguageOf(std::string_view code, std::string_view region)
{
    // "zh_CN" and "zh_SG" give simplified Chinese and any other region traditional; without a
    // region the table's plain Chinese applies.
    if (code == "zh" && !region.empty())
        return region == "CN" || region == "SG" ? ChineseSimplified : ChineseTraditional;
    const auto* known = std::ranges::find(LanguageCodes, code, [](const auto& entry) { return entry.first; });
    return known != std::end(LanguageCodes) ? known->second : Unknown;
}

void ReadLocale(DeviceInfo& info, std::string_view locale)
{
    // Drops the encoding and the modifier: "ko_KR.UTF-8" becomes "ko_KR".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t split = locale.find_first_of("_-");
    // Only a separator with exactly two characters after it counts as a region: "ko_KR" gives
    // "KR", while "zh-Hant" gives none. The region must be set before the language, which depends
    // on it.
    info.region = split != locale.npos && locale.size() - split == 3 ? locale.substr(split + 1) : "";
    info.language = LanguageOf(locale.substr(0, split), info.region);
}

std::string_view SystemLocale()
{
    // The order is that of POSIX: the first variable overrides the others. An empty one counts as
    // not set.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return "C";
}

int ProcessorFrequency()
{
    int kilohertz = 0;
    // The kernel gives kilohertz, so 4200000 becomes 4200 MHz. Where the file is missing, the
    // value stays 0, which means unknown.
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return kilohertz / 1000;
}

constexpr auto BrowserOpener = "xdg-open";

/// The path of an executable file of that name in a folder of PATH, or nothing.
std::string FindOnPath(std::string_view name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry in PATH stands for the current folder.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + std::string(name);
        struct stat file {};
        // Folders usually have the execute permission too, so that check alone would accept a
        // folder of this name.
        if (stat(candidate.c_str(), &file) == 0 && S_ISREG(file.st_mode) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

/// Runs the program with the address as its one argument: no shell reads it. The program is waited for on a thread of
/// its own, so that it leaves nothing behind.
bool Launch(const std::string& program, const std::string& argument)
{
    // The argument array takes pointers to writable characters, hence the copies.
    std::string name = program;
    std::string value = argument;
    char* arguments[] = {name.data(), value.data(), nullptr};
    pid_t child = 0;
    // Success means only that the program was started; what it does with the address is not known
    // here.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    // The process id is captured by value, since the thread outlives this call.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

// The device type and the reachability are not probed and keep their defaults.
DeviceInfo Probe()
{
    utsname system{};
    uname(&system);
    DeviceInfo info{
        .model = system.machine,
        .operatingSystem = std::string(system.sysname) + " " + system.release,
        .processorCount = SDL_GetCPUCount(),
        .processorFrequency = ProcessorFrequency(),
        .memorySize = SDL_GetSystemRAM(),
        .browser = FindOnPath(BrowserOpener),
    };
    ReadLocale(info, SystemLocale());
    return info;
}

bool IsWebAddress(std::string_view url)
{
    // Taken as unsigned, because bytes above 127 could otherwise be negative and count as control
    // characters.
    const bool hasControl = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
    return !hasControl && (url.starts_with("http://") || url.starts_with("https://"));
}

} // namespace

DeviceInfo& Device::info()
{
    // Probed at the first call only. Callers get the record itself, so a change shows in all later
    // calls.
    static DeviceInfo info = Probe();
    return info;
}

void Device::ApplyLocale(std::string_view locale)
{
    ReadLocale(info(), locale);
}

int64_t Device::FreeSpace()
{
    return Directory::FreeSpace(Folders::data());
}

double Device::MillisecondsSinceProcessStart()
{
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The second field, the program's name, is in parentheses and may hold spaces; the start time is the 22nd field,
    // in clock ticks after boot.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    // The text after the parenthesis starts with field 3, so 19 fields are skipped. If the file
    // could not be read there is nothing to extract, and the check below raises the error.
    for (int field = 3; field < 22; ++field)
        fields >> skipped;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks))
        Fail("The start of the process is not known");

    timespec now{};
    // This clock also counts the time the machine was asleep, as the start time does; a clock
    // without it would give too little.
    clock_gettime(CLOCK_BOOTTIME, &now);
    // With 100 ticks a second, 5000 ticks are 50000 milliseconds.
    const double start = static_cast<double>(startTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6 - start;
}

std::string Device::clipboard()
{
    if (!Window::isOpen())
        return s_clipboard;
    // SDL allocates the text, so SDL has to free it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::clipboard(const std::string& text)
{
    // Kept also when a window is open, so that the text is still there once the window has closed.
    s_clipboard = text;
    if (Window::isOpen())
        SDL_SetClipboardText(text.c_str());
}

bool Device::OpenUrl(const std::string& url)
{
    if (!IsWebAddress(url))
        return false;
    // Noted before looking for a browser, so the address is known even if nothing opens it. A
    // refused address leaves the former one in place.
    s_lastOpenedUrl = url;
    if (info().browser.empty())
        return false;
    // Without a window this reports success and starts nothing.
    return !Window::isOpen() || Launch(info().browser, url);
}

const std::string& Device::lastOpenedUrl()
{
    return s_lastOpenedUrl;
}

std::string Device::ShareFile(const std::string& fileName, ByteView content)
{
    const std::string folder = Path::Combine(Folders::data(), "Shared");
    // Any folders in the given name are dropped, so "a/b.txt" is saved as "b.txt" in the shared
    // folder.
    const std::string path = Path::Combine(folder, Path::FileName(fileName));
    Directory::Create(folder);
    File::WriteAllBytes(path, content);
    // The message box holds up the caller until the player closes it; the file is already written
    // by then.
    if (Window::isOpen())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Saved", path.c_str(), SDL_GL_GetCurrentWindow());
    return path;
}

} // namespace orvex
