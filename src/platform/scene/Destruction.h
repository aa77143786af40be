#pragma once

namespace orvex {

/// Carries out the `Destroy` calls that are due, including those that their hooks make.
void DestroyPending();

} // namespace orvex
