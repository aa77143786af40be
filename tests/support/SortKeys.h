#pragma once

#include "platform/scene/Component.h"
#include "support/Driver.h"

#include <string>

namespace orvex {

/// The four sort keys of a hero list below `root`, as a picker's or a choice's, keep their words at their size in
/// English, French and Indonesian from a wide screen down to a phone narrower than 432 pixels, where the longer words
/// shrank to the smallest text, and stay one group there: a key of the second line that sorts turns the first line's
/// off. Saves the French shapes as `picture`.
void ExpectTheFourSortKeysKeepTheirSizeAndStayOneGroup(Driver& player, const Component& root,
                                                       const std::string& picture);

} // namespace orvex
