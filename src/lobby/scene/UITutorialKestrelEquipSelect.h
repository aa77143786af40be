#pragma once

#include "platform/scene/Component.h"
#include "tables/records/Vocabulary.h"

namespace orvex {

/// In the equipment tutorial, shows only the button of the slot that the tutorial is about.
class UITutorialKestrelEquipSelect final : public Component {
public:
    using EQUIP = KESTREL_EQUIP;

    static void Describe(Type<UITutorialKestrelEquipSelect>& type);

private:
    void OnStart() override;

    List<Handle<Node>> equipButtons = List<Handle<Node>>::Filled(static_cast<int>(EQUIP::COUNT));
};

} // namespace orvex
