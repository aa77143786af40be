#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orvex::pack {

/// Constants, parameters and loop variables. A set sees those of the one around it, which must outlive it.
class Variables {
public:
    explicit Variables(const Variables* outer = nullptr) : m_outer(outer) {}

    void Set(const std::string& name, std::string value) { m_values[name] = std::move(value); }
    const std::string* Find(std::string_view name) const;
    /// Raises an error for an unknown name.
    const std::string& Get(std::string_view name) const;

    /// Replaces `$name`, `${name}`, `${a * 2 + 1}`, `${n:02}` and `$$`. Raises an error for what it cannot read.
    /// `$(...)`, which YAML takes without quotes, is `${...}` with whole numbers divided as the code divides them.
    std::string Substitute(std::string_view text) const;

private:
    std::string Evaluate(std::string_view expression, bool dividesWhole) const;

    const Variables* m_outer;
    std::map<std::string, std::string, std::less<>> m_values;
};

/// Empty, "false" and "0" do not hold; "a == b" and "a != b" compare texts.
bool Holds(std::string_view condition);

} // namespace orvex::pack
