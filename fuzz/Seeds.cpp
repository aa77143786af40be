#include "fuzz/FuzzTarget.h"
#include "platform/io/File.h"

#include <cstdio>
#include <filesystem>
#include <string>

// orvex-fuzz-seeds TARGET FOLDER: makes the target's seeds from the packed content and the local servers, and puts
// them into the folder in place of those that were there. One target a process, since each sets up a world of its own.

int main(int argc, char** argv)
{
    using namespace orvex;
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvex-fuzz-seeds TARGET FOLDER\n");
        return 2;
    }
    const auto maker = fuzz::SeedMakers().find(argv[1]);
    if (maker == fuzz::SeedMakers().end()) {
        std::fprintf(stderr, "%s has no seeds\n", argv[1]);
        return 2;
    }

    const std::filesystem::path folder = argv[2];
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::vector<Bytes> seeds = maker->second();
    for (size_t index = 0; index < seeds.size(); ++index) {
        char name[16];
        std::snprintf(name, sizeof name, "seed-%03zu", index);
        File::WriteAllBytes((folder / name).string(), seeds[index]);
    }
    std::printf("%s: %zu seeds\n", argv[1], seeds.size());
    std::fflush(stdout);
    std::_Exit(0);
}
