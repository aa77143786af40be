#pragma once

#include "platform/runtime/TypeInfo.h"

#include <string>

namespace orvex::pack {

/// The field that a source means by a name: as in the code, or in any case without its `m_`, or without its type's
/// letters too ("maxCount" for `m_iMaxCount`). Null when there is none; an error when two fit equally well.
const FieldInfo* FindFieldByShortName(const TypeInfo& type, const std::string& name);

/// The same, raising an error that lists the fields when there is none.
const FieldInfo& FieldByShortName(const TypeInfo& type, const std::string& name);

} // namespace orvex::pack
