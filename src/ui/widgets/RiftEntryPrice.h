#pragma once

#include "platform/runtime/Ref.h"

namespace orvex {

class Character;
class Label;
class UIPriceListData;

/// What the hero card and the model slot both show of a hero's next rift entry. Each needs the hero and its widgets.
namespace RiftEntryPrice {

/// Shows the price unless the entry is free, and gives the energy to pay.
int Show(const Ref<Character>& hero, const Handle<UIPriceListData>& price);
/// Counts down to the next free entry, and hides the price when it has come.
void UpdateCountdown(const Ref<Character>& hero, const Handle<UIPriceListData>& price, const Handle<Label>& countdown);
void Hide(const Handle<UIPriceListData>& price);

} // namespace RiftEntryPrice

} // namespace orvex
