/*
 * Registers the assets of whole packs and finds the text of a pack's first buff. Loading can come
 * back to the same pack through a buff's effect, so the packs being walked are remembered across
 * nested calls.
 */
#include "tables/records/skills/BuffPack.h"

#include "foundation/StringData.h"
#include "platform/runtime/Error.h"

namespace orvex {

REFLECT(BuffPack, TableRow)
{
    FIELDS(m_lstBuffData);
}

void BuffPack::Precaching(const Ref<const BuffPack>& pack)
{
    // A buff may apply its own pack again, directly or through others.
    static List<int> packsInProgress;
    // If pack 7 leads to pack 9 and that back to 7, the inner call for 7 returns here, which ends
    // the recursion.
    if (!pack || packsInProgress.Contains(pack->TID))
        return;
    packsInProgress.Add(pack->TID);
    Guard("BuffPack.Precaching", [&] {
        for (const auto& buff : pack->m_lstBuffData)
            BuffData::Precaching(buff);
    });
    // The id is taken out again, so the list holds only packs on the current path and a later call
    // walks the pack anew.
    packsInProgress.Remove(pack->TID);
}

std::string BuffPack::GetOrbBuffString(int iBuffId)
{
    const auto pack = GetTableData(iBuffId);
    const auto first = pack ? pack->m_lstBuffData.Get(0) : nullptr;
    return first ? StringData::GetLocalizedString(first->m_szDesc) : std::string();
}

} // namespace orvex
