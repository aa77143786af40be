/*
 * Cuts up and formats short texts, with SplitWords passing each piece through Trimmed and dropping
 * those left empty.
 */
#include "tools/pack/Words.h"

#include <algorithm>

namespace orvex::pack {

// The result points into the text given, which must outlive it.
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators)
{
    std::vector<std::string> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        if (const std::string_view word = Trimmed(text.substr(0, end)); !word.empty())
            words.emplace_back(word);
        // The last word may have no separator behind it, so the step is capped at what is left.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

std::string WithEnding(const std::string& path, std::string_view ending)
{
    return path.ends_with(ending) ? path : path + std::string(ending);
}

std::string NumberText(double number)
{
    // Without an exponent the largest double takes 309 digits, which this holds with room to
    // spare.
    char text[512];
    return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

} // namespace orvex::pack
