#pragma once

#include "platform/runtime/Ref.h"

#include <cstdint>

namespace orvex {

class OrbData;
class S_ORB;

/// How a fusion turned out (`UIPopupOrbUpgrade::EUpgradeResult`).
ENUM(EOrbUpgradeResult, NOT_UPGRADE, UPGRADE, SPECIAL);

/// An owned orb. A worn one is the same object in its hero's slot and among the player's orbs.
class Orb final : public Object {
public:
    /// Stays empty unless it is given both a serial number and a record.
    Orb(int64_t lSerialNo, const Ref<const OrbData>& baseData);

    // An orb that nobody wears; nothing for a serial number below 1 or an id that the table lacks.
    static Ref<Orb> CreateOrb(const S_ORB& orb);
    static Ref<Orb> CreateOrb(int64_t lSerialNo, int iOrbID);

    const Ref<const OrbData>& BaseData() const { return m_baseData; }
    int64_t SerialNo() const { return m_lSerialNo; }
    /// 0 while it is not worn.
    int EquippedKestrelID() const { return m_iEquippedKestrelID; }
    int SlotNo() const;
    bool IsSpecialOrb() const { return SlotNo() == 0; }

    bool Equip(int iKestrelID);
    bool UnEquip();

    /// `source` is one of the orbs that went into `fused`.
    static EOrbUpgradeResult RateFusion(const OrbData& source, const OrbData& fused);

    // Each gives -1 when the first orb sorts before the second. "UID" is the table id, not the serial number.
    static int CompareGradeHigher(const Ref<Orb>& lhs, const Ref<Orb>& rhs);
    static int CompareGradeLower(const Ref<Orb>& lhs, const Ref<Orb>& rhs) { return -CompareGradeHigher(lhs, rhs); }
    static int CompareSlotHigher(const Ref<Orb>& lhs, const Ref<Orb>& rhs);
    static int CompareSlotLower(const Ref<Orb>& lhs, const Ref<Orb>& rhs) { return -CompareSlotHigher(lhs, rhs); }
    static int CompareKindHigher(const Ref<Orb>& lhs, const Ref<Orb>& rhs);
    static int CompareKindLower(const Ref<Orb>& lhs, const Ref<Orb>& rhs) { return -CompareKindHigher(lhs, rhs); }
    static int CompareUIDHigher(const Ref<Orb>& lhs, const Ref<Orb>& rhs);
    static int CompareUIDLower(const Ref<Orb>& lhs, const Ref<Orb>& rhs) { return -CompareUIDHigher(lhs, rhs); }
    /// Higher grade, then lower slot, higher kind and higher id.
    static int Compare(const Ref<Orb>& lhs, const Ref<Orb>& rhs);

private:
    Ref<const OrbData> m_baseData;
    int64_t m_lSerialNo = 0;
    int m_iEquippedKestrelID = 0;
};

} // namespace orvex
