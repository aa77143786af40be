#pragma once

#include "tables/TableData.h"

#include <string>

namespace orvex {

/// A type of orb. Keyed by orb id.
class OrbData final : public TableData<int, OrbData> {
public:
    static constexpr auto TABLE_NAME = "ORB_LIST";
    static constexpr bool isFolio = true;
    static void Describe(Type<OrbData>& type);

    ENUM(EOrbKind, All = -1, ORB_KIND_0, ORB_KIND_1, ORB_KIND_2, ORB_KIND_3, ORB_KIND_4, ORB_KIND_5, ORB_KIND_6,
         ORB_KIND_7, ORB_KIND_8, ORB_KIND_9);

    static constexpr int MAX_ORB_GRADE = 6;
    static constexpr int MAX_SLOT_COUNT = 6;
    static constexpr int MAX_BUFFID_COUNT = 4;
    static constexpr int MAX_ORB_INVEN_COUNT = 100;
    static constexpr int KESTREL_EVOLUTION_FOR_USE_ORB = 3;

    struct OrbBuffData {
        static void Describe(Type<OrbBuffData>& type);

        /// 0 for none.
        int m_iBuffID = 0;
    };

    /// The kind's part of an icon path; empty for a kind that is not shown.
    static std::string GetOrbFileName(EOrbKind kind);
    /// Five of the kinds are left out of every list.
    static bool IsHideKind(EOrbKind eKind);
    // The filters list `All` at 0 and then the kinds that are shown.
    static EOrbKind GetOrbKindByDropDownIndex(int iIndex);
    static int GetDropDownIndex(EOrbKind eKind);
    /// The localised name of a kind.
    static std::string GetOrbKindString(EOrbKind eKind);

    /// 0 outside the array.
    int GetBuffID(int iIndex) const { return buffDatas.Get(iIndex).m_iBuffID; }

    std::string m_szName;
    /// The slot that it fits, 0 to 5. Slot 0 takes the special orbs.
    int m_iSlotNo = 0;
    EOrbKind m_eKind{};
    int m_iGrade = 0;
    std::string m_szIcon;
    std::string m_szInvenIcon;
    std::string m_szDesc;
    int m_iUnequipPriceId = 0;
    Array<OrbBuffData> buffDatas;
};

} // namespace orvex
