#include "app/Application.h"
#include "foundation/Debug.h"
#include "foundation/Settings.h"
#include "modes/dev/DeveloperStartup.h"
#include "platform/audio/AudioDevice.h"
#include "platform/device/CommandLine.h"
#include "platform/device/Device.h"
#include "platform/device/Window.h"
#include "platform/io/Folders.h"
#include "platform/io/Http.h"
#include "platform/runtime/Error.h"
#include "platform/scene/Engine.h"
#include "startup/LoginScene.h"
#include "startup/UILoginScene.h"
#include "tables/DataManager.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>

using namespace orvex;

namespace {

struct Options {
    std::string settingsFile;
    std::string dataFolder;
    std::string developerScene;
    bool logs = false;
    bool measureStartup = false;
};

/// Of all threads: a busy machine delays the start but adds little to this.
double ProcessorMilliseconds()
{
    return static_cast<double>(std::clock()) * 1e3 / CLOCKS_PER_SEC;
}

bool IsLoginScreenShown()
{
    return UILoginScene::s_loginSceneUI && UILoginScene::s_loginSceneUI->isActiveAndEnabled();
}

/// The start-up steps that end it, or that wait for the player before the tables load.
bool HasStartupStopped()
{
    using Init = GAME_INIT_PROGRESS;
    const Init progress = LoginScene::initProgress();
    return progress == Init::NETWORK_ERROR || progress == Init::CHECK_BUILD_ERROR ||
           progress == Init::UPDATE_BUNDLE_ERROR || progress == Init::ASSET_INFO_ERROR ||
           progress == Init::LOAD_TABLE_ERROR || progress == Init::ASK_DOWNLOAD;
}

/// Runs frames until one has drawn the login screen and the tables are loaded, and says when each was. A cold start
/// downloads the content on the way.
void MeasureStartup(Window& window)
{
    constexpr double GiveUpAfter = 120'000;
    for (bool isShown = IsLoginScreenShown(); !isShown; isShown = IsLoginScreenShown()) {
        if (!window.RunFrame())
            Fail("The game ended before the login screen was drawn");
    }
    // The frame after the one in which the screen was made draws it.
    if (!window.RunFrame())
        Fail("The game ended before the login screen was drawn");
    std::cout << "The login screen was drawn " << Device::MillisecondsSinceProcessStart() << " ms after the start, "
              << ProcessorMilliseconds() << " ms of processor time" << std::endl;

    while (TableRegistry::currentStatus() != TableRegistry::STATUS::FINISHED) {
        if (HasStartupStopped())
            Fail("The start-up stopped at " + EnumName(LoginScene::initProgress()));
        if (!window.RunFrame() || Device::MillisecondsSinceProcessStart() > GiveUpAfter)
            Fail("The tables were not loaded");
    }
    std::cout << "The tables were loaded " << Device::MillisecondsSinceProcessStart() << " ms after the start, "
              << ProcessorMilliseconds() << " ms of processor time" << std::endl;
}

/// The developer scenes, one a line, for the option's help.
std::string DeveloperScenesHelp()
{
    std::string help = "For developers: opens a test scene without login or server, one of";
    for (const DeveloperStartup::Entry& entry : DeveloperStartup::Scenes())
        help += Concat("\n  ", entry.name, ": ", entry.description);
    return help;
}

/// A line of the log for each step of the quit. It is written straight, since its last line comes while the
/// program's statics are being torn down.
void TraceQuitStep(std::string_view step, double milliseconds)
{
    if (Debug::enabled())
        std::fprintf(stderr, "[log] [quit] %.1f ms: %.*s\n", milliseconds, static_cast<int>(step.size()), step.data());
}

/// After the statics made since the start of `main`, such as the pools whose threads are joined, have gone.
void TraceProcessEnd()
{
    Engine::TraceQuit("the process ends");
}

void RunGame(const Options& options, Window& window)
{
    const auto game = options.developerScene.empty() ? std::make_unique<Application>()
                                                     : std::make_unique<Application>(options.developerScene);
    if (options.measureStartup)
        MeasureStartup(window);
    else
        window.Run();
}

void Play(const Options& options)
{
    Debug::enabled(options.logs);
    Engine::TraceQuitTo(&TraceQuitStep);
    std::atexit(&TraceProcessEnd);
    Engine::QuitOnSignals();
    if (!options.settingsFile.empty())
        Settings::Load(options.settingsFile);
    if (!options.dataFolder.empty())
        Folders::data(options.dataFolder);
    // The login, the options and the downloads are kept there: a folder that cannot take them stops the game at once.
    Folders::RequireWritableData();
    HttpRequest::TrustCertificates(Settings::current().trustedCertificateFile);

    Window window({.title = Settings::current().title});
    if (!AudioDevice::Open())
        std::cerr << "orvex: no sound device was found, so the game plays without sound.\n";
    RunGame(options, window);
    AudioDevice::Close();
    Engine::TraceQuit("the sound device was closed");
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
    if (ORVEX_DEVELOPER_OPTIONS)
        commandLine.AddOption("--scene", "NAME", options.developerScene, DeveloperScenesHelp());
    commandLine.AddFlag("--measure-startup", options.measureStartup,
                        "Print how long the login screen took to be drawn, and quit");
    if (const auto exitCode = commandLine.Parse(argc, argv))
        return *exitCode;
    if (!options.developerScene.empty() && !DeveloperStartup::Find(options.developerScene)) {
        std::cerr << "orvex: no developer scene is called \"" << options.developerScene << "\"; --help lists them.\n";
        return 2;
    }

    try {
        Play(options);
        Engine::TraceQuit("the window was closed");
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "orvex: " << failure.what() << '\n';
        return 1;
    }
}
