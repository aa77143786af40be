/*
 * Reads the command line, starts the servers and runs them until Run returns. The options are
 * declared over their defaults, parsed, and handed as a copy to Serve inside Guard, whose result
 * decides the exit code. Serve constructs the servers first, because the client's settings and the
 * printed lines need their actual addresses, and then blocks in Run.
 */
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "server/Server.h"
#include "server/content/ContentServer.h"

#include <filesystem>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

using namespace orvex;
using namespace orvex::server;

namespace {

struct Options {
    // Goes whole to the Server constructor; Serve applies the other members itself.
    ServerOptions server;
    int contentPort = 0;
    std::string baseSettings = "config/local.json";
    bool makesVeterans = false;
    bool isUnderMaintenance = false;
    double daysAhead = 0;
};

void Declare(CLI::App& app, Options& options)
{
    // The defaults must be in place before the options are declared, because capture_default_str
    // copies the value of that moment into the help text.
    options.server.contentFolder = Path::Combine(Path::Parent(Folders::program()), "content");
    options.server.dataFolder = Path::Combine(Path::Parent(Folders::program()), "server-data");
    // A fresh seed for each run, unless --seed replaces it during parsing.
    options.server.seed = std::random_device()();

    app.add_option("--content", options.server.contentFolder, "The packer's output")->capture_default_str();
    app.add_option("--data", options.server.dataFolder, "Where the accounts, the certificate and client.json are kept")
        ->capture_default_str();
    app.add_option("--settings", options.baseSettings, "The settings from which client.json is made")
        ->capture_default_str();
    app.add_option("--web-port", options.server.webPort, "The port of the gateway and the platform; else a free one");
    app.add_option("--content-port", options.contentPort, "The port of the content server; else a free one");
    app.add_option("--seed", options.server.seed, "Makes the draws repeatable");
    app.add_option("--days-ahead", options.daysAhead, "Moves the servers' clock");
    app.add_flag("--veteran", options.makesVeterans, "New accounts start with all content open");
    app.add_flag("--maintenance", options.isUnderMaintenance, "Refuse every login");
}

void Serve(Options options)
{
    // The client may run in another folder.
    options.server.dataFolder = std::filesystem::absolute(options.server.dataFolder);
    const Json baseSettings = Json::Parse(File::ReadAllText(options.baseSettings));

    Server server(options.server);
    const ContentServer content(Path::Combine(options.server.contentFolder, "served"), options.contentPort);
    // Fractions count: 0.5 moves the clock by twelve hours.
    server.clock().Advance(TimeSpan::FromDays(options.daysAhead));
    server.Switch([&](Switches& switches) {
        switches.makesVeterans = options.makesVeterans;
        switches.isUnderMaintenance = options.isUnderMaintenance;
    });

    // The file appears last and whole, so a script may take it as the sign that all is ready.
    Json settings = server.ClientSettings(baseSettings);
    // Both addresses are asked of the content server after its construction, since with a free
    // port they are not known earlier.
    settings.Set("clientConfigUrl", content.configUrl());
    settings.Set("socialPageUrl", content.pageUrl("community.html"));
    const std::string settingsFile = Path::Combine(options.server.dataFolder, "client.json");
    File::WriteAtomically(settingsFile, AsBytes(settings.ToString(true)));

    std::cout << "Gateway   " << server.gatewayUrl() << "\nContent   " << content.configUrl() << '\n';
    for (int group = 1; group <= Server::GroupCount; ++group)
        std::cout << "Group " << group << "   game " << server.gamePort(group) << ", chat " << server.chatPort(group)
                  << '\n';
    // `endl` flushes, so the lines are visible even through a pipe before Run blocks.
    std::cout << "Settings  " << settingsFile << std::endl;

    server.Run();
    // The settings hold the addresses of this run, so they are removed once it is over.
    File::Delete(settingsFile);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("The local gateway, platform, game, chat and content servers of Orvex.");
    Options options;
    Declare(app, options);
    // On a parse error, and for --help, the macro returns from main with CLI11's own exit code, so
    // no server starts.
    CLI11_PARSE(app, argc, argv);
    return Guard("orvex-server", [&] { Serve(options); }) ? 0 : 1;
}
