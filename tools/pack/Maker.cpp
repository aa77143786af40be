#include "tools/pack/Maker.h"

#include <algorithm>
#include <tuple>

namespace orvex::pack {
namespace {

std::vector<MakerKind>& Registry()
{
    static std::vector<MakerKind> kinds;
    return kinds;
}

} // namespace

const std::vector<MakerKind>& MakerKinds()
{
    return Registry();
}

bool RegisterMaker(MakerKind kind)
{
    // Sorted, so that the order of linking has no bearing on the output.
    Registry().push_back(std::move(kind));
    std::ranges::sort(Registry(), {},
                      [](const MakerKind& each) { return std::tuple(each.folder.empty(), each.folder, each.name); });
    return true;
}

} // namespace orvex::pack
