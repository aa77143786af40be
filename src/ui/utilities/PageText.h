#pragma once

#include <string>
#include <string_view>

namespace orvex {

/// What a web page says, for a label: its title, and its text with a blank line between paragraphs and a line for each
/// item of a list. Markup, scripts and styles are left out and character references are read.
struct PageText {
    /// Longer pages are cut there, so that a label never gets more than it can lay out.
    static constexpr size_t MostBytes = 65536;

    static PageText Read(std::string_view html);

    std::string title;
    std::string text;
};

} // namespace orvex
