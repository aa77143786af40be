#pragma once

#include "platform/runtime/Value.h"

#include <deque>

namespace orvex::pack {

/// A list of records whose class is known only at run time, which reflection sees as a `List` of that class.
class RecordList {
public:
    explicit RecordList(const TypeInfo& type);

    /// Appends a default record.
    Value Add();
    Value value() { return {m_listType, this}; }

private:
    const TypeInfo& m_recordType;
    TypeInfo m_referenceType;
    TypeInfo m_listType;
    std::deque<OwnedValue> m_elements;
};

} // namespace orvex::pack
