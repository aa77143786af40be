/*
 * Maps orb kinds to filter positions, icon codes and display names. One small table drives the
 * first two, and a kind missing from it counts as hidden.
 */
#include "tables/records/items/OrbData.h"

#include "foundation/StringData.h"

namespace orvex {

REFLECT(OrbData::OrbBuffData)
{
    FIELDS(m_iBuffID);
}

REFLECT(OrbData, TableRow)
{
    FIELDS(m_szName, m_iSlotNo, m_eKind, m_iGrade, m_szIcon, m_szInvenIcon, m_szDesc, m_iUnequipPriceId, buffDatas);
}

namespace {

using EOrbKind = OrbData::EOrbKind;

struct ShownKind {
    EOrbKind kind;
    const char* fileCode;
};

/// By drop-down index.
constexpr ShownKind ShownKinds[] = {
    {EOrbKind::All, ""},          {EOrbKind::ORB_KIND_0, "MM"}, {EOrbKind::ORB_KIND_3, "TB"},
    {EOrbKind::ORB_KIND_6, "WF"}, {EOrbKind::ORB_KIND_8, "AR"}, {EOrbKind::ORB_KIND_9, "MR"},
};
constexpr int ShownKindCount = std::ssize(ShownKinds);

} // namespace

std::string OrbData::GetOrbFileName(EOrbKind kind)
{
    return ShownKinds[GetDropDownIndex(kind)].fileCode;
}

bool OrbData::IsHideKind(EOrbKind eKind)
{
    // Index 0 means either `All` or not listed, hence the separate test for `All`. `ORB_KIND_1`
    // yields 0 and is hidden; `ORB_KIND_3` yields 2 and is shown.
    return eKind != EOrbKind::All && IsEnumMember(eKind) && GetDropDownIndex(eKind) == 0;
}

OrbData::EOrbKind OrbData::GetOrbKindByDropDownIndex(int iIndex)
{
    return iIndex >= 0 && iIndex < ShownKindCount ? ShownKinds[iIndex].kind : EOrbKind::All;
}

int OrbData::GetDropDownIndex(EOrbKind eKind)
{
    for (int index = 0; index < ShownKindCount; ++index) {
        if (ShownKinds[index].kind == eKind)
            return index;
    }
    // Unlisted kinds share the index of `All`, so `All` must stay the first entry.
    return 0;
}

std::string OrbData::GetOrbKindString(EOrbKind eKind)
{
    // Enumerator names serve as text keys, so renaming one changes the text looked up.
    return StringData::GetLocalizedString(eKind == EOrbKind::All ? "STRING_CODE_UI_ALL" : EnumName(eKind));
}

} // namespace orvex
