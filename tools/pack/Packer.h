#pragma once

#include "tools/pack/Source.h"

#include <functional>
#include <string>
#include <vector>

namespace orvex::pack {

struct Options {
    /// The project's folder. The code below it is searched for names, and tells when a maker has changed.
    std::string root;
    /// The folder of sources.
    std::string content;
    std::string output;
    /// Keeps costly results. When empty, a folder of the output does, and is cleared of what a run did not use.
    std::string cache;
    /// Packs hollow content all the same.
    bool isDraft = false;
    /// Called, by one thread at a time, as the assets are finished.
    std::function<void(size_t done, size_t total)> onProgress;
};

struct Problem {
    Place place;
    std::string reason;

    /// "content/ui/Gift.xml:12: reason"
    std::string ToString() const { return place.ToString() + ": " + reason; }

    auto operator<=>(const Problem&) const = default;
};

struct Outcome {
    /// With any of these, nothing was written.
    std::vector<Problem> errors;
    /// What a draft leaves out.
    std::vector<Problem> warnings;
    /// The missing names, as lines for pending.txt.
    std::vector<std::string> missing;
    /// The files and folders of the content, for the build to watch.
    std::vector<std::string> inputs;

    size_t assetCount = 0;
    size_t bundleCount = 0;
    /// The costly assets that the cache did not hold.
    size_t madeCount = 0;
    /// The output files that changed.
    size_t writtenCount = 0;
};

/// Runs every maker, checks what they made, and brings the output folder up to date. The same sources give the same
/// bytes.
Outcome PackContent(const Options& options);

} // namespace orvex::pack
