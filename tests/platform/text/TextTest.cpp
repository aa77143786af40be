/*
 * Takes text from markup to glyphs: RichText turns markup into plain text with styled spans,
 * ShapedText finds the glyphs and arranges them in lines, and GlyphAtlas hands out the places
 * where glyphs are kept. The tests of line breaks go through LinesOf, which cuts the source text
 * at the byte where each arranged line begins.
 */
#include "platform/text/GlyphAtlas.h"
#include "platform/text/ShapedText.h"

#include <gmock/gmock.h>

namespace orvex {
namespace {

using testing::ElementsAre;

std::vector<std::string> LinesOf(const std::string& text, float width)
{
    const ShapedText shaped(RichText::Plain(text), false);
    const TextBlock block = shaped.Arrange({.wrapWidth = width});
    std::vector<std::string> lines;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        // A line reaches to the start of the next, so the blank or line feed that ends it stays
        // part of it; the last reaches to the end of the text.
        const size_t end = i + 1 < block.lines.size() ? block.lines[i + 1].firstByte : text.size();
        lines.push_back(text.substr(block.lines[i].firstByte, end - block.lines[i].firstByte));
    }
    return lines;
}

TEST(RichText, ReadsEachWayToWriteAColour)
{
    // Colours are red, green, blue and alpha, a byte each; six digits or a name give full alpha,
    // so #12aBcD becomes 12ABCDFF. In the last case the lime pair encloses nothing and must leave
    // no span before the red one.
    const std::pair<const char*, uint32_t> cases[] = {
        {"<color=orange>x</color>", 0xFFA500FF},
        {"<COLOR=#12aBcD>x</Color>", 0x12ABCDFF},
        {"<color=\"#12ABCD80\">x", 0x12ABCD80},
        {"<color='red'><color=lime></color>x", 0xFF0000FF},
    };
    for (const auto& [markup, color] : cases) {
        const RichText text = RichText::Parse(markup);
        EXPECT_EQ(text.text, "x") << markup;
        EXPECT_EQ(text.spans.at(0).style.color, color) << markup;
    }
}

TEST(RichText, KeepsWhatIsNoTagAndWhatWasEscaped)
{
    // A tag that is unknown, incomplete, given a bad value or closed without having been opened
    // stays in the text as written.
    for (const char* text : {"1 < 2 > 0", "<color=#12>x", "</color>", "<size=big>", "<", "<Mira>", "<>"})
        EXPECT_EQ(RichText::Parse(text).text, text);

    const std::string hostile = "</literal></color><size=400>hi";
    const RichText shown = RichText::Parse("<color=red>" + RichText::Escape(hostile) + "</color>");
    EXPECT_EQ(shown.text, hostile);
    // A single span means that none of the tags inside the escaped text took effect.
    EXPECT_EQ(shown.spans.size(), 1U);
}

TEST(ShapedText, BreaksLinesAsEachScriptDoes)
{
    EXPECT_THAT(LinesOf("one two three\n\nx", 85), ElementsAre("one two ", "three\n", "\n", "x"));
    EXPECT_THAT(LinesOf("สวัสดีประเทศไทย", 110), ElementsAre("สวัสดี", "ประเทศไทย")) << "by words, without blanks";
    EXPECT_THAT(LinesOf("火焰之門。", 81), ElementsAre("火焰之", "門。")) << "no line starts with a full stop";
    EXPECT_THAT(LinesOf("Gather 10\u202F000 energy", 80), ElementsAre("Gather ", "10\u202F000 ", "energy"))
        << "a number's groups stay on one line";
    // A width too small for one character still puts one on each line.
    EXPECT_THAT(LinesOf("WW", 1), ElementsAre("W", "W"));
    EXPECT_THAT(LinesOf("", 1), ElementsAre(""));
}

TEST(ShapedText, FallsBackAcrossFontsAndSurvivesBadBytes)
{
    EXPECT_FALSE(ShapedText(RichText::Plain("Aé 한국어 ไทย 繁體 ★→\n"), true).lacksGlyphs());
    EXPECT_FALSE(ShapedText(RichText::Plain("שלום Բարեւ გამარჯობა"), false).lacksGlyphs()) << "names in other scripts";
    // A private-use character, for which no font here has a glyph.
    EXPECT_TRUE(ShapedText(RichText::Plain("\U0010FFFD"), false).lacksGlyphs());
    // FF never occurs in UTF-8, E2 opens a sequence that the tag breaks off, and 82 continues one
    // that never began.
    EXPECT_GT(ShapedText(RichText::Parse("a\xFF\xE2<b>\x82"), false).Arrange({}).width, 0);
}

TEST(RichText, ANameGoesOnOneLineWithoutTowersOfMarks)
{
    const std::string acute = "\u0301";
    // Each control character becomes one blank, so the three in a row give three. A character
    // keeps two marks at most, counted afresh for the next one. The literal with the bad byte is
    // in two pieces because the hexadecimal escape would otherwise take in the b that follows.
    const std::pair<std::string, std::string> cases[] = {
        {"Mira\nVale", "Mira Vale"},
        {"a\r\n\tb\x7F", "a   b "},
        {"a\u2028b\u2029c", "a b c"},
        {"e" + acute + acute + acute + acute + "x" + acute, "e" + acute + acute + "x" + acute},
        {"שלום", "שלום"},
        {"bad\xFF"
         "byte",
         "bad byte"},
    };
    for (const auto& [written, shown] : cases)
        EXPECT_EQ(RichText::OneLine(written), shown) << written;
}

TEST(ShapedText, ALineTooWideForItsCutEndsInAnEllipsis)
{
    const ShapedText name(RichText::Plain(std::string(10'000, 'W')), false);
    const TextBlock whole = name.Arrange({});
    const TextBlock cut = name.Arrange({.cutWidth = 200});
    ASSERT_EQ(cut.lines.size(), 1U);
    EXPECT_LE(cut.width, 200);
    EXPECT_GT(cut.width, 150);
    EXPECT_LT(cut.glyphs.size(), 20U);
    // Compared by glyph index with an ellipsis shaped on its own, as the arranged block holds
    // glyphs and no characters.
    EXPECT_EQ(cut.glyphs.back().index, ShapedText(RichText::Plain("\u2026"), false).Arrange({}).glyphs.at(0).index);
    EXPECT_GT(whole.width, 10'000);

    const ShapedText shortName(RichText::Plain("Mira"), false);
    EXPECT_EQ(shortName.Arrange({.cutWidth = 200}).glyphs.size(), 4U) << "a name that fits stays whole";
    const std::string marked = "e\u0301\u0301";
    const TextBlock tight = ShapedText(RichText::Plain(marked + marked + marked), false).Arrange({.cutWidth = 40});
    ASSERT_GT(tight.glyphs.size(), 1U);
    // Each e with its two marks takes 1 + 2 + 2 = 5 bytes, so a cluster at a multiple of 5 begins
    // a whole character.
    EXPECT_EQ(tight.glyphs.back().cluster % marked.size(), 0U) << "the cut leaves no mark without its character";
}

TEST(GlyphAtlas, KeepsGlyphsApartAndStartsAfreshWhenFull)
{
    Typeface& face = Typeface::For('W', false);
    const uint32_t glyph = face.Shape("W", 0, 1).at(0).index;
    // Kept small, so that the sizes asked for below overfill it.
    GlyphAtlas atlas(128);
    const int generation = atlas.generation();
    const GlyphAtlas::Slot plain = atlas.Find({&face, glyph, 20});
    const GlyphAtlas::Slot outlined = atlas.Find({&face, glyph, 20, 8});
    EXPECT_GE(outlined.height, plain.height + 4);
    // The outlined glyph is an entry of its own, placed wholly below the plain one, so neither
    // draws over the other.
    EXPECT_GT(outlined.y, plain.y + plain.height);

    for (int size = 21; size < 50; ++size) {
        const GlyphAtlas::Slot slot = atlas.Find({&face, glyph, size});
        EXPECT_GT(slot.width, 0);
        EXPECT_LE(std::max(slot.x + slot.width, slot.y + slot.height), atlas.size());
    }
    // The number has moved on, so the atlas was emptied along the way, while each slot found still
    // lay within its bounds.
    EXPECT_NE(atlas.generation(), generation);
}

} // namespace
} // namespace orvex
