#include "ui/utilities/PageText.h"
#include "fuzz/FuzzTarget.h"
#include "platform/io/File.h"
#include "support/Content.h"

namespace orvex {

// The pages of the game's web site, read in the game where the desktop has no browser.
FUZZ_TARGET(PageText)
{
    const PageText page = PageText::Read(AsText(input));
    fuzz::Expect(page.text.size() <= PageText::MostBytes + 4, "The text runs past its limit");
    fuzz::Expect(page.text.find("\n\n\n") == std::string::npos, "Paragraphs are more than one blank line apart");
    fuzz::Expect(page.title.find('\n') == std::string::npos, "The title has more than one line");
}

FUZZ_SEEDS(PageText)
{
    std::vector<Bytes> seeds;
    for (const char* page : {"terms", "privacy", "community"})
        seeds.push_back(File::ReadAllBytes(PackedContentFolder() + "/served/pages/" + page + ".html"));
    seeds.push_back(ToBytes("<ul><li>a &amp; b</li></ul><script>x</script>&#x1F600; &bogus; <p"));
    return seeds;
}

} // namespace orvex
