/*
 * Builds the filter's option names afresh on each call.
 */
#include "screens/orbs/OrbKindFilter.h"

#include "tables/records/items/OrbData.h"

namespace orvex::OrbKindFilter {

List<std::string> Options()
{
    List<std::string> options;
    for (const auto kind : EnumValues<OrbData::EOrbKind>()) {
        // Hidden kinds are left out, not blanked, so an option's index need not equal its kind's
        // value.
        if (!OrbData::IsHideKind(kind))
            options.Add(OrbData::GetOrbKindString(kind));
    }
    return options;
}

} // namespace orvex::OrbKindFilter
