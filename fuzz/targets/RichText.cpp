/*
 * Feeds arbitrary markup to the parser, then checks that the spans tile the plain text exactly and
 * that escaped input parses back to itself.
 */
#include "platform/text/RichText.h"
#include "fuzz/FuzzTarget.h"

namespace orvex {

// Markup from the tables and from other players: chat lines, nicknames, guild notices.
FUZZ_TARGET(RichText)
{
    const std::string_view markup = AsText(input);
    const RichText parsed = RichText::Parse(markup);

    // A span starts where the one before it ended. Ends of 3, 4 and 6 cover six bytes, while a
    // repeated 4 would be an empty span. Empty text needs no span at all.
    size_t start = 0;
    for (const auto& span : parsed.spans) {
        fuzz::Expect(span.end > start && span.end <= parsed.text.size(), "A span is empty or runs past the text");
        start = span.end;
    }
    fuzz::Expect(start == parsed.text.size(), "The spans leave text uncovered");
    fuzz::Expect(RichText::Parse(RichText::Escape(markup)).text == markup,
                 "Escaped text does not read back as it stood");
}

FUZZ_SEEDS(RichText)
{
    return {
        ToBytes("<color=red>Lv.</color> <size=24><b>30</b></size>"),
        ToBytes("<color=\"#FFD700\">Gold</color> <color='#00FF00AA'><i>+500</i></color>"),
        ToBytes("<literal><b>not bold</b></literal> <B>BOLD</B>"),
        ToBytes("a < b > c </color> <size=> <color=nocolor>"),
        ToBytes(RichText::Escape("<b>Player</b> wrote </literal> this")),
    };
}

} // namespace orvex
