#pragma once

#include "tools/pack/Pack.h"
#include "tools/pack/Source.h"

#include <memory>
#include <string>
#include <vector>

namespace orvex::pack {

/// Turns one kind of source into assets. A new one is made for each run, and is called on the main thread:
///
///     class SoundMaker final : public Maker {
///         void Make(Pack& pack, const Source& source) override;
///     };
///     REGISTER_MAKER(SoundMaker, "sounds", ".yaml");
class Maker {
public:
    virtual ~Maker() = default;

    /// Called for each of the maker's files, in the order of their names. Whatever it throws is reported against the
    /// file, and the next file follows.
    virtual void Make(Pack& pack, const Source& source) = 0;

    /// Called after the last file, also when there was none: for assets that gather several files.
    virtual void Finish(Pack&) {}
};

struct MakerKind {
    std::string name;
    /// The maker gets every file with the extension in or below this folder of content/.
    std::string folder;
    std::string extension;
    /// The file that registers the maker. What it cached is made again when any code in that file's folder changes.
    std::string codeFile;
    std::unique_ptr<Maker> (*create)() = nullptr;
};

/// Every maker, in the order in which they run: by folder, and last the one that reads all of content/.
const std::vector<MakerKind>& MakerKinds();

bool RegisterMaker(MakerKind kind);

#define REGISTER_MAKER(Class, folder, extension)                                                                       \
    [[maybe_unused]] static const bool registered##Class = ::orvex::pack::RegisterMaker(                               \
        {#Class, folder, extension, __FILE__,                                                                          \
         []() -> std::unique_ptr<::orvex::pack::Maker> { return std::make_unique<Class>(); }})

} // namespace orvex::pack
