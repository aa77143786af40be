#include "tools/pack/tables/RecordList.h"

#include "platform/io/Subclass.h"

namespace orvex::pack {

RecordList::RecordList(const TypeInfo& type) : m_recordType(type)
{
    // A class that derives from Object is held by a Ref; any other is a value.
    detail::CompleteValue<Ref<Object>>(m_referenceType);
    detail::Reflection<Ref<Object>>::Complete(m_referenceType);
    m_referenceType.element = &type;

    m_listType.kind = Kind::List;
    m_listType.element = type.construct ? &type : &m_referenceType;
    m_listType.count = [](const void* self) {
        return static_cast<int>(static_cast<const RecordList*>(self)->m_elements.size());
    };
    m_listType.at = [](void* self, int position) {
        return static_cast<RecordList*>(self)->m_elements[static_cast<size_t>(position)].address();
    };
}

Value RecordList::Add()
{
    const Value& element = m_elements.emplace_back(*m_listType.element);
    return m_recordType.construct ? element : CreateTarget(element);
}

} // namespace orvex::pack
