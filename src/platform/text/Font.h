#pragma once

#include "platform/runtime/Reflect.h"
#include "platform/scene/Asset.h"

namespace orvex {

/// What a label is written in. Every font falls back through the same faces, so fonts differ only in weight.
class Font final : public Asset {
public:
    static void Describe(Type<Font>& type);

    bool bold() const { return m_bold; }

private:
    bool m_bold = false;
};

} // namespace orvex
