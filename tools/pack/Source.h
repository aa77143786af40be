#pragma once

#include <stdexcept>
#include <string>

namespace orvex::pack {

/// A line of a source file. The file is named from the project's root ("content/ui/Gift.xml"); line 0 means all of it.
struct Place {
    std::string file;
    int line = 0;

    /// "content/ui/Gift.xml:12"
    std::string ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }

    auto operator<=>(const Place&) const = default;
};

/// A source file, read whole.
struct Source {
    /// From the project's root: "content/texts/english/Lobby.yaml".
    std::string file;
    /// Below the maker's folder, without the extension: "english/Lobby".
    std::string name;
    std::string text;

    Place At(int line = 0) const { return {file, line}; }
};

/// A fault in the content. Throw it to give up on a file or an item; Pack::Try reports it and lets the rest go on.
class SourceError : public std::runtime_error {
public:
    SourceError(Place place, const std::string& reason) : std::runtime_error(reason), m_place(std::move(place)) {}

    const Place& place() const { return m_place; }

private:
    Place m_place;
};

} // namespace orvex::pack
