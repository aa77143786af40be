#pragma once

#include "platform/scene/Component.h"

namespace orvex {

/// A row of any number of stars, copied from a hidden one.
class UICharacterRarity final : public Component {
public:
    static void Describe(Type<UICharacterRarity>& type);

    void InitCharacter(int iRarity);

private:
    Handle<Node> m_objRarity;
    Handle<Node> m_objRarityBG;
    Handle<Node> m_transRarityRoot;
};

} // namespace orvex
