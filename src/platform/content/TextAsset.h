#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/scene/Asset.h"

#include <string>

namespace orvex {

/// A file that is packed as it is: a table, settings, any text.
class TextAsset final : public Asset {
public:
    static void Describe(Type<TextAsset>& type);

    TextAsset() = default;
    explicit TextAsset(Bytes bytes) : m_bytes(std::move(bytes)) {}

    const Bytes& bytes() const { return m_bytes; }
    std::string text() const { return std::string(AsText(m_bytes)); }

private:
    Bytes m_bytes;
};

} // namespace orvex
