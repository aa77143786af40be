/*
 * Wraps the CLI11 parser so that the header stays free of that library. Options are bound to the
 * caller's variables first, and parsing then writes into them.
 */
#include "platform/device/CommandLine.h"

#include <CLI/CLI.hpp>

namespace orvex {

struct CommandLine::Parser : CLI::App {
    using CLI::App::App;
};

CommandLine::CommandLine(const std::string& description, const std::string& version)
    : m_parser(std::make_unique<Parser>(description))
{
    m_parser->set_version_flag("--version", version);
}

// Defined here because destroying the parser needs its complete type.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, const std::string& valueName, std::string& value,
                            const std::string& help)
{
    m_parser->add_option(name, value, help)->type_name(valueName);
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help)
{
    m_parser->add_flag(name, value, help);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv)
{
    try {
        m_parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& stop) {
        // The library throws for help and version as well; `exit` prints the text and gives zero
        // for those two.
        return m_parser->exit(stop);
    }
}

} // namespace orvex
