/*
 * Feeds HTML strings to PageText::Read and compares the title and plain text it returns, then
 * checks where an overlong page is cut.
 */
#include "ui/utilities/PageText.h"

#include <gtest/gtest.h>

namespace orvex {
namespace {

TEST(PageText, ReadsTheWordsOfAPageAndLeavesOutItsMarkup)
{
    struct Case {
        std::string_view html, title, text;
    };
    // Line breaks and runs of spaces in the source fold to one space, so "One\n   line." reads
    // "One line."
    for (const auto& [html, title, text] : {
             Case{"<html><head><title> Terms\n of  service </title><style>p { color: red }</style></head>"
                  "<body><h1>Terms</h1><p>One\n   line.</p><p>Two <b>bold</b> words.</p></body></html>",
                  "Terms of service", "Terms\n\nOne line.\n\nTwo bold words."},
             Case{"<ul><li>First</li><li>Second</li></ul>After", "", "\u2022 First\n\u2022 Second\nAfter"},
             Case{"a<br>b<BR/>c", "", "a\nb\nc"},
             Case{"<script>document.write('<p>no</p>')</script>yes", "", "yes"},
             Case{"Fish &amp; chips &lt;3 &#233;t&#xE9; &quot;x&quot;&nbsp;y", "", "Fish & chips <3 été \"x\" y"},
             // References that mean nothing stand as they are, and a tag left open ends the page.
             Case{"&bogus; &#0; &#xD800; &#1114112; & alone; <p", "", "&bogus; &#0; &#xD800; &#1114112; & alone;"},
             Case{"", "", ""},
         }) {
        const PageText page = PageText::Read(html);
        EXPECT_EQ(page.title, title) << html;
        EXPECT_EQ(page.text, text) << html;
    }
}

TEST(PageText, CutsALongPageAtACharacter)
{
    std::string html;
    // Without markup the text must equal the start of html, whose é takes two bytes in UTF-8.
    while (html.size() < 2 * PageText::MostBytes)
        html += "\u00e9t\u00e9 ";
    const std::string text = PageText::Read(html).text;
    // The one byte over leaves room to finish a two-byte character that straddles the limit.
    EXPECT_LE(text.size(), PageText::MostBytes + 1);
    EXPECT_GE(text.size(), PageText::MostBytes);
    ASSERT_EQ(html.compare(0, text.size(), text), 0);
    // A byte whose top bits are 10 continues a character, so the cut may not fall before one.
    EXPECT_NE(static_cast<unsigned char>(html[text.size()]) & 0xC0, 0x80) << "a character is cut in two";
}

} // namespace
} // namespace orvex
