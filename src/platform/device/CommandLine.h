#pragma once

#include <memory>
#include <optional>
#include <string>

namespace orvex {

/// A program's options, with `--help` and `--version`. The variables must outlive `Parse`.
class CommandLine {
public:
    CommandLine(const std::string& description, const std::string& version);
    ~CommandLine();

    void AddOption(const std::string& name, const std::string& valueName, std::string& value, const std::string& help);
    void AddFlag(const std::string& name, bool& value, const std::string& help);

    /// The exit code when the program is to end here: after the help, the version or a complaint has been printed.
    std::optional<int> Parse(int argc, const char* const* argv);

private:
    struct Parser;

    std::unique_ptr<Parser> m_parser;
};

} // namespace orvex
