/*
 * Reads the command line, packs the content and reports through the exit code, the console and
 * files in the output folder. The folders are made absolute before PackAndReport builds file names
 * from them. A run with errors ends before the stamp is written, so a build that watches the stamp
 * does not take it for a success. Exceptions from packing end in main as one line on stderr and a
 * failure code.
 */
#include "platform/io/File.h"
#include "platform/runtime/Text.h"
#include "tools/pack/Packer.h"
#include "tools/pack/Words.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

using namespace orvex;
using namespace orvex::pack;

constexpr size_t MostErrorsShown = 40;
constexpr size_t MostWarningsShown = 3;

void ShowProgress(size_t done, size_t total)
{
    // The carriage return overwrites the same line, and the last call erases it so that the
    // summary starts on an empty one. Without a newline the text needs the flush to appear at
    // once.
    if (done < total)
        std::printf("\rPacking content: %zu of %zu assets", done, total);
    else
        std::printf("\r\033[K");
    std::fflush(stdout);
}

/// Prints the first problems, and keeps all of them in a file.
void Show(const std::vector<Problem>& problems, const char* label, size_t most, const std::string& file)
{
    std::string all;
    for (size_t i = 0; i < problems.size(); ++i) {
        const std::string line = problems[i].place.ToString() + ": " + label + ": " + problems[i].reason + "\n";
        all += line;
        if (i < most)
            std::fputs(line.c_str(), stderr);
    }
    // With 45 errors and a limit of 40, this says that 5 more are in the file.
    if (problems.size() > most)
        std::fprintf(stderr, "... and %zu more in %s\n", problems.size() - most, file.c_str());
    File::WriteAllText(file, all);
}

/// Tells the build which sources to watch. A folder changes when a file in it is added or removed.
void WriteStamp(const std::string& stamp, const std::vector<std::string>& inputs)
{
    // A make rule with the stamp as its target. Spaces part the names in such a rule, so those
    // within a path get a backslash.
    std::string rule = Text::Replace(stamp, " ", "\\ ") + ":";
    for (const std::string& input : inputs)
        rule += " " + Text::Replace(input, " ", "\\ ");
    File::WriteAllText(stamp + ".d", rule + "\n");
    // The stamp comes last, so that it is not renewed if writing the list beside it throws.
    File::WriteAllText(stamp, "");
}

int PackAndReport(const Options& options, const std::string& stamp)
{
    const auto start = std::chrono::steady_clock::now();
    Directory::Create(options.output);
    const Outcome outcome = PackContent(options);

    std::string missing;
    for (const std::string& name : outcome.missing)
        missing += name + "\n";
    File::WriteAllText(options.output + "/missing.txt", missing);

    const std::string problems = options.output + "/problems.txt";
    if (!outcome.errors.empty()) {
        Show(outcome.errors, "error", MostErrorsShown, problems);
        return EXIT_FAILURE;
    }
    Show(outcome.warnings, "hollow", MostWarningsShown, problems);
    if (!stamp.empty())
        WriteStamp(stamp, outcome.inputs);

    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    std::printf("Packed %zu assets into %zu bundles in %.1f s (%zu made anew, %zu files changed)\n", outcome.assetCount,
                outcome.bundleCount, time.count(), outcome.madeCount, outcome.writtenCount);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    Options options{.root = "."};
    std::string stamp;

    CLI::App app("Turns the sources in content/ into the bundles that the game loads.");
    app.add_option("--root", options.root, "The project's folder")->check(CLI::ExistingDirectory);
    app.add_option("--content", options.content, "The sources, if not <root>/content")->check(CLI::ExistingDirectory);
    app.add_option("-o,--output", options.output, "The folder to bring up to date")->required();
    app.add_option("--cache", options.cache, "A cache to share between builds")->envname("ORVEX_PACK_CACHE");
    app.add_flag("--draft", options.isDraft, "Only warn of missing names and of references left unbound");
    app.add_option("--stamp", stamp, "A file to touch on success, with a list of the sources beside it");
    CLI11_PARSE(app, argc, argv);

    // Carriage returns and escape codes would only litter a log, so a redirected run shows no
    // progress.
    if (isatty(STDOUT_FILENO))
        options.onProgress = ShowProgress;
    try {
        if (options.content.empty())
            options.content = options.root + "/content";
        // The empty part adds a closing slash, and parent_path then drops that alone instead of
        // the last folder: from /work, "a/../out" becomes /work/out/ and then /work/out.
        for (std::string* folder : {&options.root, &options.content, &options.output})
            *folder = (std::filesystem::absolute(*folder) / "").lexically_normal().parent_path();
        return PackAndReport(options, stamp);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvex-pack: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
