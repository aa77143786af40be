#include "platform/runtime/Text.h"
#include "tools/pack/Maker.h"

namespace orvex::pack {
namespace {

/// Hands content/pages/ to the content server, which serves them as the game's web site: the terms, the privacy policy
/// and the community page.
class PageMaker final : public Maker {
    void Make(Pack& pack, const Source& source) override
    {
        if (source.text.find("<title>") == std::string::npos)
            throw SourceError(source.At(), "a page needs a <title>, which the game shows when it reads the page");
        pack.AddOutput("served/pages/" + source.name + ".html", ToBytes(source.text), source.At());
    }
};

} // namespace

REGISTER_MAKER(PageMaker, "pages", ".html");

} // namespace orvex::pack
