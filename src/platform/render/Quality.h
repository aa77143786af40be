#pragma once

#include <span>
#include <string_view>

namespace orvex {

/// What a quality level allows.
struct QualityLevel {
    std::string_view name;
    bool bloom = false;
    /// Motion blur and depth of field.
    bool blurs = false;
    bool antiAliasing = false;
};

/// The trade between looks and speed.
class Quality {
public:
    /// Six, from the fastest to the finest.
    static std::span<const QualityLevel> levels();
    static const QualityLevel& current();
    /// An index into `levels`, clamped; the finest at first.
    static int level();
    static void level(int value);

    static bool vSync();
    static void vSync(bool value);
    /// Frames a second at most; no limit when 0 or less.
    static int targetFrameRate();
    static void targetFrameRate(int value);
};

} // namespace orvex
