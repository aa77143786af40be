#include "app/Application.h"
#include "foundation/Debug.h"
#include "foundation/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/device/CommandLine.h"
#include "platform/device/Window.h"
#include "platform/io/Folders.h"
#include "platform/io/Http.h"

#include <iostream>

using namespace orvex;

namespace {

struct Options {
    std::string settingsFile;
    std::string dataFolder;
    bool logs = false;
};

void Play(const Options& options)
{
    Debug::enabled(options.logs);
    if (!options.settingsFile.empty())
        Settings::Load(options.settingsFile);
    if (!options.dataFolder.empty())
        Folders::data(options.dataFolder);
    HttpRequest::TrustCertificates(Settings::current().trustedCertificateFile);

    Window window({.title = Settings::current().title});
    AudioDevice::Open();
    const Application game;
    window.Run();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CommandLine commandLine("Orvex, an online action role-playing game. scripts/play starts it with local servers.",
                            "Orvex " ORVEX_VERSION);
    commandLine.AddOption("--settings", "FILE", options.settingsFile, "Addresses and keys; else config/local.json");
    commandLine.AddOption("--data-dir", "DIR", options.dataFolder, "Where the login, options and downloads are kept");
    commandLine.AddFlag("--log", options.logs, "Write the game's log to standard error");
    if (const auto exitCode = commandLine.Parse(argc, argv))
        return *exitCode;

    try {
        Play(options);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "orvex: " << failure.what() << '\n';
        return 1;
    }
}
