#pragma once

#include "tools/pack/Packer.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvex::pack {

/// The names that the content provides, and those that it and the code need.
class Names {
public:
    struct Gaps {
        std::vector<Problem> problems;
        std::vector<std::string> missing;
    };

    void Provide(std::string_view kind, const std::string& name);
    void Need(std::string_view kind, const std::string& name, const Place& place);
    bool Has(std::string_view kind, const std::string& name) const;

    /// What is needed but neither provided nor pending, and what is pending but provided.
    Gaps Check(const Source& pending) const;

private:
    using Name = std::pair<std::string, std::string>;

    std::set<Name> m_provided;
    /// With the first place that asked.
    std::map<Name, Place> m_needed;
};

} // namespace orvex::pack
