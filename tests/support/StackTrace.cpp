/*
 * Makes raw return addresses readable by running llvm-symbolizer on the program itself and keeping
 * the lines that IsWorthShowing accepts. When the tool gives no output, the text is empty.
 */
#include "support/StackTrace.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace orvex {

namespace {

bool IsWorthShowing(std::string_view frame)
{
    const auto isIn = [&](std::string_view place) { return frame.find(place) != std::string_view::npos; };
    // A path such as src/platform/runtime/Error.cpp also contains "src/", so the exclusions have
    // to be tested separately.
    return (isIn("src/") || isIn("server/") || isIn("tools/") || isIn("tests/")) && !isIn("platform/runtime/") &&
           !isIn("/usr/");
}

} // namespace

std::string DescribeTrace(const std::vector<void*>& trace)
{
    Dl_info program{};
    dladdr(reinterpret_cast<void*>(&DescribeTrace), &program);

    // The process number is written out because /proc/self would mean the symbolizer's own
    // process.
    std::string command = "llvm-symbolizer-16 --pretty-print --obj=/proc/" + std::to_string(getpid()) + "/exe";
    // A return address points just past its call.
    for (void* address : trace)
        command += " " + std::to_string(static_cast<char*>(address) - static_cast<char*>(program.dli_fbase) - 1);

    // Without addresses the symbolizer would wait for them on its standard input, so an empty
    // trace starts no process.
    const std::unique_ptr<FILE, decltype(&pclose)> output(trace.empty() ? nullptr : popen(command.c_str(), "r"),
                                                          &pclose);
    std::string text;
    char line[4096];
    while (output && std::fgets(line, sizeof line, output.get())) {
        if (IsWorthShowing(line))
            text.append("    ").append(line);
    }
    return text;
}

} // namespace orvex
