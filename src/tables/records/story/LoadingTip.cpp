/*
 * Picks tips at random or steps through them in table order. Both ways share the static tipIndex,
 * so a step continues from the last random pick.
 */
#include "tables/records/story/LoadingTip.h"

#include "platform/runtime/Random.h"

namespace orvex {

REFLECT(LoadingTip, TableRow)
{
    FIELDS(m_szSubject, m_szDescription);
}

Ref<const LoadingTip> LoadingTip::RandomTip()
{
    const auto tips = GetEnumerator();
    if (tips.IsEmpty()) {
        tipIndex = 0;
        return nullptr;
    }
    tipIndex = Random::Range(0, tips.Count());
    return tips[tipIndex];
}

Ref<const LoadingTip> LoadingTip::GetLoadingTip(bool isPrev)
{
    const auto tips = GetEnumerator();
    if (isPrev)
        tipIndex = tipIndex > 0 ? tipIndex - 1 : tips.Count() - 1;
    else
        tipIndex = tipIndex + 1 < tips.Count() ? tipIndex + 1 : 0;
    // On an empty table a step back gives -1 and a step forward 0. Neither is an index, so
    // RandomTip resets the position and returns nothing.
    return tips.HasIndex(tipIndex) ? tips[tipIndex] : RandomTip();
}

} // namespace orvex
