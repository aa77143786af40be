#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Enum.h"

#include <string>

namespace orvex {

ENUM(Reachability, None, Mobile, Local);
ENUM(DeviceType, Unknown, Handheld, Console, Desktop);
ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
     Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
     Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
     Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown);

/// The facts about the machine. They are read on first use; a test may change them.
struct DeviceInfo {
    DeviceType type = DeviceType::Desktop;
    std::string model;
    std::string operatingSystem;
    int processorCount = 1;
    /// In MHz; 0 when unknown.
    int processorFrequency = 0;
    /// In MB.
    int memorySize = 0;
    SystemLanguage language = SystemLanguage::English;
    /// Two capital letters, or empty when the locale names no country.
    std::string region;
    /// A desktop counts as being on a local network, since its servers may be on the machine itself.
    Reachability reachability = Reachability::Local;
    /// The program that opens a web page in the desktop's browser, found on the path; empty where there is none.
    std::string browser;
};

/// The services of the machine. Without a `Window` they leave the desktop alone: the clipboard is the program's own and
/// no browser opens.
class Device {
public:
    static DeviceInfo& info();
    /// Sets language and region from a locale name such as "ko_KR.UTF-8".
    static void ApplyLocale(std::string_view locale);

    /// The bytes free on the disk that holds the game's data.
    static int64_t FreeSpace();
    /// Since the system started this process, so that loading the program and its static constructors count too. In
    /// milliseconds, to the system's clock tick.
    static double MillisecondsSinceProcessStart();

    static std::string clipboard();
    static void clipboard(const std::string& text);

    /// Opens an http or https address in the system's browser, and refuses any other. False also where there is no
    /// browser, so that the caller can show the page itself.
    static bool OpenUrl(const std::string& url);
    static const std::string& lastOpenedUrl();

    /// Saves a file for the player to pass on and shows where it is. Gives its path.
    static std::string ShareFile(const std::string& fileName, ByteView content);
};

} // namespace orvex
