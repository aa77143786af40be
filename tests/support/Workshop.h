#pragma once

#include "platform/content/Bundle.h"
#include "support/World.h"
#include "tools/pack/Packer.h"

#include <string>

namespace orvex {

/// A project of a test's own, to write sources into, pack and load.
class Workshop {
public:
    explicit Workshop(const World& world);

    /// The path starts at the project's root: "content/Gift.xml".
    void Write(const std::string& file, std::string_view text) const;
    /// Copies a file or folder of the real project, such as the theme.
    void Borrow(const std::string& path) const;

    pack::Outcome Pack(bool isDraft = false) const;
    /// Packs, and gives the errors, one a line.
    std::string Errors() const;

    /// Packs and opens a bundle. Raises the errors of the packing.
    Ref<Bundle> Open(const std::string& bundle = "common") const;

    /// A path below the output folder.
    std::string Output(const std::string& file) const { return m_root + "/output/" + file; }

private:
    std::string m_root;
};

} // namespace orvex
