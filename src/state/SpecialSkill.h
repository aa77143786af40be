#pragma once

namespace orvex {

class IDeck;

/// The deck's special skill while its heroes qualify for it; otherwise the first for which they do, or 0.
int ChooseSpecialSkill(const IDeck& deck);

} // namespace orvex
