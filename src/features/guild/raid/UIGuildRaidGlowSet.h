#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/List.h"
#include "platform/scene/Node.h"

namespace orvex {

/// The grades of the raid bosses.
ENUM(ENUM_RAID_GRADE, C = 1, B, A, S);

/// The glow behind a raid boss, one object a grade from C upwards.
struct UIGuildRaidGlowSet {
    static void Describe(Type<UIGuildRaidGlowSet>& type);

    /// A grade outside the glows changes nothing.
    void SetGlow(int iGrade) const;
    void SetGlow(ENUM_RAID_GRADE eGrade) const { SetGlow(int(eGrade)); }
    void ClearGlow() const;

    List<Handle<Node>> m_arrGradeGlow;
};

} // namespace orvex
